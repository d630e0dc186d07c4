/*
 * Caches decoded sounds by clip name and pitch step. Get serves a cached entry or creates it:
 * recorded pitch goes to Decode, and another pitch is resampled from the recorded one, which is
 * cached on the way. Failures are stored as null entries, so the lookup answers them too.
 */
#include "platform/desktop/clip_bank.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_clips.h"
#include "platform/log/log.h"

namespace plat::desktop {
namespace {

constexpr int kPitchSteps = 100;  // pitches are kept to the nearest hundredth
constexpr int kMinPitchStep = 5;  // 0.05: slower than this is inaudible anyway
// Pitches above 4.0 play at 4.0.
constexpr int kMaxPitchStep = 400;

// The frames of `source` played `pitch` times faster, by linear interpolation.
std::vector<uint8_t> Resample(const DecodedSound& source, double pitch, int channels) {
  const size_t frames = source.size() / (static_cast<size_t>(channels) * sizeof(int16_t));
  // 1000 frames become 500 at pitch 2 and 2000 at pitch 0.5.
  const size_t out_frames = static_cast<size_t>(static_cast<double>(frames) / pitch);
  std::vector<int16_t> in(frames * static_cast<size_t>(channels));
  // Copied rather than cast, since the chunk's bytes are not declared as 16-bit samples.
  std::memcpy(in.data(), source.bytes(), in.size() * sizeof(int16_t));
  std::vector<int16_t> out(out_frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < out_frames; ++f) {
    const double at = static_cast<double>(f) * pitch;
    const size_t i = static_cast<size_t>(at);
    // The last frame has no successor and is blended with itself.
    const size_t j = i + 1 < frames ? i + 1 : i;
    // At pitch 1.5, output frame 1 lies at 1.5, halfway between input frames 1 and 2. A blend of
    // two samples lies between them, so it fits 16 bits.
    const double t = at - static_cast<double>(i);
    for (int c = 0; c < channels; ++c) {
      const double a = in[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      const double b = in[j * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  std::vector<uint8_t> bytes(out.size() * sizeof(int16_t));
  std::memcpy(bytes.data(), out.data(), bytes.size());
  return bytes;
}

}  // namespace

const DecodedSound* ClipBank::Get(const AudioClip& clip, float pitch) {
  const float clamped = std::isfinite(pitch) ? pitch : 1.0f;
  // 1.234 becomes step 123, and pitch 0 becomes step 5.
  const int step = std::clamp(static_cast<int>(std::lround(clamped * kPitchSteps)), kMinPitchStep, kMaxPitchStep);
  const auto key = std::make_pair(clip.Name(), step);
  if (const auto it = sounds_.find(key); it != sounds_.end()) return it->second.get();
  if (step == kPitchSteps) return Decode(clip);

  // Recurses only one level, because pitch 1 ends in the lookup or in Decode.
  const DecodedSound* original = Get(clip, 1.0f);
  // Creates the null entry before resampling, so a failure below is remembered.
  std::unique_ptr<DecodedSound>& entry = sounds_[key];
  if (original) {
    std::vector<uint8_t> bytes = Resample(*original, static_cast<double>(step) / kPitchSteps, format_.channels);
    if (!bytes.empty()) {
      // The chunk points at these bytes without copying them. Moving the vector keeps its buffer
      // in place, so the pointer stays valid while the DecodedSound owns both.
      Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
      if (chunk) entry = std::make_unique<DecodedSound>(chunk, std::move(bytes));
    }
  }
  return entry.get();
}

const DecodedSound* ClipBank::Decode(const AudioClip& clip) {
  // The entry exists as null before the first early return, which stops later calls from trying
  // the file again.
  std::unique_ptr<DecodedSound>& entry = sounds_[{clip.Name(), kPitchSteps}];
  const std::filesystem::path file = AudioClips::FileOf(clip);
  if (file.empty()) {
    Log::Warning("Audio: the clip \"" + clip.Name() + "\" names no file; it plays silence");
    return nullptr;
  }
  // SDL_mixer converts to the opened device's format here, so the device must be open first.
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk || chunk->alen == 0) {
    Log::Warning("Audio: cannot decode " + file.string() + " (" + (chunk ? "no samples" : Mix_GetError()) +
                 "); the clip plays silence");
    if (chunk) Mix_FreeChunk(chunk);
    return nullptr;
  }
  entry = std::make_unique<DecodedSound>(chunk);
  return entry.get();
}

}  // namespace plat::desktop
