// The ads manager against the ad-mediation simulator: the retry schedule,
// the interstitial gate, the interval, the completions, the reward hand-over,
// the banner and the revenue report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/time.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_config_control.h"
#include "support/ad_rig.h"
#include "services/support/service_world.h"

namespace Qorv::Loftra {
namespace {

using plat::sdk::AdInfo;
using plat::sdk::AdUnitFormat;
using Services::testing::ParamText;

// Runs an ads manager on simulated time and judges it by its completions, its public state and the
// records left in the ad, analytics and attribution simulators. The helpers turn those records
// into plain text or times, and look the SDK up on each call, so tests that build several worlds
// need not pass one along. A typical test scripts the simulator with strings such as
// "fail:NoFill,ok", gets a started manager from ReadyAds, asks for an ad and then steps the world.
// Display failures, closes and reward hand-overs arrive during those steps, so the same check can
// rightly differ before and after a RunFor.
plat::sdk::Sdk& Sdk() { return plat::sdk::Sdk::Get(); }
plat::sdk::AdMediationSimulator& Sim() { return Sdk().adsSimulator(); }
// The instance is dereferenced unchecked, so call this only once the ads objects have been added
// to a world.
Services::RemoteConfigControl& Remote() { return *Services::RemoteConfigControl::instance(); }

// Steps whole frames until the real clock has moved on by the given seconds, so it can overshoot
// by part of a frame. The 1e-9 slack keeps rounding in the summed frame times from costing one
// frame more. The time scale does not change how long it runs.
void RunFor(plat::World& world, double seconds) {
  const double end = world.time().realtime + seconds;
  while (world.time().realtime + 1e-9 < end) world.Step();
}

// The analytics events (not user properties) as "name params", oldest first.
std::vector<std::string> Events() {
  std::vector<std::string> lines;
  for (const auto& call : Sdk().analyticsSimulator().calls())
    if (call.kind == "event") lines.push_back(call.name + (call.parameters.empty() ? "" : " ") + ParamText(call));
  return lines;
}

// The attribution ad events as "action result [internet] position".
std::vector<std::string> AdEvents() {
  std::vector<std::string> lines;
  for (const auto* event : Sdk().attributionSimulator().Events(Sdk().settings().attribution.adEventToken)) {
    std::string line;
    // Only the values are joined, in the order of the parameter map. A failure carries the
    // internet state and reads "_force_ads _fail _yes Win"; a success has no such value and reads
    // "_force_ads _succeed Win".
    for (const auto& [key, value] : event->partnerParameters) line += (line.empty() ? "" : " ") + value;
    lines.push_back(line);
  }
  return lines;
}

// The real times of the ad_track records of one format and action.
std::vector<double> TrackTimes(std::string_view format, std::string_view action) {
  std::vector<double> times;
  for (const auto& call : Sdk().analyticsSimulator().calls()) {
    if (call.name != "ad_track") continue;
    const std::string text = ParamText(call);
    // The action has to be the first parameter, and the blank after each value makes the match
    // exact: "action_name=load " does not match a record that starts with "action_name=load_fail
    // ". A record whose ad_format came last would not be found, as no blank would follow it.
    if (text.find("action_name=" + std::string(action) + " ") == 0 &&
        text.find("ad_format=" + std::string(format) + " ") != std::string::npos)
      times.push_back(call.time);
  }
  return times;
}

// log_ exists before a test calls Ready, so its checks also cover what the manager logs while it
// starts.
class Ads : public ::testing::Test {
 protected:
  AdsManager& Ready(plat::test::AdSims sims = {}) { return plat::test::ReadyAds(world_, sims); }
  plat::World world_;
  plat::LogCapture log_;
};

TEST(AdsRetry, TheDelayDoublesUpTo64Seconds) {
  // The delay is 2 to the power n with n held at 6: n = 3 gives 8, n = 6 gives 64, and n = 8 still
  // gives 64 instead of 256.
  const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(AdsManager::RetryDelay(n), expected[n]) << n;
}

// Eight consecutive failures per format at a time scale of 0.5: interstitial
// and banner retries wait game time, rewarded retries real time.
TEST_F(Ads, EachFormatRetriesOnItsScheduleAndItsClock) {
  struct Case {
    const char* format;
    const char* retryRecord;  // what each retry sends
    float clockFactor;        // real seconds per second of delay
  };
  const Case cases[] = {{"inter", "request", 2}, {"reward_ads", "request", 1}, {"banner", "request", 2}};
  plat::Time::SetTimeScale(0.5f);
  AdsManager& ads = Ready({{"ads.interstitial.fill", "fail:NoFill"},
                           {"ads.rewarded.fill", "fail:NoFill"},
                           {"ads.banner.fill", "fail:NoFill"}});
  // The eight delays add up to 254 s. At half speed the game clock needs 508 real seconds for
  // them, so 520 leaves room for the eighth interstitial and banner retry.
  RunFor(world_, 520);
  // The list starts at 2, not 1, because the attempt count is already 1 when the first failure
  // picks its delay.
  const float delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (const Case& c : cases) {
    const std::vector<double> fails = TrackTimes(c.format, "load_fail");
    const std::vector<double> retries = TrackTimes(c.format, c.retryRecord);
    // The banner's first load is asked at creation, without a record.
    const size_t offset = std::string(c.format) == "banner" ? 0 : 1;
    ASSERT_GE(fails.size(), 8u) << c.format;
    ASSERT_GE(retries.size(), 8u + offset) << c.format;
    // With the offset of 1, request record 0 is the first load and record i + 1 answers failure i.
    // For the third failure the delay is 8 s, which is 16 real seconds for an interstitial and 8
    // for a rewarded ad.
    for (size_t i = 0; i < 8; ++i)
      EXPECT_NEAR(retries[i + offset] - fails[i], delays[i] * c.clockFactor, 0.1) << c.format << " failure " << i + 1;
  }
  // At least eight failures have been recorded by now, so the attempt count keeps rising after the
  // delay has reached its cap of 64 s.
  EXPECT_EQ(ads.interstitialRetryAttempt, static_cast<int>(TrackTimes("inter", "load_fail").size()));
}

TEST_F(Ads, ASuccessfulLoadResetsTheCount) {
  AdsManager& ads = Ready({{"ads.interstitial.loads", "fail:NoFill,fail:NetworkError,ok"},
                           {"ads.rewarded.loads", "fail:NoFill,ok"},
                           {"ads.banner.loads", "fail:NoFill,ok"}});
  // The longest script, the interstitial's, waits 2 s and then 4 s before its third load succeeds,
  // so 20 s is ample for all three formats.
  RunFor(world_, 20);
  EXPECT_EQ(ads.interstitialRetryAttempt, 0);
  EXPECT_EQ(ads.rewardedRetryAttempt, 0);
  EXPECT_EQ(ads.bannerRetryAttempt, 0);
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.IsRewardedAdsReady());
  const std::vector<double> fails = TrackTimes("inter", "load_fail");
  const std::vector<double> requests = TrackTimes("inter", "request");
  ASSERT_EQ(fails.size(), 2u);
  // Three requests for two failures: the first load and one retry for each failure.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NEAR(requests[1] - fails[0], 2, 0.1);
  EXPECT_NEAR(requests[2] - fails[1], 4, 0.1);
}

// fullads_enable x interval passed x ignore_ads_interval x an ad ready.
TEST(AdsShowAdUnit, TheGateDecidesWhenTheCompletionRunsAndWhatIsSent) {
  // The value -1 stands beside 1 to pin down that only 0 switches interstitials off. With the
  // three flags this makes 24 combinations, each in a fresh world so that no interval or pending
  // ad leaks into the next.
  for (int enabled : {0, -1, 1})
    for (bool passed : {true, false})
      for (bool ignore : {true, false})
        for (bool ready : {true, false}) {
          const std::string where = "fullads_enable " + std::to_string(enabled) + " passed " +
                                    std::to_string(passed) + " ignore " + std::to_string(ignore) + " ready " +
                                    std::to_string(ready);
          plat::World world;
          plat::LogCapture log;
          AdsManager& ads = plat::test::ReadyAds(
              world, ready ? plat::test::AdSims{} : plat::test::AdSims{{"ads.interstitial.fill", "fail:NoFill"}});
          Remote().fullads_enable = enabled;
          // The flag is set by hand, so a closed gate can be tested without a running interval
          // wait.
          ads.doneAdsInterval = passed;
          Sdk().analyticsSimulator().ClearCalls();
          // The analytics calls are cleared, but the attribution events from start-up stay in the
          // list, so the new one is found by comparing sizes.
          const size_t adEventsBefore = AdEvents().size();
          int done = 0;
          ads.ShowAdUnit([&] { ++done; }, "Win", ignore);
          // A switched-off format beats everything, ignore included. Otherwise ignore stands in
          // for the interval: with enabled = 1, passed = false and ignore = true the gate is open.
          const bool gateOpen = enabled != 0 && (ignore || passed);
          const bool shows = gateOpen && ready;
          // No step has run yet. A request that shows nothing completes inside the call, so the
          // caller's flow is not held up; one that shows an ad must wait for it to close.
          EXPECT_EQ(done, shows ? 0 : 1) << where;
          EXPECT_EQ(AdsManager::forceAdsPosition, "Win") << where;
          // Accepting an ad closes the gate at once, before the ad is on screen. A refused
          // request, or one without a ready ad, leaves the flag as it was and so costs the player
          // no new interval.
          EXPECT_EQ(ads.doneAdsInterval, shows ? false : passed) << where;
          if (enabled == 0) {
            EXPECT_TRUE(log.Contains("fullads_enable_0")) << where;
          }
          if (enabled != 0 && !ignore && !passed) {
            EXPECT_TRUE(log.Contains("miss time")) << where;
          }
          if (gateOpen && !ready) {
            EXPECT_EQ(Events(), (std::vector<std::string>{
                                    "ad_track action_name=show_fail ad_format=inter ad_platform=AppLovin "
                                    "network_error_info=ad_not_ready status_internet=1 placement=Win",
                                    "InterstitialNotReady_InternetReady", "InterstitialNotReady"}))
                << where;
            ASSERT_EQ(AdEvents().size(), adEventsBefore + 1) << where;
            // NOLINTNEXTLINE: checked above
            EXPECT_EQ(AdEvents().back(), "_force_ads _fail _yes Win") << where;
          } else {
            // This branch covers closed gates and also an accepted ad: the call itself sends
            // nothing to analytics in either case.
            EXPECT_EQ(Events(), std::vector<std::string>{}) << where;
          }
          // The extra time lets a shown ad close and would also expose a second completion from a
          // request that had already completed in the call.
          RunFor(world, 3);
          EXPECT_EQ(done, 1) << where << ": every request completes exactly once";
        }
}

TEST_F(Ads, TheEarliestEndingWaitReopensTheGateAndEachReadsTheIntervalWhenItStarts) {
  AdsManager& ads = Ready();
  Remote().ads_interval = 10;
  ads.SetAdsInterval();
  Remote().ads_interval = 2;
  ads.SetAdsInterval();
  // Written after both waits have begun. If a wait looked the interval up later, neither would end
  // on time, and the gate would still be closed at 2.1 s.
  Remote().ads_interval = 30;
  RunFor(world_, 1.9);
  EXPECT_FALSE(ads.doneAdsInterval);
  RunFor(world_, 0.2);
  EXPECT_TRUE(ads.doneAdsInterval) << "the 2 s wait";
  // Closing the gate by hand does not cancel the older wait. It began at about 0 s, and 1.9 + 0.2
  // + 8 = 10.1 s takes the clock just past its end.
  ads.doneAdsInterval = false;
  RunFor(world_, 8);
  EXPECT_TRUE(ads.doneAdsInterval) << "the 10 s wait";
}

TEST_F(Ads, AnInterstitialDisplayFailureCompletesOnceAndAStrayHiddenStillReloads) {
  AdsManager& ads = Ready({{"ads.interstitial.display", "fail:AdLoadFailed"}});
  int done = 0;
  ads.ShowAdUnit([&] { ++done; }, "Win", false);
  // The failure is reported in a later step, not from inside the request, so callers cannot count
  // on the completion having run when ShowAdUnit returns.
  EXPECT_EQ(done, 0);
  world_.Step();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads.doneAdsInterval) << "the interval wait runs";
  ASSERT_FALSE(AdEvents().empty());
  EXPECT_EQ(AdEvents().back(), "_force_ads _fail _yes Win");
  // The failed ad is gone, so the volume is set to 0 by hand to let the stray callback prove that
  // it restores the sound.
  plat::AudioListener::SetVolume(0);
  const int loadsBefore = Sim().loadCount(AdUnitFormat::Interstitial);
  Sim().SendStrayHidden(AdUnitFormat::Interstitial);
  world_.Step();
  // The completion was used up by the failure, so the hidden callback finds none left to run. The
  // rest of its work, the success event, the sound and the reload, does not depend on one being
  // there.
  EXPECT_EQ(done, 1);
  ASSERT_FALSE(AdEvents().empty());
  EXPECT_EQ(AdEvents().back(), "_force_ads _succeed Win");
  EXPECT_EQ(plat::AudioListener::volume(), 1);
  RunFor(world_, 2.5);
  EXPECT_GT(Sim().loadCount(AdUnitFormat::Interstitial), loadsBefore) << "the reloads after 1 s";
}

