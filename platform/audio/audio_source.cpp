/*
 * Keeps the playback state of one source: enabling adds it to the World's AudioSystem, whose frame
 * step drives Advance, and disabling removes it and resets playback. Play and Stop both rewind to
 * 0, while Pause keeps the position.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/world/world.h"

namespace plat {

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source (" + name() + ")");
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++play_serial_;  // wraps through unsigned arithmetic; only a change matters
}

void AudioSource::Pause() {
  // Together with Stop clearing both flags, this keeps the rule that a paused source is also a
  // playing one.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  one_shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source (" + name() + ")");
    return;
  }
  one_shots_.push_back({std::move(clip), volume_scale, 0, ++one_shot_serial_});
}

void AudioSource::Advance(float dt) {
  // A pause freezes the one-shots as well as the main clip.
  if (paused_) return;
  const float step = dt * pitch_;
  for (OneShot& s : one_shots_) s.time += step;
  // One-shots of unknown length stay in the list until Stop.
  std::erase_if(one_shots_, [](const OneShot& s) { return s.clip->length() > 0 && s.time >= s.clip->length(); });
  if (!playing_) return;
  time_ += step;
  const float length = clip_ ? clip_->length() : 0.0f;
  if (length <= 0 || time_ < length) return;
  // Keeps the overshoot: a 16 s loop that reaches 16.25 goes on from 0.25, so the loop does not
  // drift.
  if (loop_) time_ = Mathf::Repeat(time_, length);
  else Stop();
}

void AudioSource::OnEnable() {
  gameObject().world().System<AudioSystem>().sources.Add(*this);
  if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  gameObject().world().System<AudioSystem>().sources.Remove(*this);
  Stop();
}

}  // namespace plat
