#pragma once
// The sound-device output on SDL2_mixer. Each AudioSource's clip and each of
// its one-shots is a voice on a mixer channel of its own; every frame the
// voices follow the sources: a new Play() or one-shot starts one, Stop, a
// finished clip or a dead source ends it, pause and the listener's pause
// pause it, and volume x listener volume (0 while muted) sets its level.
// SDL mixes on its audio thread; the main thread only moves voices.
//
// Pitch is applied when a voice starts (the clip is resampled once per
// pitch); a pitch change on a playing source is heard from its next Play().
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/clip_bank.h"

namespace plat {
class AudioClip;
class AudioSource;
}  // namespace plat

namespace plat::desktop {

class MixerOutput final : public AudioOutput {
 public:
  // Sounds playing at once; later ones are dropped while all are busy.
  static constexpr int kChannels = 64;

  // Opens the device; nullptr (logged) when it cannot. One at a time.
  static std::unique_ptr<MixerOutput> Open(const AudioOptions& options);
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  void Follow(World& world) override;
  bool audible() const override { return true; }

  // Voices on a channel now (tests, benchmarks).
  int playingVoices() const;

 private:
  struct Voice {
    int32_t source = 0;    // the source's instance id
    uint32_t serial = 0;   // its play serial, or the one-shot's serial
    bool oneShot = false;
    const AudioClip* clip = nullptr;  // compared only, never followed
    const DecodedSound* sound = nullptr;  // nullptr: a silent voice
    int channel = -1;      // -1: not (or no longer) on a channel
    std::unique_ptr<Mix_Chunk> tail;  // the rest of the clip, when started mid-way
    float pitch = 1;
    bool loop = false;
    bool loopAfterTail = false;
    bool paused = false;
    int volume = -1;
    float remaining = 0;   // clip seconds left when last seen
    bool seen = false;     // followed this frame
  };

  explicit MixerOutput(DeviceFormat format);
  Voice* Find(int32_t source, uint32_t serial, bool one_shot);
  // Starts, restarts or updates the voice of one clip a source plays.
  void FollowVoice(const AudioSource& source, uint32_t serial, bool one_shot, const AudioClip& clip, float time,
                   bool loop, float level, bool paused);
  // Puts the voice on a free channel from `offset` clip seconds on.
  void Start(Voice& voice, float level, bool paused, float offset);
  void Release(Voice& voice);
  void Apply(Voice& voice, float volume, bool paused);
  void Reap();

  ClipBank bank_;
  std::vector<Voice> voices_;
  std::vector<int> free_channels_;
  bool warned_busy_ = false;
};

}  // namespace plat::desktop
