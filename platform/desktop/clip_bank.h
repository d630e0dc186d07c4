#pragma once
// The decoded samples of the clips a sound device plays, by clip name and
// pitch, decoded on first use in the device's format. A clip whose file is
// missing or damaged logs one line and stays silent: Get returns nullptr for
// it from then on, without trying again.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace plat::desktop {

// The device's sample format: interleaved signed 16-bit frames.
struct DeviceFormat {
  int frequency = 44100;
  int channels = 2;
  int FrameBytes() const { return channels * static_cast<int>(sizeof(int16_t)); }
};

// One clip's samples ready to play; frees what it holds.
class DecodedSound {
 public:
  explicit DecodedSound(Mix_Chunk* chunk, std::vector<uint8_t> owned = {}) : chunk_(chunk), owned_(std::move(owned)) {}
  ~DecodedSound() { Mix_FreeChunk(chunk_); }
  DecodedSound(const DecodedSound&) = delete;
  DecodedSound& operator=(const DecodedSound&) = delete;

  Mix_Chunk* chunk() const { return chunk_; }
  const uint8_t* bytes() const { return chunk_->abuf; }
  uint32_t size() const { return chunk_->alen; }

 private:
  Mix_Chunk* chunk_;
  std::vector<uint8_t> owned_;  // the samples, when the chunk only points at them
};

class ClipBank {
 public:
  explicit ClipBank(DeviceFormat format) : format_(format) {}

  // `clip` played at `pitch` (1 = as recorded; other pitches are resampled,
  // to the nearest hundredth), or nullptr: silence.
  const DecodedSound* Get(const AudioClip& clip, float pitch);
  const DeviceFormat& format() const { return format_; }
  // Frees every sound; nothing may be playing them.
  void Clear() { sounds_.clear(); }

 private:
  const DecodedSound* Decode(const AudioClip& clip);

  DeviceFormat format_;
  // Keyed by name and pitch in hundredths; a null entry is a clip that failed.
  std::map<std::pair<std::string, int>, std::unique_ptr<DecodedSound>> sounds_;
};

}  // namespace plat::desktop
