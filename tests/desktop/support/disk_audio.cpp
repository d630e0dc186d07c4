/*
 * Lets tests measure the sound the mixer really produced, by sending it to a raw file through
 * SDL's disk driver. The mixer reports each mixed buffer to a byte count, which serves as the
 * clock that Run paces the world by. Create the object before opening the output, then Run, then
 * Read the file, and only then ask for Rms.
 */
#include "desktop/support/disk_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace plat::desktop::testing {
namespace {

constexpr int kFrequency = 44100;
// Two channels of two bytes make 4 bytes a frame, so one second is 176400 bytes.
constexpr double kFrameBytes = 2 * sizeof(int16_t);  // the mixer's 16-bit stereo
constexpr double kFrameSeconds = 1.0 / 60.0;
// The device mixes a buffer every few milliseconds; one silent this long has stopped.
constexpr auto kDeviceStalled = std::chrono::seconds(10);

}  // namespace

DiskAudio::DiskAudio()
    : file_(std::filesystem::temp_directory_path() / ("tazzle_disk_audio_" + std::to_string(::getpid()) + ".raw")) {
  ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  // Set before any device opens, so the count starts with the file.
  Mix_SetPostMix(&DiskAudio::CountMixed, this);
}

DiskAudio::~DiskAudio() {
  // The callback holds a pointer to this object, so it is taken off before the object goes.
  Mix_SetPostMix(nullptr, nullptr);
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

// Called while the device mixes, outside the test's own loop.
void DiskAudio::CountMixed(void* self, uint8_t*, int bytes) {
  static_cast<DiskAudio*>(self)->mixed_bytes_ += static_cast<uint64_t>(std::max(bytes, 0));
}

AudioOptions DiskAudio::Options() {
  AudioOptions options;
  options.driver = "disk";
  options.frequency = kFrequency;
  options.bufferFrames = 512;
  return options;
}

std::unique_ptr<MixerOutput> DiskAudio::Open() { return MixerOutput::Open(Options()); }

// For example, 88200 bytes are 22050 frames, or 0.5 seconds.
double DiskAudio::Now() const { return static_cast<double>(mixed_bytes_.load()) / kFrameBytes / kFrequency; }

void DiskAudio::Run(World& world, AudioOutput& output, double seconds, const std::function<void()>& each_frame) {
  const double end = Now() + seconds;
  double next = Now();
  while (next < end) {
    if (each_frame) each_frame();
    world.Step(static_cast<float>(kFrameSeconds));
    output.Follow(world);
    next += kFrameSeconds;
    const auto stalled = std::chrono::steady_clock::now() + kDeviceStalled;
    // The world waits here until the device has mixed this frame's share, so game time and sound
    // time stay together.
    while (Now() < next) {
      ASSERT_LT(std::chrono::steady_clock::now(), stalled) << "the sound device stopped mixing";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// Averages left and right into -1..1: 16384 on both sides gives 0.5. Samples are appended, so a
// second call would add the file again.
void DiskAudio::Read() {
  std::ifstream in(file_, std::ios::binary);
  int16_t pair[2];
  while (in.read(reinterpret_cast<char*>(pair), sizeof pair))
    mono_.push_back((static_cast<float>(pair[0]) + static_cast<float>(pair[1])) / 65536.0f);
}

double DiskAudio::Rms(double from, double to) const {
  const auto index = [this](double t) {
    return static_cast<size_t>(std::clamp(t * kFrequency, 0.0, static_cast<double>(mono_.size())));
  };
  const size_t begin = index(from), end = index(to);
  // An empty range counts as silence, which also avoids dividing by zero.
  if (end <= begin) return 0;
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += static_cast<double>(mono_[i]) * mono_[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

}  // namespace plat::desktop::testing
