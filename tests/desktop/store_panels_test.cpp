// The shop and the rating box in a window: the shop's two tabs, the store's
// prices and the owned mark drawn; a click on a product and on the test
// purchase sheet's "PurchaseBuy", through the window's event queue, adds the
// pack's coins; the stars light up under clicks and confirming rates.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell/shop_products.h"
#include "meta/shell/store_panels.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_script.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/rating/rated_flag.h"

namespace plat::desktop::testing {
namespace {

// The shop runs against the SDK's simulators, so prices, purchases and review requests get their
// answers without a real store. Tests reach widgets by path for reading and by name in script
// lines for tapping.
class StorePanelsTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    AssetDatabase::Clear();
    Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    // The settings have to be complete before Install, which takes them by move, and the SDK is
    // installed before the shell objects are built. The zero delays let answers arrive within the
    // few frames a test runs. "ask" leaves each purchase waiting for a tap on the test sheet.
    sdk::SdkSettings settings = sdk::SdkSettings::Defaults();
    settings.SetSimulator("billing.catalog", TAZZLE_SOURCE_DIR "/data/sim/billing_catalog.json");
    settings.SetSimulator("billing.init_delay", "0");
    settings.SetSimulator("billing.purchase_delay", "0");
    settings.SetSimulator("billing.purchase", "ask");
    settings.SetSimulator("review.request_delay", "0");
    sdk::Sdk::Install(*world, std::move(settings));
    World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects, Qorv::Tazzle::ShellStart::kDirect,
                                  Qorv::Tazzle::LoadShopProducts(TAZZLE_SOURCE_DIR "/data/store/products.json"));
    // The canvas is found by its component among the built objects. It stays null when none
    // carries one, which is why the tests check it first.
    for (GameObject* object : objects.Build(*world))
      if (auto* found = object->GetComponent<Qorv::Tazzle::GlobalCanvas>()) canvas = found;
  }
  void TearDown() override {
    // The base drops the app and the world first, and the assets are cleared once nothing in the
    // world can use them.
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }

  // The path runs through child names from `root`, parted by slashes, and has to name an existing
  // object, because the result is dereferenced.
  const GameObject& Named(const GameObject& root, const char* path) {
    const Transform* found = root.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  Vec2 Centre(const GameObject& object) const {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  // Gives false for a script that does not parse as well as for a World that quit, so callers can
  // stop the test with ASSERT_TRUE. Eight frames leave time for the tap and what follows from it.
  bool Play(const char* script) {
    const InputScript parsed = ParseInputScript(script);
    if (!parsed.ok()) return false;
    app->PlayScript(parsed.events);
    return RunFrames(8);
  }

  TemporaryDataFolder folder;
  // The world owns the canvas, so the pointer is good only until TearDown.
  Qorv::Tazzle::GlobalCanvas* canvas = nullptr;
};

TEST_F(StorePanelsTest, TheShopShowsTwoTabsTheStorePricesAndBuysThroughTheSheet) {
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(RunFrames(2));  // the store initialises
  Qorv::Tazzle::OpenShopPanel();
  ASSERT_TRUE(RunFrames(40));  // past the pop-in and the first page's slide
  const GameObject& shop = canvas->shopPanel->gameObject();
  const Color pressed{0.22f, 0.45f, 0.85f, 1}, normal{0.35f, 0.38f, 0.46f, 1}, row{0.24f, 0.27f, 0.35f, 1};
  // The coins tab is the open one, so it shows the pressed colour and the other tab the normal
  // one. Both are sampled 100 pixels left of the middle, on the plain button.
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(shop, "TabCoins")) + Vec2{-100, 0}), pressed), 3);
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(shop, "TabBoosters")) + Vec2{-100, 0}), normal), 3);
  const GameObject& coins = Named(shop, "Viewport/PageCoins/IAP_coins_500");
  EXPECT_LE(ColorDistance(PixelAt(Centre(coins) + Vec2{-150, -45}), row), 3);
  EXPECT_EQ(Named(coins, "PriceBox/Price").GetComponent<Text>()->text(), "$0.99");

  // The gain is measured against the balance before the purchase, so the starting amount does not
  // matter.
  const int32_t before = Qorv::Loftra::PlayerDataVariable::Money();
  // Buying takes two taps: the product asks for the purchase, and the sheet's button confirms it.
  ASSERT_TRUE(Play("0 tap IAP_coins_500\n"));
  ASSERT_TRUE(Play("0 tap PurchaseBuy\n"));
  EXPECT_EQ(Qorv::Loftra::PlayerDataVariable::Money(), before + 500);
  EXPECT_TRUE(canvas->panelReward->IsActive());
  // The reward panel is closed before the next taps, which are meant for the shop.
  canvas->panelReward->Close(true);

  // The owned mark of the non-consumable pack lights once it is bought.
  ASSERT_TRUE(Play("0 tap TabBoosters\n"));
  ASSERT_TRUE(RunFrames(30));
  const GameObject& premium = Named(shop, "Viewport/PageBoosters/IAP_premium_pack");
  const GameObject& owned = Named(premium, "Owned");
  const Color check{0.2f, 0.7f, 0.3f, 1};
  // The mark has to be unlit before the purchase; otherwise the match at the end would prove
  // nothing.
  EXPECT_GT(ColorDistance(PixelAt(Centre(owned)), check), 30);
  ASSERT_TRUE(Play("0 tap IAP_premium_pack\n"));
  ASSERT_TRUE(Play("0 tap PurchaseBuy\n"));
  canvas->panelReward->Close(true);
  // These frames let the closed reward panel leave the picture before the pixel is read.
  ASSERT_TRUE(RunFrames(20));
  // The toggle's state and its drawn colour are both checked, as one could change without the
  // other.
  EXPECT_TRUE(owned.GetComponent<Toggle>()->isOn());
  EXPECT_LE(ColorDistance(PixelAt(Centre(owned)), check), 3);
}

TEST_F(StorePanelsTest, TheRatingBoxLightsTheStarsAndRatesOnConfirm) {
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(RunFrames(2));
  Qorv::Tazzle::OpenRatePanel();
  ASSERT_TRUE(RunFrames(30));
  const GameObject& box = canvas->boxRate->gameObject();
  const Color off{0.35f, 0.38f, 0.46f, 1}, lit{0.98f, 0.75f, 0.15f, 1};
  // The star is seen unlit first, so the lit colour after the tap comes from the tap. The sample
  // sits 18 pixels left of and above the middle.
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(box, "RateStar4")) + Vec2{-18, 18}), off), 3);
  ASSERT_TRUE(Play("0 tap RateStar4\n"));
  // A tap on star 4 lights the lower stars too: 1 and 4 are checked as lit, and 5 has to stay off.
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(box, "RateStar4")) + Vec2{-18, 18}), lit), 3);
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(box, "RateStar1")) + Vec2{-18, 18}), lit), 3);
  EXPECT_LE(ColorDistance(PixelAt(Centre(Named(box, "RateStar5")) + Vec2{-18, 18}), off), 3);
  ASSERT_TRUE(Play("0 tap RateConfirm\n"));
  EXPECT_TRUE(Qorv::Tazzle::RatedFlag::IsRated());
  // The first call recorded by the simulator has to be the review request, so confirming reaches
  // the SDK besides setting the flag.
  EXPECT_EQ(sdk::Sdk::Get().reviewSimulator().calls().front(), "request");
}

}  // namespace
}  // namespace plat::desktop::testing
