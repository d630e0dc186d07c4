#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace plat::desktop {

void SteadyPacingClock::SleepUntil(TimePoint when) { std::this_thread::sleep_until(when); }

FramePacer::FramePacer(std::unique_ptr<PacingClock> clock) : clock_(std::move(clock)) {}

double FramePacer::WaitForNextFrame(int target_frame_rate) {
  using Duration = PacingClock::TimePoint::duration;
  const int rate = target_frame_rate > 0 ? target_frame_rate : kDefaultFrameRate;
  const auto period = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / rate));
  if (!started_) {
    started_ = true;
    last_start_ = clock_->Now();
    next_due_ = last_start_ + period;
    return 0;
  }
  if (clock_->Now() < next_due_) clock_->SleepUntil(next_due_);
  const auto now = clock_->Now();
  // Due times step by whole periods so the rate holds on average; a loop that
  // fell more than a period behind starts counting again from now.
  next_due_ = now - next_due_ > period ? now + period : next_due_ + period;
  const double elapsed = std::chrono::duration<double>(now - last_start_).count();
  last_start_ = now;
  return std::clamp(elapsed, 0.0, kMaxFrameSeconds);
}

}  // namespace plat::desktop
