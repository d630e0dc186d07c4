/*
 * Sends each rewarded-ad request to one replaceable service, a simulator until another is
 * installed. A request marks the level as ad-viewed first, so the mark stays even when no reward
 * follows. The completion travels with the request and is the only sign of success the caller
 * gets.
 */
#include "services/ads/ads_manager_api.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

std::shared_ptr<IRewardedAdService>& Service() {
  static std::shared_ptr<IRewardedAdService> service = std::make_shared<RewardedAdSimulator>();
  return service;
}

}  // namespace

// The request is counted and its placement copied before the early returns, so both are recorded
// even when onReward is dropped uncalled.
void RewardedAdSimulator::ShowRewardVideo(std::function<void()> onReward, std::string_view placement) {
  ++requests_;
  last_placement_ = std::string(placement);
  if (outcome_ == Outcome::Never) return;
  if (!plat::World::TryCurrent()) {
    plat::Log::Warning("RewardedAdSimulator: no frame loop runs; the reward for " + last_placement_ + " is not given");
    return;
  }
  // The reward arrives on the frame loop, as a real ad's would, however short the delay.
  plat::Tweens::NewSequence()
      .AppendInterval(delay_)
      .AppendCallback([onReward = std::move(onReward)] {
        // Calling an empty std::function would throw.
        if (onReward) onReward();
      })
      .SetIgnoreTimeScale();
}

void ADSManagerAPI::ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr) {
  plat::Log::Info("Show Reward");
  AppEventTracker::SetViewAds(true);
  if (DevMove) {
    if (OnComplete) OnComplete();
    return;
  }
  RewardedService().ShowRewardVideo(std::move(OnComplete), eventStr);
}

// Null installs a fresh simulator, so Service() stays non-null; the previous service is returned
// so a caller can put it back.
std::shared_ptr<IRewardedAdService> ADSManagerAPI::SetRewardedService(std::shared_ptr<IRewardedAdService> service) {
  if (!service) service = std::make_shared<RewardedAdSimulator>();
  return std::exchange(Service(), std::move(service));
}

IRewardedAdService& ADSManagerAPI::RewardedService() { return *Service(); }

}  // namespace Qorv::Tazzle