TEST_F(Ads, AnInterstitialMutesTheGameWhileItShowsAndCompletesOnClose) {
  AdsManager& ads = Ready();
  int done = 0;
  ads.ShowAdUnit([&] { ++done; }, "Win", false);
  world_.Step();
  EXPECT_TRUE(Sim().adShowing());
  // The mute goes with the ad being on screen, which takes a step after the request. The close has
  // to undo it, or the game would stay silent.
  EXPECT_EQ(plat::AudioListener::volume(), 0);
  RunFor(world_, 1.6);  // the countdown and the automatic close
  EXPECT_EQ(done, 1);
  EXPECT_EQ(plat::AudioListener::volume(), 1);
  EXPECT_TRUE(log_.Contains("Interstitial dismissed - end pause game"));
}

TEST_F(Ads, ARewardClosedWithinTheHandOverCompletesOnce) {
  AdsManager& ads = Ready({{"ads.auto_close", "0.1"}});
  int rewards = 0;
  ads.ShowRewardVideo([&] { ++rewards; }, "Revive");
  RunFor(world_, 1.05);  // the countdown ends: the reward is reported
  EXPECT_EQ(rewards, 0);
  // The clock now stands at 1.2 s: the reward came at about 1 s and the ad closed about 0.1 s
  // later. The sound is back, but the completion waits for the hand-over 0.3 s after the reward,
  // which falls before the next check at 1.4 s.
  RunFor(world_, 0.15);  // closed within 0.3 s of the reward
  EXPECT_FALSE(Sim().adShowing());
  EXPECT_EQ(plat::AudioListener::volume(), 1);
  EXPECT_EQ(rewards, 0);
  RunFor(world_, 0.2);
  EXPECT_EQ(rewards, 1);
  // Both the close and the hand-over could finish the reward, so two more seconds pass to show
  // that only one of them does.
  RunFor(world_, 2);
  EXPECT_EQ(rewards, 1);
  std::vector<std::string> succeeded;
  for (const std::string& e : AdEvents())
    if (e.starts_with("_ads_reward _succeed")) succeeded.push_back(e);
  EXPECT_EQ(succeeded.size(), 2u) << "the report and the hand-over";
}

