#pragma once
// Holds the window's loop to the engine's target frame rate on the real clock
// and measures the real time each frame took, which then drives the World's
// scaled and unscaled time.
#include <chrono>
#include <memory>

namespace plat::desktop {

// The real clock, behind an interface so the pacing can be checked without waiting.
class PacingClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~PacingClock() = default;
  virtual TimePoint Now() const = 0;
  virtual void SleepUntil(TimePoint when) = 0;
};

class SteadyPacingClock final : public PacingClock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint when) override;
};

class FramePacer {
 public:
  // A target of 0 or less (the engine's "platform default") paces at this rate.
  static constexpr int kDefaultFrameRate = 60;
  // A frame that stalled longer (the window dragged, the process stopped)
  // advances the game by this much only, so it does not leap ahead.
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

  explicit FramePacer(std::unique_ptr<PacingClock> clock = std::make_unique<SteadyPacingClock>());

  // Waits until the next frame is due at `target_frame_rate` and returns the
  // real seconds since the previous frame began (0 for the first frame).
  double WaitForNextFrame(int target_frame_rate);

 private:
  std::unique_ptr<PacingClock> clock_;
  bool started_ = false;
  PacingClock::TimePoint last_start_{};
  PacingClock::TimePoint next_due_{};
};

}  // namespace plat::desktop
