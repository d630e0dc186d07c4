#pragma once
// Plays a list of feedback steps together (sound, particles, haptics,
// motion, custom), each after its own delay, and reports completion once the
// longest has run. Playing again restarts the list. A player whose object is
// not active does not play.
//
//   auto& land = box->AddComponent<FeedbackPlayer>();
//   land.AddStep<HapticStep>(HapticType::LightImpact);
//   land.AddStep<CallbackStep>([this] { ShakeSlot(); }).SetDelay(0.1f);
//   land.PlayFeedbacks(slot.position(), 1.0f);
#include <memory>
#include <utility>
#include <vector>

#include "platform/fx/feedback_step.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/events/scene_event.h"

namespace plat {

class FeedbackPlayer final : public Component {
 public:
  // The step lives as long as the player.
  template <typename T, typename... Args>
  T& AddStep(Args&&... args) {
    auto step = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *step;
    steps_.push_back({std::move(step), false, false});
    return ref;
  }
  size_t stepCount() const { return steps_.size(); }
  FeedbackStep* stepAt(size_t index) const { return index < steps_.size() ? steps_[index].step.get() : nullptr; }

  // At this object's position with intensity 1.
  void PlayFeedbacks();
  void PlayFeedbacks(Vec3 position, float intensity = 1);
  // Stops the running steps; no completion is reported.
  void StopFeedbacks();

  bool IsPlaying() const { return playing_; }
  // Seconds from play to the end of the last active step.
  float TotalDuration() const;
  bool useUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  SceneEvent<>& onComplete() { return on_complete_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Slot {
    std::unique_ptr<FeedbackStep> step;
    bool started = false;
    bool finished = false;
  };
  // Starts and ticks what is due at `elapsed_`; false when the player died meanwhile.
  bool Advance();

  std::vector<Slot> steps_;
  bool playing_ = false;
  bool unscaled_ = false;
  float elapsed_ = 0;
  Vec3 position_;
  float intensity_ = 1;
  SceneEvent<> on_complete_;
};

}  // namespace plat
