#include "desktop/support/disk_audio.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace plat::desktop::testing {
namespace {

constexpr int kFrequency = 44100;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

DiskAudio::DiskAudio()
    : file_(std::filesystem::temp_directory_path() / ("tazzle_disk_audio_" + std::to_string(::getpid()) + ".raw")) {
  ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

DiskAudio::~DiskAudio() {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

AudioOptions DiskAudio::Options() {
  AudioOptions options;
  options.driver = "disk";
  options.frequency = kFrequency;
  options.bufferFrames = 512;
  return options;
}

std::unique_ptr<MixerOutput> DiskAudio::Open() {
  std::unique_ptr<MixerOutput> output = MixerOutput::Open(Options());
  StartClock();
  return output;
}

double DiskAudio::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void DiskAudio::Run(World& world, AudioOutput& output, double seconds, const std::function<void()>& each_frame) {
  const double end = Now() + seconds;
  double next = Now();
  while (next < end) {
    if (each_frame) each_frame();
    world.Step(static_cast<float>(kFrameSeconds));
    output.Follow(world);
    next += kFrameSeconds;
    const double wait = next - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

void DiskAudio::Read() {
  const double closed = Now();
  std::ifstream in(file_, std::ios::binary);
  int16_t pair[2];
  while (in.read(reinterpret_cast<char*>(pair), sizeof pair))
    mono_.push_back((static_cast<float>(pair[0]) + static_cast<float>(pair[1])) / 65536.0f);
  // The driver paces itself in whole milliseconds per buffer, so its samples
  // run a little off real time: spread them over the time the device was open.
  samples_per_second_ = closed > 0 ? static_cast<double>(mono_.size()) / closed : kFrequency;
}

double DiskAudio::Rms(double from, double to) const {
  const auto index = [this](double t) {
    const double i = std::clamp(t * samples_per_second_, 0.0, static_cast<double>(mono_.size()));
    return static_cast<size_t>(i);
  };
  const size_t begin = index(from), end = index(to);
  if (end <= begin) return 0;
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += static_cast<double>(mono_[i]) * mono_[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

}  // namespace plat::desktop::testing
