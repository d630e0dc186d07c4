#pragma once
// Where the engine's audio state becomes sound. After every World step the
// desktop loop hands the output the World: the sound-device output starts,
// stops, pauses and sets the volume of what each AudioSource plays; the null
// output (headless runs, machines without a sound device) plays nothing.
#include <memory>
#include <string>

namespace plat {
class World;
}

namespace plat::desktop {

struct AudioOptions {
  // The SDL audio driver; empty lets SDL choose. Tests use "disk" (writes the
  // mixed samples to the file SDL_DISKAUDIOFILE names) or "dummy".
  std::string driver;
  int frequency = 44100;
  int bufferFrames = 1024;  // about 23 ms at 44.1 kHz: the device's latency
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Brings the sound in line with the World's audio state of this frame.
  virtual void Follow(World& world) = 0;
  virtual bool audible() const = 0;
};

class NullAudioOutput final : public AudioOutput {
 public:
  void Follow(World&) override {}
  bool audible() const override { return false; }
};

// The mixer on the sound device; the null output, with one log line, when no
// device opens.
std::unique_ptr<AudioOutput> OpenAudioOutput(const AudioOptions& options = {});

}  // namespace plat::desktop
