#pragma once
// Plays tracks (TweenAnimation) by one normalized time from 0 to 1 over
// `duration` seconds, forward or backward. It advances only while enabled:
// enabled is playing, so a player enabled in scene data plays when its
// object becomes active. Panels open by restarting their player forward and
// close by playing it backward, acting on the arrival events.
#include <vector>

#include "platform/events/signal.h"
#include "platform/scene/component.h"
#include "platform/tween/tween_animation.h"

namespace plat {

enum class TweenDirection : uint8_t { Forward, Backward };

// What the player does when its time reaches an end.
enum class TweenArrival : uint8_t {
  Stop,      // disables itself, staying at that end
  Loop,      // goes on from the other end in the same direction
  PingPong,  // turns around
};

class TweenPlayer : public Component {
 public:
  float duration = 1.0f;
  TweenArrival arrival = TweenArrival::Stop;
  bool ignoreTimeScale = false;

  // Time reached 1 while playing forward; time reached 0 while playing backward.
  Signal<> onForwardArrival;
  Signal<> onBackArrival;

  void AddAnimation(TweenAnimation& animation) { animations_.emplace_back(&animation); }
  const std::vector<Ref<TweenAnimation>>& animations() const { return animations_; }

  float normalizedTime() const { return static_cast<float>(time_); }
  TweenDirection direction() const { return direction_; }
  bool IsPlaying() const { return enabled(); }

  // Forward from 0: every track sampled at 0, then playing.
  void RestartForward();
  // Backward: from 1 when it was not playing, else turning around where it is.
  void PlayBackward();
  // Not playing, time 0; the tracks keep what they show.
  void Stop();
  // Stores the time (clamped to [0, 1]) and samples it.
  void SetNormalizedTime(float t);
  // Renders every track at that time without storing it.
  void Sample(float t);

 protected:
  void Update() override;

 private:
  void Arrive(TweenDirection at);

  std::vector<Ref<TweenAnimation>> animations_;
  double time_ = 0;  // double, so many small frame steps add up without drifting off the ends
  TweenDirection direction_ = TweenDirection::Forward;
};

}  // namespace plat
