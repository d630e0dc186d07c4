#pragma once
// The current game's ad facade: every ad request of the game goes through
// here with its placement. Rewarded ads are served by an IRewardedAdService:
// the shared ads manager once it is installed, a simulator until then and in
// headless runs and tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Qorv::Tazzle {

// Shows rewarded ads. `onReward` runs when the reward is earned, and never
// when no ad is shown.
class IRewardedAdService {
 public:
  virtual ~IRewardedAdService() = default;
  virtual void ShowRewardVideo(std::function<void()> onReward, std::string_view placement) = 0;
};

// A stand-in for the ads manager: grants every request's reward after a delay
// on the frame loop's unscaled clock, or never.
class RewardedAdSimulator final : public IRewardedAdService {
 public:
  enum class Outcome { Grant, Never };
  static constexpr float kDefaultDelay = 1.0f;

  explicit RewardedAdSimulator(Outcome outcome = Outcome::Grant, float delaySeconds = kDefaultDelay)
      : outcome_(outcome), delay_(delaySeconds) {}

  void ShowRewardVideo(std::function<void()> onReward, std::string_view placement) override;

  void SetOutcome(Outcome outcome) { outcome_ = outcome; }
  void SetDelay(float seconds) { delay_ = seconds; }
  int requestCount() const { return requests_; }
  const std::string& lastPlacement() const { return last_placement_; }

 private:
  Outcome outcome_;
  float delay_;
  int requests_ = 0;
  std::string last_placement_;
};

class ADSManagerAPI {
 public:
  // While set, every request is skipped and its completion runs at once.
  static inline bool DevMove = false;

  // Logs "Show Reward" and marks the level as ad-viewed; then asks the
  // service for the ad. `OnComplete` runs when the reward is earned.
  static void ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr);

  // Installs the service behind the facade and returns the previous one. An
  // empty service puts the default simulator back.
  static std::shared_ptr<IRewardedAdService> SetRewardedService(std::shared_ptr<IRewardedAdService> service);
  static IRewardedAdService& RewardedService();
};

}  // namespace Qorv::Tazzle
