/*
 * Turns play, tick and stop calls into sound, particles, vibration and scale changes. Targets are
 * looked up through a Ref on each call, and a step whose target is gone does nothing. The scale
 * punch also keeps state between calls: Play saves the rest scale, and the last Tick or Stop
 * restores it.
 */
#include "platform/fx/feedback_steps.h"

#include <cmath>

namespace plat {

void SoundStep::Play(Vec3, float intensity) {
  AudioSource* source = source_.Get();
  if (!source) return;
  if (clip_) source->PlayOneShot(clip_, intensity);
  else source->Play();
}

void ParticlesStep::Play(Vec3 position, float) {
  ParticleSystem* system = system_.Get();
  if (!system) return;
  if (move_to_position_) system->transform().SetPosition(position);
  system->Play();
}

void ParticlesStep::Stop() {
  if (ParticleSystem* system = system_.Get()) system->Stop();
}

void HapticStep::Play(Vec3, float) { Haptics::Vibrate(type_); }

void ScalePunchStep::Play(Vec3, float intensity) {
  Transform* target = target_.Get();
  if (!target) return;
  // A punch replayed mid-swell keeps the true rest scale.
  if (!running_) rest_ = target->localScale();
  intensity_ = intensity;
  running_ = true;
}

void ScalePunchStep::Tick(float elapsed) {
  Transform* target = target_.Get();
  if (!target || !running_) return;
  const float t = duration_ > 0 ? std::fmin(elapsed / duration_, 1.0f) : 1.0f;
  // With amplitude 0.2 and intensity 1, the scale peaks at 1.2 times rest when t is 0.5.
  target->SetLocalScale(rest_ * (1.0f + amplitude_ * intensity_ * std::sin(kPi * t)));
  if (t >= 1.0f) {
    // The sine of a rounded pi is not exactly zero, so the rest scale is written back.
    target->SetLocalScale(rest_);
    running_ = false;
  }
}

void ScalePunchStep::Stop() {
  if (Transform* target = target_.Get(); target && running_) target->SetLocalScale(rest_);
  running_ = false;
}

}  // namespace plat
