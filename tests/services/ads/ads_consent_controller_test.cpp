// The consent flow at launch: which outcomes start the ad SDK, the launch
// mark, and a user who may not be shown ads.
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/ads/ads_consent_controller.h"
#include "services/ads/ads_manager_api.h"
#include "support/ad_rig.h"

namespace Qorv::Services {
namespace {

// Steps whole frames until the time has passed. The 1e-9 slack absorbs rounding in the summed
// frame times, which could leave the clock a hair short of the end and cost an extra frame.
void RunFor(plat::World& world, double seconds) {
  const double end = world.time().realtime + seconds;
  while (world.time().realtime + 1e-9 < end) world.Step();
}

// A launch: the ads objects and the consent controller, as the bootstrap scene has them.
Loftra::AdsManager& Launch(plat::World& world, plat::test::AdSims sims) {
  plat::sdk::Sdk::Install(world, plat::test::AdRigSettings(sims));
  Loftra::AdsManager& ads = plat::test::AddAdsObjects(world);
  world.CreateGameObject("AdsConsentController")->AddComponent<AdsConsentController>();
  return ads;
}

TEST(Consent, TheOutcomesDecideWhetherTheAdSdkStarts) {
  for (const char* update : {"ok", "error"})
    for (const char* form : {"ok", "error"})
      for (const char* allowed : {"true", "false"}) {
        const std::string where = std::string("update ") + update + " form " + form + " ads allowed " + allowed;
        // Each combination gets its own folder, or a mark stored by one would be found by the
        // next. Declared before the world, the folder also outlives it.
        plat::TemporaryDataFolder folder;
        plat::World world;
        Launch(world, {{"consent.update", update}, {"consent.form_result", form}, {"consent.can_request_ads", allowed},
                       {"consent.answer_delay", "0.5"}, {"consent.init_delay", "0.5"}});
        RunFor(world, 3.5);
        // Of the eight combinations one keeps the SDK from starting: both steps ok and ads not
        // allowed. An error in either step starts it even when ads are not allowed.
        const bool starts = std::string(update) == "error" || std::string(form) == "error" ||
                            std::string(allowed) == "true";
        EXPECT_EQ(plat::sdk::Sdk::Get().adsSimulator().IsInitialized(), starts) << where;
        EXPECT_FALSE(plat::Preferences::HasKey("SessionGame")) << where << ": not before 4 s";
        // This takes the clock from 3.5 s to 5.5 s, past the mark at 4 s.
        RunFor(world, 2);
        EXPECT_EQ(plat::Preferences::GetInt("SessionGame"), starts ? 1 : 0) << where;
      }
}

TEST(Consent, AnAnsweredFormIsRememberedAndTheMarkIsKept) {
  plat::TemporaryDataFolder folder;
  {
    plat::World world;
    Launch(world, {{"consent.answer", "decline"}});
    RunFor(world, 6);
    EXPECT_EQ(plat::sdk::Sdk::Get().consentSimulator().StoredAnswer(), "decline");
    EXPECT_TRUE(plat::sdk::Sdk::Get().adsSimulator().IsInitialized()) << "declining does not by itself forbid ads";
    EXPECT_EQ(plat::Preferences::GetInt("SessionGame"), 1);
  }
  // A value other than 1 tells a mark that was kept from one written afresh.
  plat::Preferences::SetInt("SessionGame", 5);
  // The first world is gone by now; what this launch knows of the answer comes from the shared
  // folder.
  plat::World world;
  plat::LogCapture log;
  Launch(world, {});
  RunFor(world, 6);
  EXPECT_FALSE(log.Contains("the form was answered")) << "no form in a later run";
  EXPECT_EQ(plat::Preferences::GetInt("SessionGame"), 5);
}

TEST(Consent, AUserNotAllowedAdsGetsCompletedInterstitialsAndTheRewardToast) {
  plat::TemporaryDataFolder folder;
  plat::World world;
  plat::LogCapture log;
  Launch(world, {{"consent.can_request_ads", "false"}});
  RunFor(world, 6);
  // The two requests fail differently: the interstitial's callback still runs, so a caller waiting
  // for it can go on, while the reward's callback is not called and a single toast message is
  // logged instead.
  int inters = 0, rewards = 0;
  Tazzle::ADSManagerAPI::ShowAds([&] { ++inters; }, Tazzle::AdPlacement::Win);
  Tazzle::ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, Tazzle::AdPlacement::Revive);
  RunFor(world, 3);
  EXPECT_EQ(inters, 1);
  EXPECT_TRUE(log.Contains("ad not ready"));
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(log.Count("Failed to load Reward Ad!"), 1u);
  EXPECT_FALSE(plat::sdk::Sdk::Get().adsSimulator().IsInitialized());
}

}  // namespace
}  // namespace Qorv::Services
