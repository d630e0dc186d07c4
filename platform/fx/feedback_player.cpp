/*
 * Runs delayed steps against one clock. Playing resets the clock and the per-step flags and
 * advances at once; each Update then adds frame time and advances again. Advancing starts and
 * ticks the due steps and ends the run when the clock reaches the longest active one.
 */
#include "platform/fx/feedback_player.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

// Steps overlap, so the longest counts, not the sum: 0.1 + 0.5 and 0.3 + 0.2 give 0.6.
float FeedbackPlayer::TotalDuration() const {
  float total = 0;
  for (const Slot& s : steps_)
    if (s.step->active()) total = std::max(total, s.step->delay() + s.step->Duration());
  return total;
}

void FeedbackPlayer::PlayFeedbacks() { PlayFeedbacks(transform().position(), 1.0f); }

void FeedbackPlayer::PlayFeedbacks(Vec3 position, float intensity) {
  if (!IsActiveAndEnabled()) return;
  position_ = position;
  intensity_ = intensity;
  elapsed_ = 0;
  playing_ = true;
  for (Slot& s : steps_) s.started = s.finished = false;
  Advance();
}

void FeedbackPlayer::StopFeedbacks() {
  if (!playing_) return;
  playing_ = false;
  for (Slot& s : steps_)
    if (s.started && !s.finished) {
      s.finished = true;
      s.step->Stop();
    }
}

bool FeedbackPlayer::Advance() {
  Ref<FeedbackPlayer> self(this);
  // Index loop: a custom step may add steps to this player.
  for (size_t i = 0; i < steps_.size(); ++i) {
    // The step is owned on the heap, so this reference survives a reallocation of steps_; slots
    // are indexed afresh for the same reason.
    FeedbackStep& step = *steps_[i].step;
    if (!step.active() || steps_[i].finished || elapsed_ < step.delay()) continue;
    if (!steps_[i].started) {
      steps_[i].started = true;
      step.Play(position_, intensity_);
      if (!self) return false;
      if (!playing_) return true;  // the step stopped or restarted the player
    }
    // Clamped so a late frame still ends exactly at Duration(). A zero-length step gets no tick
    // and finishes right after Play.
    const float run = std::min(elapsed_ - step.delay(), step.Duration());
    if (step.Duration() > 0) step.Tick(run);
    if (!self) return false;
    if (run >= step.Duration()) steps_[i].finished = true;
  }
  if (playing_ && elapsed_ >= TotalDuration()) {
    // Cleared before the listeners run, so one that plays again is not overwritten.
    playing_ = false;
    on_complete_.Invoke();
    return static_cast<bool>(self);
  }
  return true;
}

void FeedbackPlayer::Update() {
  if (!playing_) return;
  const TimeState& time = gameObject().world().time();
  elapsed_ += unscaled_ ? time.unscaled_delta_time : time.delta_time;
  Advance();
}

void FeedbackPlayer::OnDisable() { StopFeedbacks(); }

}  // namespace plat