TEST_F(Ads, ARewardedRequestWithNoAdToastsOnceAndNeverCompletes) {
  AdsManager& ads = Ready({{"ads.rewarded.fill", "fail:NoFill"}});
  Sdk().analyticsSimulator().ClearCalls();
  const size_t before = AdEvents().size();
  int rewards = 0;
  ads.ShowRewardVideo([&] { ++rewards; }, "SlotADS");
  RunFor(world_, 3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(log_.Count("Failed to load Reward Ad!"), 1u);
  // Only refused shows are counted. Failed loads go on being recorded during the 3 s, but as
  // load_fail, so they do not disturb the count.
  size_t notReady = 0;
  for (const std::string& e : Events())
    if (e.find("show_fail ad_format=reward_ads") != std::string::npos && e.find("ad_not_ready") != std::string::npos)
      ++notReady;
  EXPECT_EQ(notReady, 1u);
  ASSERT_GT(AdEvents().size(), before);
  // The index picks the first event sent after the request; the size check above it keeps the
  // access in range.
  EXPECT_EQ(AdEvents()[before], "_ads_reward _fail _yes SlotADS");
  EXPECT_FALSE(AdsManager::actionRewarded) << "nothing is stored";
}

TEST_F(Ads, ARewardedDisplayFailureKeepsTheCompletionUntilTheNextRequestReplacesIt) {
  AdsManager& ads = Ready({{"ads.rewarded.display", "fail:AdLoadFailed"}});
  int first = 0, second = 0;
  ads.ShowRewardVideo([&] { ++first; }, "Revive");
  RunFor(world_, 0.1);
  EXPECT_TRUE(AdsManager::actionRewarded) << "kept";
  // The settings are changed while the simulator runs: clearing this display script lets the next
  // rewarded ad appear.
  Sim().settings().formats[1].display = {};
  RunFor(world_, 1.5);  // the next ad has loaded
  ads.ShowRewardVideo([&] { ++second; }, "Revive");
  RunFor(world_, 3);
  // The stored completion is a single slot. The second request overwrites it, so the first caller
  // gets nothing, even though an ad was later watched to its end.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Ads, ACompletionMayAskForTheNextAdAndEachRunsOnce) {
  AdsManager& ads = Ready({{"ads.auto_close", "0.1"}});  // closed before the hand-over
  std::vector<int> rewards;
  ads.ShowRewardVideo(
      [&] {
        rewards.push_back(1);
        // The nested request stores its completion while the first is still running. The slot
        // therefore has to be emptied before the call: clearing it afterwards would wipe the new
        // completion, and not clearing it could run the first one twice.
        ads.ShowRewardVideo([&] { rewards.push_back(2); }, "Revive");
      },
      "Revive");
  RunFor(world_, 6);
  EXPECT_EQ(rewards, (std::vector<int>{1, 2}));
}

TEST_F(Ads, AThrowingCompletionIsLoggedAndTheHandOverStillEnds) {
  AdsManager& ads = Ready();
  ads.ShowRewardVideo([] { throw std::runtime_error("caller fault"); }, "Revive");
  RunFor(world_, 1.02);
  EXPECT_EQ(plat::AudioListener::volume(), 0) << "the ad is on screen";
  // The exception has to stop at the hand-over. The checks below cover the work that must still be
  // done after it: the sound returns, the interval starts and the stored completion is dropped.
  RunFor(world_, 0.35);
  EXPECT_TRUE(log_.Contains("the reward completion failed: caller fault"));
  EXPECT_EQ(plat::AudioListener::volume(), 1);
  EXPECT_FALSE(ads.doneAdsInterval);
  EXPECT_FALSE(AdsManager::actionRewarded);
}

TEST_F(Ads, ASecondInitialisationSubscribesNothingAgain) {
  AdsManager& ads = Ready();
  ads.InitMediationSdk();
  RunFor(world_, 2);
  int done = 0;
  ads.ShowAdUnit([&] { ++done; }, "Win", false);
  RunFor(world_, 3);
  EXPECT_EQ(done, 1);
  // The completion count alone would not reveal a double subscription, since a second hidden
  // callback finds the completion already used. The log line, written once per handler call, does.
  EXPECT_EQ(log_.Count("Interstitial dismissed - end pause game"), 1u) << "one handler per callback";
}

TEST_F(Ads, ASecondManagerDestroysItselfAndTheFirstKeepsServing) {
  AdsManager& ads = Ready();
  plat::GameObject* later = world_.CreateGameObject("Later");
  later->AddComponent<AdsManager>();
  // The duplicate goes together with its game object, so the lookup of "Later" comes up empty
  // after this step.
  world_.Step();
  EXPECT_EQ(AdsManager::instance(), &ads);
  EXPECT_EQ(world_.Find("Later"), nullptr);
}

TEST_F(Ads, AClosureWhoseManagerIsGoneDoesNothing) {
  AdsManager& ads = Ready({{"ads.rewarded.early_close", "true"}});
  ads.ShowRewardVideo([] {}, "Revive");
  world_.Step();
  // The manager is destroyed with its ad still open, so the callback for the close arrives without
  // it. From here on the ads reference dangles and must not be used.
  world_.Destroy(&ads.gameObject());
  world_.Step();
  EXPECT_NO_FATAL_FAILURE(RunFor(world_, 3));
  EXPECT_EQ(AdsManager::instance(), nullptr);
}

// ---- Revenue ----

TEST_F(Ads, TheRevenueFilterSendsAdImpressionOnlyOutsideTheBiddingNetworksOrForListedUnits) {
  struct Case {
    const char* network;
    const char* placement;
    bool adImpression;
  };
  // The placement matters only for a bidding network: "AdMob" with an unlisted placement sends
  // paid_ad_impression alone, while the listed one adds ad_impression. Other networks send both
  // whatever the placement.
  const Case cases[] = {
      {"AdMob", "unlisted-placement", false},
      {"AdMob", "3d4e5f6071829304", true},
      {"Google AdMob Native", "unlisted-placement", false},
      {"admob", "unlisted-placement", true},  // names match exactly
      {"TestNetwork", "unlisted-placement", true},
  };
  AdsManager& ads = Ready();
  for (const Case& c : cases) {
    Sdk().analyticsSimulator().ClearCalls();
    AdInfo info{"1b2c3d4e5f607182", "REWARDED", c.network, c.placement, "Revive", 0.02};
    ads.ImpressionSuccessEvent(info);
    // The whole text is compared, so spelling and number format count: the platform is "Applovin"
    // here but "AppLovin" in ad_track, and 0.02 is written with six decimals.
    const std::string paid =
        "ad_platform=Applovin ad_unit=1b2c3d4e5f607182 ad_format=REWARDED ad_network=" + std::string(c.network) +
        " currency=usd value=0.020000 placement=Revive";
    std::vector<std::string> expected{"paid_ad_impression " + paid};
    if (c.adImpression) expected.push_back("ad_impression " + paid);
    EXPECT_EQ(Events(), expected) << c.network << " " << c.placement;
  }
  EXPECT_FALSE(log_.Contains("3d4e5f6071829304")) << "no ad-unit id in a log line";
  EXPECT_TRUE(log_.Contains("NetworkPlacement: in the bidding list"));
}

TEST(AdsRevenue, TheTotalAccumulatesAcrossRunsAsAFloatAndSkipsNonFiniteRevenue) {
  // The folder is declared outside the loop so that the stored total outlives each world: 0.0125
  // from each of the two runs gives 0.025.
  plat::TemporaryDataFolder folder;
  for (int run = 0; run < 2; ++run) {
    plat::World world;
    AdsManager& ads = plat::test::ReadyAds(world);
    ads.ImpressionSuccessEvent(AdInfo{"u", "INTER", "TestNetwork", "", "Win", 0.0125});
  }
  EXPECT_FLOAT_EQ(plat::Preferences::GetFloat("Total_Revenue"), 0.025f);
  plat::World world;
  plat::LogCapture log;
  AdsManager& ads = plat::test::ReadyAds(world);
  Sdk().analyticsSimulator().ClearCalls();
  ads.ImpressionSuccessEvent(AdInfo{"u", "INTER", "TestNetwork", "", "Win", std::numeric_limits<double>::quiet_NaN()});
  ads.ImpressionSuccessEvent(AdInfo{"u", "INTER", "TestNetwork", "", "Win", std::numeric_limits<double>::infinity()});
  // A single NaN or infinity added to the stored total would spoil every later sum, so such
  // revenue is left out. The event itself still goes out, with the value 0.
  EXPECT_FLOAT_EQ(plat::Preferences::GetFloat("Total_Revenue"), 0.025f);
  EXPECT_EQ(log.Count("a revenue that is not a number"), 2u);
  ASSERT_FALSE(Events().empty());
  EXPECT_NE(Events().front().find("value=0.000000"), std::string::npos);
  const auto& revenues = Sdk().attributionSimulator().delivered();
  ASSERT_FALSE(revenues.empty());
}

// ---- Banner ----

TEST_F(Ads, ABannerSwitchedOffIsNeverCreatedShownOrRequested) {
  plat::sdk::Sdk::Install(world_, plat::test::AdRigSettings());
  AdsManager& ads = plat::test::AddAdsObjects(world_);
  // The switch has to be set between these two calls: the remote config exists only after
  // AddAdsObjects, and StartAds brings the manager up. That is why this test does not use Ready.
  Remote().banner_enable = 0;
  plat::test::StartAds(world_, ads);
  RunFor(world_, 15);
  ads.ShowBanner();
  EXPECT_FALSE(Sim().bannerCreated());
  EXPECT_FALSE(Sim().bannerVisible());
  EXPECT_TRUE(TrackTimes("banner", "request").empty());
  EXPECT_TRUE(log_.Contains("hide banner"));
}

TEST_F(Ads, ABannerShowsTenSecondsAfterItsFirstLoadWithItsShowRecordSentAtLoad) {
  Ready();
  const std::vector<double> loads = TrackTimes("banner", "load");
  const std::vector<double> shows = TrackTimes("banner", "show");
  ASSERT_EQ(loads.size(), 1u);
  ASSERT_EQ(shows.size(), 1u);
  // The show record is sent in the same step as the load, so the times are exactly equal although
  // the banner appears only ten seconds later.
  EXPECT_EQ(loads[0], shows[0]);
  EXPECT_TRUE(Sim().bannerCreated());
  // Start-up has already used part of the wait, so the time since the load is taken off. If it
  // loaded 1.5 s ago, this runs 7.5 s and stops 9 s after the load; the next 1.1 s crosses the
  // ten-second mark.
  RunFor(world_, 9.0 - (world_.time().realtime - loads[0]));
  EXPECT_FALSE(Sim().bannerVisible());
  RunFor(world_, 1.1);
  EXPECT_TRUE(Sim().bannerVisible());
}

TEST_F(Ads, AFailedBannerIsCreatedAgainAfterTheRetryDelayWithARequestRecord) {
  AdsManager& ads = Ready({{"ads.banner.loads", "fail:NoFill,ok"}});
  const std::vector<double> fails = TrackTimes("banner", "load_fail");
  ASSERT_EQ(fails.size(), 1u);
  // The failure has already happened when Ready returns, and its retry is due 2 s after it, so 2.2
  // s covers the retry and the load that follows.
  RunFor(world_, 2.2);
  const std::vector<double> requests = TrackTimes("banner", "request");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NEAR(requests[0] - fails[0], 2, 0.1);
  EXPECT_EQ(TrackTimes("banner", "load").size(), 1u);
  EXPECT_EQ(ads.bannerRetryAttempt, 0);
  EXPECT_TRUE(log_.Contains("Banner Loaded:"));
  EXPECT_FALSE(log_.Contains("2c3d4e5f60718293"));
}

}  // namespace
}  // namespace Qorv::Loftra
