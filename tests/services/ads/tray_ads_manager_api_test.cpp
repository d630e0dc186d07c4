// The tray puzzle's ad facade: its own bypass, apart from the current
// game's; the ad-viewed mark of a rewarded request; its placements reaching
// the mediation simulator; requests while no ads manager lives.
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "support/ad_rig.h"

namespace Qorv::Loftra {
namespace {

using plat::sdk::AdUnitFormat;

// Tests the tray facade beside the current game's facade, with both feeding the same simulator.
// The fixture plays the part of the level store: the event tracker reads and writes flags_ through
// closures, and announced_ counts the writes that ask to be announced. Ready gives a test its
// running manager, while the last test goes without one on purpose. Both DevMove switches and the
// level source are shared static state, so the destructor puts them back.
class TrayFacade : public ::testing::Test {
 protected:
  TrayFacade() {
    // SetLevelSource hands back the source it replaces. The new closures capture this, so they
    // must be taken out again before the fixture's members are gone.
    previous_ = AppEventTracker::SetLevelSource(
        {{}, {}, {}, [this] { return flags_; }, [this](const AppEventTracker::LevelFlags& flags, bool announce) {
           flags_ = flags;
           announced_ += announce ? 1 : 0;
         }});
  }
  ~TrayFacade() override {
    ADSManagerAPI::DevMove = false;
    Tazzle::ADSManagerAPI::DevMove = false;
    AppEventTracker::SetLevelSource(std::move(previous_));
  }

  // A world whose ads manager has its ads loaded and its banner shown.
  plat::sdk::AdMediationSimulator& Ready(plat::World& world) {
    plat::test::ReadyAds(world, plat::test::AdRigSettings());
    for (int frame = 0; frame < 600; ++frame) world.Step();
    return plat::sdk::Sdk::Get().adsSimulator();
  }

  AppEventTracker::LevelFlags flags_;
  int announced_ = 0;
  AppEventTracker::LevelSource previous_;
};

TEST_F(TrayFacade, EachGamesBypassLeavesTheOtherGamesRequests) {
  for (const bool trayBypassed : {true, false}) {
    SCOPED_TRACE(trayBypassed ? "tray bypassed" : "current game bypassed");
    plat::World world;
    plat::sdk::AdMediationSimulator& sim = Ready(world);
    ASSERT_TRUE(sim.bannerVisible());
    // Exactly one facade is bypassed in each round. With the tray bypassed, its hide is ignored
    // and its reward completes without an ad, while the game's interstitial does show. In the
    // other round the banner hides, the tray's rewarded ad shows and the game's request is the one
    // that completes without an ad.
    ADSManagerAPI::DevMove = trayBypassed;
    Tazzle::ADSManagerAPI::DevMove = !trayBypassed;
    int trayDone = 0;
    ADSManagerAPI::HideBanner();
    EXPECT_EQ(sim.bannerVisible(), trayBypassed) << "the bypass leaves the banner alone";
    ADSManagerAPI::ShowBanner();
    ADSManagerAPI::ShowRewardADS([&] { ++trayDone; }, AdPlacement::TileADS);
    EXPECT_EQ(trayDone, trayBypassed ? 1 : 0) << "a bypassed request completes at once";
    for (int frame = 0; frame < 180; ++frame) world.Step();
    EXPECT_EQ(trayDone, 1);
    EXPECT_EQ(sim.showCount(AdUnitFormat::Rewarded), trayBypassed ? 0 : 1);
    int gameDone = 0;
    Tazzle::ADSManagerAPI::ShowAds([&] { ++gameDone; }, Tazzle::AdPlacement::Win);
    for (int frame = 0; frame < 180; ++frame) world.Step();
    EXPECT_EQ(gameDone, 1);
    EXPECT_EQ(sim.showCount(AdUnitFormat::Interstitial), trayBypassed ? 1 : 0);
  }
}

TEST_F(TrayFacade, PlacementsReachTheSimulator) {
  plat::World world;
  plat::sdk::AdMediationSimulator& sim = Ready(world);
  int done = 0;
  ADSManagerAPI::ShowAds([&] { ++done; }, AdPlacement::ADSBreak);
  // The interstitial has to be closed before the rewarded request below, as its completion count
  // confirms.
  for (int frame = 0; frame < 240; ++frame) world.Step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sim.lastPlacement(), AdPlacement::ADSBreak);
  ADSManagerAPI::ShowRewardADS([] {}, AdPlacement::TileADS);
  // The placement is checked without a step, so it has to reach the simulator within the request
  // itself.
  EXPECT_EQ(sim.lastPlacement(), AdPlacement::TileADS);
}

TEST_F(TrayFacade, ARewardedRequestMarksTheBoardAtOnceWithoutAnAdOrAManager) {
  plat::World world;  // no ads manager
  plat::LogCapture log;
  int rewards = 0, inters = 0;
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, AdPlacement::Revive);
  EXPECT_TRUE(flags_.isViewAds);
  EXPECT_EQ(announced_, 1) << "the saved board is announced, so it is stored";
  // The mark is already set, so this request changes nothing and the store is not asked to
  // announce again. The request is still logged, which makes two "Show Reward" lines against one
  // announcement.
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, AdPlacement::Revive);
  EXPECT_EQ(announced_, 1) << "announced only when the mark changes";
  ADSManagerAPI::ShowAds([&] { ++inters; }, AdPlacement::Lose);
  // The step gives a deferred reward the chance to run, so the zero below means more than "not
  // yet".
  world.Step();
  EXPECT_EQ(rewards, 0) << "no manager: a rewarded request never completes";
  EXPECT_EQ(inters, 1) << "no manager: an interstitial completes at once";
  EXPECT_EQ(log.Count("Show Reward"), 2u);
  EXPECT_EQ(log.Count("Show Inter"), 1u);
}

}  // namespace
}  // namespace Qorv::Loftra
