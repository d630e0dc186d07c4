#include "platform/desktop/mixer_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat::desktop {
namespace {

// A voice starts at the top unless the source is further into its clip than
// this (a source that was already playing when the device opened, or a clip
// swapped mid-play): then it starts from where the source is.
constexpr float kSyncSlack = 0.1f;
// A voice the engine has just finished with may ring out this long: the
// engine's and the device's clocks differ by a frame or so.
constexpr float kRingOut = 0.15f;

bool g_open = false;  // SDL_mixer is one global device

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(const AudioOptions& options) {
  if (std::unique_ptr<MixerOutput> mixer = MixerOutput::Open(options)) return mixer;
  return std::make_unique<NullAudioOutput>();
}

std::unique_ptr<MixerOutput> MixerOutput::Open(const AudioOptions& options) {
  if (g_open) {
    Log::Warning("Audio: a sound device is open already; this output plays silently");
    return nullptr;
  }
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silently");
    return nullptr;
  }
  const DeviceFormat format{options.frequency, 2};
  if (Mix_OpenAudioDevice(format.frequency, AUDIO_S16SYS, format.channels, options.bufferFrames, nullptr, 0) != 0) {
    Log::Warning(std::string("Audio: the sound device does not open (") + Mix_GetError() +
                 "); the game plays silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warning(std::string("Audio: no OGG Vorbis decoder (") + Mix_GetError() + "); OGG clips are silent");
  Mix_AllocateChannels(kChannels);
  g_open = true;
  return std::unique_ptr<MixerOutput>(new MixerOutput(format));
}

MixerOutput::MixerOutput(DeviceFormat format) : bank_(format) {
  for (int channel = kChannels - 1; channel >= 0; --channel) free_channels_.push_back(channel);
}

MixerOutput::~MixerOutput() {
  for (Voice& voice : voices_) Release(voice);
  voices_.clear();
  Mix_HaltChannel(-1);
  bank_.Clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

int MixerOutput::playingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.channel >= 0; }));
}

MixerOutput::Voice* MixerOutput::Find(int32_t source, uint32_t serial, bool one_shot) {
  for (Voice& voice : voices_)
    if (voice.source == source && voice.serial == serial && voice.oneShot == one_shot) return &voice;
  return nullptr;
}

void MixerOutput::Start(Voice& voice, float level, bool paused, float offset) {
  if (!voice.sound) return;
  if (free_channels_.empty()) {
    if (!warned_busy_) Log::Warning("Audio: more than 64 sounds at once; the newest are dropped");
    warned_busy_ = true;
    return;
  }
  const uint32_t frame = static_cast<uint32_t>(bank_.format().FrameBytes());
  uint32_t skip = 0;
  if (offset > kSyncSlack) {
    const double frames = std::floor(static_cast<double>(offset) / voice.pitch * bank_.format().frequency);
    const double bytes = frames * frame;
    if (bytes >= voice.sound->size()) return;  // the source is past the end of what is heard
    skip = static_cast<uint32_t>(bytes);
  }
  Mix_Chunk* chunk = voice.sound->chunk();
  int loops = voice.loop ? -1 : 0;
  if (skip > 0) {
    voice.tail = std::make_unique<Mix_Chunk>(
        Mix_Chunk{0, voice.sound->chunk()->abuf + skip, voice.sound->size() - skip, MIX_MAX_VOLUME});
    chunk = voice.tail.get();
    voice.loopAfterTail = voice.loop;
    loops = 0;
  }
  const int channel = free_channels_.back();
  voice.volume = std::clamp(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
  Mix_Volume(channel, voice.volume);
  if (Mix_PlayChannel(channel, chunk, loops) < 0) {
    voice.tail.reset();
    return;
  }
  free_channels_.pop_back();
  voice.channel = channel;
  voice.paused = false;
  if (paused) {
    Mix_Pause(channel);
    voice.paused = true;
  }
}

void MixerOutput::Release(Voice& voice) {
  if (voice.channel >= 0) {
    Mix_HaltChannel(voice.channel);
    free_channels_.push_back(voice.channel);
  }
  voice.channel = -1;
  voice.tail.reset();
  voice.loopAfterTail = false;
}

void MixerOutput::Apply(Voice& voice, float level, bool paused) {
  if (voice.channel < 0) return;
  const int volume = std::clamp(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
  if (volume != voice.volume) Mix_Volume(voice.channel, volume);
  voice.volume = volume;
  if (paused != voice.paused) paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
  voice.paused = paused;
}

void MixerOutput::Reap() {
  for (Voice& voice : voices_) {
    if (voice.channel < 0 || Mix_Playing(voice.channel)) continue;
    if (voice.loopAfterTail) {
      // A loop that started mid-way goes on from the top of its clip.
      voice.tail.reset();
      voice.loopAfterTail = false;
      if (Mix_PlayChannel(voice.channel, voice.sound->chunk(), -1) >= 0) continue;
    }
    free_channels_.push_back(voice.channel);
    voice.channel = -1;
    voice.tail.reset();
  }
}

void MixerOutput::FollowVoice(const AudioSource& source, uint32_t serial, bool one_shot, const AudioClip& clip,
                              float time, bool loop, float level, bool paused) {
  Voice* voice = Find(source.GetInstanceID(), serial, one_shot);
  if (voice && voice->clip != &clip) {
    Release(*voice);  // the clip was swapped under a playing source
    voice->clip = nullptr;
  }
  if (!voice) {
    voice = &voices_.emplace_back();
    voice->source = source.GetInstanceID();
    voice->serial = serial;
    voice->oneShot = one_shot;
  }
  voice->seen = true;
  voice->loop = loop;
  voice->remaining = clip.length() > 0 ? clip.length() - time : std::numeric_limits<float>::infinity();
  if (voice->clip != &clip) {
    voice->clip = &clip;
    voice->pitch = source.pitch() > 0 ? source.pitch() : 1.0f;
    voice->sound = bank_.Get(clip, voice->pitch);
    Start(*voice, level, paused, time);
    return;
  }
  // A looping source whose voice ran out (dropped while every channel was
  // busy, or its loop switched on mid-play) comes back where the source is.
  if (voice->channel < 0 && loop && !one_shot) Start(*voice, level, paused, time);
  Apply(*voice, level, paused);
}

void MixerOutput::Follow(World& world) {
  Reap();
  for (Voice& voice : voices_) voice.seen = false;
  AudioSystem& audio = world.System<AudioSystem>();
  const float listener = audio.listenerVolume;
  const bool all_paused = audio.listenerPaused;
  audio.sources.ForEach([&](AudioSource& source) {
    const float level = source.mute() ? 0.0f : source.volume() * listener;
    const bool paused = all_paused || source.isPaused();
    if ((source.isPlaying() || source.isPaused()) && source.clip())
      FollowVoice(source, source.playSerial(), false, *source.clip(), source.time(), source.loop(), level, paused);
    for (const OneShot& shot : source.oneShots())
      FollowVoice(source, shot.serial, true, *shot.clip, shot.time, false, level * shot.volumeScale, paused);
  });
  // What the engine no longer plays stops, except the last moments of a
  // clip that has just ended on the engine's clock.
  for (Voice& voice : voices_) {
    if (voice.seen) continue;
    if (voice.channel >= 0 && !voice.loop && voice.remaining < kRingOut) continue;
    Release(voice);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.seen && v.channel < 0; });
}

}  // namespace plat::desktop
