#pragma once
// A sound player on an object. Headless it keeps the state a backend would
// play from: clip, volume, loop, playing or paused, and the play position,
// which advances in the frame loop on real (unscaled) time. A source that is
// not active and enabled cannot start playing; disabling one stops it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace plat {

struct OneShot {
  std::shared_ptr<const AudioClip> clip;
  float volumeScale = 1;
  float time = 0;  // seconds played
  uint32_t serial = 0;  // tells one-shots of a source apart (a backend follows each)
};

class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

  // 0 to 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch > 0 ? pitch : 0.0f; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }

  // From the start; logs a warning and does nothing on a disabled source.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Plays `clip` over whatever the source is playing, without changing it.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume_scale = 1);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds > 0 ? seconds : 0.0f; }
  const std::vector<OneShot>& oneShots() const { return one_shots_; }
  // Counts the calls of Play(): a backend restarts its sound when it moves on.
  uint32_t playSerial() const { return play_serial_; }

  // One frame of playback of `dt` real seconds (the frame loop calls it).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  uint32_t play_serial_ = 0;
  uint32_t one_shot_serial_ = 0;
  std::vector<OneShot> one_shots_;
};

}  // namespace plat
