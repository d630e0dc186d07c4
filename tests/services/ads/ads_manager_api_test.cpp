// The current game's ad facade: the bypass, the editor switch, the ad-viewed
// mark and the requests made while no ads manager lives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/toast.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"
#include "support/ad_rig.h"

namespace Qorv::Tazzle {
namespace {

using plat::sdk::AdUnitFormat;

// Drives the static ad facade and compares what the caller sees (completions, the ad-viewed mark,
// log lines, the toast) with what reaches the ad simulator. The fixture installs an SDK over its
// own world and clears DevMove and the mark first, because both are static state that would carry
// over from an earlier test. The table test builds a separate world for each row, while the other
// tests use world_ and log_. Results that need an ad to play are read only after the world has
// been stepped.
class Facade : public ::testing::Test {
 protected:
  explicit Facade(bool editor = false) {
    ADSManagerAPI::DevMove = false;
    AppEventTracker::SetViewAds(false);
    plat::sdk::SdkSettings settings = plat::test::AdRigSettings();
    settings.insideEditor = editor;
    // The editor switch travels inside the settings, so it has to be set before they are moved
    // into Install.
    plat::sdk::Sdk::Install(world_, std::move(settings));
  }
  ~Facade() override { ADSManagerAPI::DevMove = false; }

  plat::sdk::AdMediationSimulator& sim() { return plat::sdk::Sdk::Get().adsSimulator(); }

  plat::World world_;
  plat::LogCapture log_;
};

TEST_F(Facade, EveryOperationFollowsTheBypassAndTheEditorSwitch) {
  struct Case {
    bool devMove;
    bool editor;
    bool reachesManager;  // rewarded, interstitial and show banner
    bool hideReachesManager;
  };
  const Case cases[] = {
      {false, false, true, true},
      {true, false, false, false},
      {false, true, false, true},  // hiding the banner acts in the editor
      {true, true, false, false},
  };
  for (const Case& c : cases) {
    const std::string where = "devMove " + std::to_string(c.devMove) + " editor " + std::to_string(c.editor);
    plat::World world;
    plat::sdk::SdkSettings settings = plat::test::AdRigSettings();
    settings.insideEditor = c.editor;
    plat::test::ReadyAds(world, settings);
    for (int frame = 0; frame < 600; ++frame) world.Step();  // the banner has shown
    plat::sdk::AdMediationSimulator& sim = plat::sdk::Sdk::Get().adsSimulator();
    ASSERT_TRUE(sim.bannerVisible()) << where;
    ADSManagerAPI::DevMove = c.devMove;
    plat::LogCapture log;
    int rewards = 0, inters = 0;
    ADSManagerAPI::HideBanner();
    EXPECT_EQ(sim.bannerVisible(), !c.hideReachesManager) << where;
    ADSManagerAPI::ShowBanner();
    // ShowBanner has to be read together with the HideBanner before it. In the editor row the hide
    // acts and the show does not, so false || !true leaves the banner hidden. In a DevMove row
    // neither acts, so false || !false expects the banner that was visible from the start.
    EXPECT_EQ(sim.bannerVisible(), c.reachesManager || !c.hideReachesManager) << where;
    ADSManagerAPI::ShowAds([&] { ++inters; }, AdPlacement::Win);
    for (int frame = 0; frame < 180; ++frame) world.Step();
    ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, AdPlacement::Revive);
    // This is read before any step: a request that goes to the manager still has its ad to play,
    // so only a bypassed one can be done by now. The check after the next 180 frames then expects
    // one reward on both paths.
    EXPECT_EQ(rewards, c.reachesManager ? 0 : 1) << where << ": the bypass completes at once";
    for (int frame = 0; frame < 180; ++frame) world.Step();
    EXPECT_EQ(rewards, 1) << where;
    EXPECT_EQ(inters, 1) << where;
    EXPECT_EQ(sim.showCount(AdUnitFormat::Interstitial), c.reachesManager ? 1 : 0) << where;
    EXPECT_EQ(sim.showCount(AdUnitFormat::Rewarded), c.reachesManager ? 1 : 0) << where;
    EXPECT_EQ(log.Count("Show Reward"), 1u) << where;
    EXPECT_EQ(log.Count("Show Inter"), 1u) << where;
    EXPECT_TRUE(AppEventTracker::isViewAds()) << where;
    // The mark outlives this row's world. Left set, it would let the next row pass its isViewAds
    // check without any request having set it.
    AppEventTracker::SetViewAds(false);
    ADSManagerAPI::DevMove = false;
  }
}

TEST_F(Facade, ARewardedRequestMarksTheLevelAlsoWhenNoAdFollows) {
  plat::test::AddAdsObjects(world_);  // the SDK never starts: no ad is ready
  int rewards = 0;
  // The manager exists here but has no ad to show. The mark is expected all the same, so it tells
  // that a rewarded ad was asked for, not that one was watched.
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, AdPlacement::SlotADS);
  world_.Step();
  EXPECT_TRUE(AppEventTracker::isViewAds());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(log_.Count("Failed to load Reward Ad!"), 1u);
}

TEST_F(Facade, TheBypassSkipsANullCompletion) {
  ADSManagerAPI::DevMove = true;
  // Invoking an empty std::function throws, so the bypass has to test the completion before it
  // calls it.
  ADSManagerAPI::ShowRewardADS(nullptr, AdPlacement::FreeCash);
  ADSManagerAPI::ShowAds(nullptr, AdPlacement::Win);
  ADSManagerAPI::ShowBanner();
  ADSManagerAPI::DestroyBanner();
  EXPECT_TRUE(AppEventTracker::isViewAds());
}

TEST_F(Facade, WithoutAManagerInterstitialsCompleteAndRewardedRequestsShowTheToast) {
  int rewards = 0, inters = 0;
  // Two rounds tell per-request messages from the single warning: six calls in all give two toast
  // messages, two interstitial completions and one "no ads manager is loaded".
  for (int i = 0; i < 2; ++i) {
    ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, AdPlacement::BuyBooster);
    ADSManagerAPI::ShowAds([&] { ++inters; }, AdPlacement::Win);
    ADSManagerAPI::ShowBanner();
  }
  world_.Step();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(inters, 2);
  EXPECT_EQ(log_.Count("Failed to load Reward Ad!"), 2u);
  EXPECT_EQ(log_.Count("no ads manager is loaded"), 1u) << "one warning per run";
  ASSERT_TRUE(plat::Toast::current());
  EXPECT_EQ(plat::Toast::current()->text, "Failed to load Reward Ad!");
}

}  // namespace
}  // namespace Qorv::Tazzle
