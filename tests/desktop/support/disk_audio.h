#pragma once
// The sound output on SDL's file-writing driver, which needs no sound card:
// what the mixer sends to the device lands in a file, read back as levels
// over windows of time. Time is the device's own: the sound mixed so far,
// which is where the file is. The World steps at 60 frames a second of that
// time, waiting for the device when ahead of it and catching up when behind
// (a busy machine runs either late), so levels are compared over windows
// with margins, never sample by sample.
#include <atomic>
#include <cstdint>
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
  // Opens the mixer on the disk driver. The clock counts every sound frame
  // an output on the disk driver mixes while this lives, from its opening.
  std::unique_ptr<MixerOutput> Open();
  // Seconds of sound mixed since the device opened.
  double Now() const;
  // Steps `world` for `seconds` of the device's time, following it with
  // `output` after each step; `each_frame` runs before every step.
  void Run(World& world, AudioOutput& output, double seconds, const std::function<void()>& each_frame = {});
  // Reads the file back; call right after the output is closed.
  void Read();
  // The root-mean-square level (0 to 1) between two times since the device opened.
  double Rms(double from, double to) const;

 private:
  static void CountMixed(void* self, uint8_t* stream, int bytes);

  std::filesystem::path file_;
  std::atomic<uint64_t> mixed_bytes_{0};
  std::vector<float> mono_;  // the two channels averaged, -1 to 1
};

}  // namespace plat::desktop::testing
