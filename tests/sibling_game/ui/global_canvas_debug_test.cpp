// The tray canvas's debug panel beyond the level setter and the coin gift:
// the ad bypass, the banner removal, and the settings panel's hidden access
// and rate button reaching this canvas in a tray puzzle run.
#include "sibling_game/ui/global_canvas.h"

#include <gtest/gtest.h>

#include "framework/ui/ui_element.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/shell/global_canvas.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/rating/rated_flag.h"
#include "sibling_game/manager/tray_report.h"
#include "support/ad_rig.h"
#include "tests/sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
namespace {

// Usable only while a scene run is alive and has built its canvas, since the instance is
// dereferenced unchecked.
GlobalCanvas& Canvas() { return *GlobalCanvas::InstanceRaw(); }

// Finds a control by its path under the canvas's DebugPanel, so the names used below must match
// the panel's child objects, and each must carry a T.
template <typename T>
T& Control(const char* name) {
  plat::Transform* found = Canvas().transform().Find(std::string("DebugPanel/") + name);
  EXPECT_TRUE(found) << name;
  return *found->gameObject().GetComponent<T>();
}

// DevMove is static and outlives the run. The destructor clears it even when a test returns early,
// so the bypass can't leak into later tests.
struct BypassReset {
  ~BypassReset() { ADSManagerAPI::DevMove = false; }
};

TEST(TrayDebugPanelTest, TheAdBypassCompletesRequestsAtOnceWithoutAnAd) {
  BypassReset reset;
  testing::TraySceneRun run;
  // Ads are made ready first, so the count of 0 interstitials below comes from the bypass and not
  // from a lack of anything to show.
  plat::test::ReadyAds(run.world());
  plat::sdk::AdMediationSimulator& sim = plat::sdk::Sdk::Get().adsSimulator();
  Control<plat::Toggle>("DebugAdBypass").SetIsOn(true);
  EXPECT_TRUE(ADSManagerAPI::DevMove);
  EXPECT_EQ(TrayReport()["globalCanvas"]["DevMove"], true);
  int done = 0;
  ADSManagerAPI::ShowAds([&done] { ++done; }, AdPlacement::Win);
  EXPECT_EQ(done, 1) << "completed at once";
  // Three more seconds would reveal a second completion or an interstitial that opens late.
  run.Seconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sim.showCount(plat::sdk::AdUnitFormat::Interstitial), 0);
  Control<plat::Toggle>("DebugAdBypass").SetIsOn(false);
  EXPECT_FALSE(ADSManagerAPI::DevMove);
}

TEST(TrayDebugPanelTest, TheBannerButtonRemovesTheBanner) {
  testing::TraySceneRun run;
  plat::test::ReadyAds(run.world());
  plat::sdk::AdMediationSimulator& sim = plat::sdk::Sdk::Get().adsSimulator();
  ADSManagerAPI::ShowBanner();
  run.Seconds(1);
  // The banner has to be up first, otherwise the check after the button press would pass without
  // the button doing anything.
  ASSERT_TRUE(sim.bannerVisible());
  Control<plat::Button>("DebugBanner").onClick().Invoke();
  EXPECT_FALSE(sim.bannerVisible());
  GlobalCanvas::DisableUI();
}

TEST(TrayDebugPanelTest, TheSettingsHiddenAccessAndRateButtonReachTheTrayCanvas) {
  testing::TraySceneRun run;
  run.Frames(1);
  // The panel is built under a plain holder object, outside the canvas, so it can only reach the
  // canvas through its own calls.
  plat::GameObject& holder = *run.world().CreateGameObject("Holder");
  PanelSetting& panel = Tazzle::BuildHomeSettingsPanel(holder);
  panel.passField->SetText("tazzledebug01");
  panel.InsertPass();
  EXPECT_TRUE(Canvas().debugPanel->gameObject().activeSelf());
  EXPECT_EQ(Tazzle::GlobalCanvas::InstanceRaw(), nullptr) << "the current game's canvas is never made";

  // The rating box opens only for a player who hasn't rated, so the flag is cleared before the
  // button is pressed.
  Tazzle::RatedFlag::SetRated(false);
  panel.btnRate->onClick().Invoke();
  EXPECT_TRUE(Canvas().boxRate->gameObject().activeSelf());
}

}  // namespace
}  // namespace Qorv::Loftra
