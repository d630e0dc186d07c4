// The shop on the global canvas: its pages and product buttons from the
// shipped products data, and a purchase granted through the game manager's
// claim, saved in the record under "Main" with its transaction.
#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/player_record_store.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell/shop_products.h"
#include "meta/shell/store_panels.h"
#include "meta/shell/store_report_sections.h"
#include "framework/core/shell_report.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"
#include "services/store/granted_transactions.h"
#include "services/store/in_app_manager.h"

namespace Qorv::Tazzle {
namespace {

// Builds the shell around the shipped level, product and billing catalog data, then opens the shop
// and buys from it as a player would. The constructor works in a fixed order: an empty asset
// database, the level data, the simulated billing, and last the objects, among which it finds the
// canvas. Nothing advances by itself, so the tests call Frames() after each action to let the
// store start, the panel open or a purchase come through. Results are read from the panels, the
// saved record and the shell report.
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    // Emptied before loading, so that nothing an earlier test registered is found here.
    plat::AssetDatabase::Clear();
    LoadLevelData(TAZZLE_SOURCE_DIR "/data");
    plat::sdk::SdkSettings settings = plat::sdk::SdkSettings::Defaults();
    settings.SetSimulator("billing.catalog", TAZZLE_SOURCE_DIR "/data/sim/billing_catalog.json");
    // With both delays at zero, a few frames are enough for the store to start and for a purchase
    // to finish.
    settings.SetSimulator("billing.init_delay", "0");
    settings.SetSimulator("billing.purchase_delay", "0");
    // Installed before the objects are built, so they find the simulated billing from their first
    // moment.
    plat::sdk::Sdk::Install(world_, std::move(settings));
    // Lasts until the constructor ends and so covers the building of the objects below.
    plat::World::ConstructionScope scope(world_);
    VeltoEngine::Core::BootstrapObjects objects;
    AddShellObjects(objects, ShellStart::kDirect, LoadShopProducts(TAZZLE_SOURCE_DIR "/data/store/products.json"));
    for (plat::GameObject* object : objects.Build(world_))
      if (auto* found = object->GetComponent<GlobalCanvas>()) canvas_ = found;
  }
  // Runs before the members are destroyed, so the database is emptied while world_ still exists.
  ~ShopTest() override { plat::AssetDatabase::Clear(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step();
  }
  plat::GameObject* Find(const char* path) {
    // Paths are relative to the shop panel. A missing one gives null, which must be tested before
    // the object is taken from it.
    plat::Transform* found = canvas_->shopPanel->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  }

  // Declared before world_ and so destroyed after it: the data folder is there for as long as the
  // world lives.
  plat::TemporaryDataFolder folder_;
  plat::World world_;
  GlobalCanvas* canvas_ = nullptr;
};

TEST_F(ShopTest, TheShopHasACoinsAndABoostersPageOfProductButtons) {
  plat::LogCapture log;
  Frames(2);
  OpenShopPanel();
  Frames(30);
  EXPECT_TRUE(canvas_->shopPanel->IsActive());
  auto* group = canvas_->shopPanel->GetComponent<VeltoGroupTabNGUI>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GroupTab().size(), 2u);
  EXPECT_EQ(group->CurrentTab(), 0);
  // The boosters page is inactive at this point, so Find() has to reach hidden objects too.
  for (const char* path : {"Viewport/PageCoins/IAP_coins_500", "Viewport/PageCoins/IAP_coins_1200",
                           "Viewport/PageCoins/IAP_coins_3000", "Viewport/PageBoosters/IAP_booster_pack",
                           "Viewport/PageBoosters/IAP_premium_pack/Owned", "TabCoins", "TabBoosters"})
    EXPECT_NE(Find(path), nullptr) << path;
  EXPECT_TRUE(Find("Viewport/PageCoins")->activeSelf());
  EXPECT_FALSE(Find("Viewport/PageBoosters")->activeSelf());
  // Three coin products and two on the boosters page make five. Index 3 is therefore the first one
  // after the coins.
  EXPECT_EQ(InAppManager::Instance()->products.size(), 5u);
  EXPECT_EQ(InAppManager::Instance()->products[3].id, "booster_pack");
  EXPECT_EQ(log.Count("store:"), 0u) << "the shipped products all read";
}

TEST_F(ShopTest, APurchaseIsSavedInTheRecordWithItsTransaction) {
  Frames(2);
  OpenShopPanel();
  Frames(30);
  Find("Viewport/PageCoins/IAP_coins_500")->GetComponent<plat::Button>()->Click();
  Frames(3);
  // Loaded from storage and not taken from the game manager's memory, so the coins count only if
  // they were really saved.
  const Loftra::PlayerData saved = LoadPlayerRecord(Loftra::PlayerData{});
  EXPECT_EQ(saved.money, 500);
  EXPECT_EQ(GrantedTransactions::Load(), (std::vector<std::string>{"sim-txn-1"}));
  ASSERT_TRUE(canvas_->panelReward->IsActive());
  ASSERT_EQ(canvas_->panelReward->rows().size(), 1u);
  // One click leads to exactly one confirmed purchase.
  EXPECT_EQ(plat::sdk::Sdk::Get().billingSimulator().confirmed().size(), 1u);

  // Read while the shop is still open on its coins tab, after the purchase has been granted.
  VeltoEngine::Core::ShellReport report;
  AddStoreReportSections(report);
  const plat::Json shell = report.Read();
  EXPECT_EQ(shell["shop"]["open"], true);
  EXPECT_EQ(shell["shop"]["tab"], 0);
  EXPECT_EQ(shell["shop"]["store"]["initialized"], true);
  ASSERT_EQ(shell["shop"]["products"].size(), 5u);
  EXPECT_EQ(shell["shop"]["products"][0]["price"], "$0.99");
  EXPECT_EQ(shell["rate"]["open"], false);
  // The five stars are reported even though the rating box is closed.
  EXPECT_EQ(shell["rate"]["stars"].size(), 5u);
}

}  // namespace
}  // namespace Qorv::Tazzle
