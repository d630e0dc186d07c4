// The current game's ad facade in front of the rewarded-ad service.
#include <gtest/gtest.h>

#include <memory>

#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

class RewardedAds : public ::testing::Test {
 protected:
  RewardedAds() : previous_(ADSManagerAPI::SetRewardedService(simulator_)) {
    AppEventTracker::SetViewAds(false);
  }
  ~RewardedAds() override {
    ADSManagerAPI::SetRewardedService(previous_);
    ADSManagerAPI::DevMove = false;
  }

  plat::World world_;
  std::shared_ptr<RewardedAdSimulator> simulator_ =
      std::make_shared<RewardedAdSimulator>(RewardedAdSimulator::Outcome::Grant, 1.0f);
  std::shared_ptr<IRewardedAdService> previous_;
  plat::LogCapture log_;
};

TEST_F(RewardedAds, TheRewardArrivesAfterTheDelayOnTheFrameLoop) {
  int rewards = 0;
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, "SlotADS");
  EXPECT_EQ(rewards, 0) << "never inside the request";
  world_.RunFrames(55);
  EXPECT_EQ(rewards, 0);
  world_.RunFrames(10);
  EXPECT_EQ(rewards, 1);
  world_.RunFrames(120);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(simulator_->lastPlacement(), "SlotADS");
  EXPECT_TRUE(log_.Contains("Show Reward"));
}

TEST_F(RewardedAds, ThePausedGameStillGetsItsReward) {
  int rewards = 0;
  plat::Time::SetTimeScale(0);
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, "Revive");
  world_.RunFrames(70);
  plat::Time::SetTimeScale(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAds, TheLevelIsMarkedAdViewedEvenWhenNoRewardComes) {
  simulator_->SetOutcome(RewardedAdSimulator::Outcome::Never);
  int rewards = 0;
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, "SlotADS");
  world_.RunFrames(600);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(AppEventTracker::isViewAds());
}

TEST_F(RewardedAds, TheBypassCompletesAtOnceWithoutAnAd) {
  ADSManagerAPI::DevMove = true;
  int rewards = 0;
  ADSManagerAPI::ShowRewardADS([&] { ++rewards; }, "SlotADS");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(simulator_->requestCount(), 0);
  ADSManagerAPI::ShowRewardADS(nullptr, "SlotADS");  // an empty completion is skipped
  EXPECT_TRUE(AppEventTracker::isViewAds());
}

}  // namespace
}  // namespace Qorv::Tazzle
