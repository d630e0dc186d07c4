#pragma once
// One step of a feedback player: a sound, a particle burst, a vibration, a
// motion, or a custom step of the game's own (derive and override Play).
// A step starts `delay` seconds after its player plays and runs for
// Duration() seconds, ticked every frame meanwhile.
#include <string>

#include "platform/math/vector.h"

namespace plat {

class FeedbackStep {
 public:
  virtual ~FeedbackStep() = default;

  float delay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0.0f; }
  // An inactive step is skipped.
  bool active() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  const std::string& label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }

  virtual float Duration() const { return 0; }
  // Starts the step with what the player was played with.
  virtual void Play(Vec3 position, float intensity) = 0;
  // Seconds since the step started, up to Duration(); the last tick is at Duration().
  virtual void Tick(float /*elapsed*/) {}
  // The player was stopped while this step ran.
  virtual void Stop() {}

 private:
  float delay_ = 0;
  bool active_ = true;
  std::string label_;
};

}  // namespace plat
