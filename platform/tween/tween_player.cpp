#include "platform/tween/tween_player.h"

#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace plat {

void TweenPlayer::RestartForward() {
  direction_ = TweenDirection::Forward;
  time_ = 0;
  Sample(0);
  SetEnabled(true);
}

void TweenPlayer::PlayBackward() {
  direction_ = TweenDirection::Backward;
  if (!enabled()) {
    time_ = 1;
    SetEnabled(true);
  }
}

void TweenPlayer::Stop() {
  SetEnabled(false);
  time_ = 0;
}

void TweenPlayer::SetNormalizedTime(float t) {
  time_ = t > 0 ? Mathf::Clamp01(t) : 0.0f;  // also turns NaN into 0
  Sample(static_cast<float>(time_));
}

void TweenPlayer::Sample(float t) {
  // Index loop: a track may add tracks to this player while it renders.
  for (size_t i = 0; i < animations_.size(); ++i)
    if (TweenAnimation* animation = animations_[i].Get()) animation->Interpolate(animation->EasedFactor(t));
}

void TweenPlayer::Update() {
  // Within this of an end counts as there: a last step short by rounding must not cost a frame.
  constexpr double kArrival = 1e-6;
  const double dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Without a duration the player is at its end on its first frame.
  const double step = duration > 0 ? dt / duration : 1.0;
  if (direction_ == TweenDirection::Forward) {
    time_ += step;
    if (time_ < 1 - kArrival) return Sample(static_cast<float>(time_));
    time_ = 1;
  } else {
    time_ -= step;
    if (time_ > kArrival) return Sample(static_cast<float>(time_));
    time_ = 0;
  }
  Sample(static_cast<float>(time_));
  Arrive(direction_);
}

void TweenPlayer::Arrive(TweenDirection at) {
  // The player settles first, so an arrival handler may play it again at once.
  switch (arrival) {
    case TweenArrival::Stop: SetEnabled(false); break;
    case TweenArrival::Loop: time_ = at == TweenDirection::Forward ? 0.0 : 1.0; break;
    case TweenArrival::PingPong:
      direction_ = at == TweenDirection::Forward ? TweenDirection::Backward : TweenDirection::Forward;
      break;
  }
  (at == TweenDirection::Forward ? onForwardArrival : onBackArrival).Raise();
}

}  // namespace plat
