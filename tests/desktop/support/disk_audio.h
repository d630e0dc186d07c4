#pragma once
// The sound output on SDL's file-writing driver, which needs no sound card:
// what the mixer sends to the device lands in a file, read back as levels
// over windows of time. The World steps at 60 frames a second of real time
// (the device plays in real time), so levels are compared over windows with
// margins, never sample by sample.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/mixer_output.h"
#include "platform/world/world.h"

namespace plat::desktop::testing {

class DiskAudio {
 public:
  DiskAudio();
  ~DiskAudio();

  // The options that put an output on the disk driver.
  static AudioOptions Options();
  // Opens the mixer on the disk driver; the clock starts here.
  std::unique_ptr<MixerOutput> Open();
  // For an output opened elsewhere: the clock starts now.
  void StartClock() { start_ = std::chrono::steady_clock::now(); }
  // Seconds of real time since Open.
  double Now() const;
  // Steps `world` in real time for `seconds`, following it with `output`
  // after each step; `each_frame` runs before every step.
  void Run(World& world, AudioOutput& output, double seconds, const std::function<void()>& each_frame = {});
  // Reads the file back; call right after the output is closed.
  void Read();
  // The root-mean-square level (0 to 1) between two times since Open.
  double Rms(double from, double to) const;

 private:
  std::filesystem::path file_;
  std::chrono::steady_clock::time_point start_;
  std::vector<float> mono_;  // the two channels averaged, -1 to 1
  double samples_per_second_ = 0;  // of real time
};

}  // namespace plat::desktop::testing
