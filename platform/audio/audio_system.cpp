/*
 * Moves the registered sources forward once per frame by the unscaled delta, so a changed time
 * scale does not alter playback. The AudioListener functions read and write the same AudioSystem
 * of the current World, and its pause flag holds every position where it is.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"
#include "platform/world/world.h"

namespace plat {

AudioSystem& AudioSystem::Current() { return World::Current().System<AudioSystem>(); }

void AudioSystem::AfterUpdate() {
  if (listenerPaused) return;
  const float dt = World::Current().time().unscaled_delta_time;
  sources.ForEach([dt](AudioSource& s) { s.Advance(dt); });
}

float AudioListener::volume() { return AudioSystem::Current().listenerVolume; }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().listenerVolume = Mathf::Clamp01(volume); }
bool AudioListener::pause() { return AudioSystem::Current().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().listenerPaused = paused; }

}  // namespace plat
