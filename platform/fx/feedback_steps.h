#pragma once
// The feedback steps the engine provides.
#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/feedback_step.h"
#include "platform/fx/haptics.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/transform.h"

namespace plat {

// Calls game code; the custom step that scene data binds.
class CallbackStep final : public FeedbackStep {
 public:
  explicit CallbackStep(std::function<void(Vec3 position, float intensity)> callback)
      : callback_(std::move(callback)) {}
  explicit CallbackStep(std::function<void()> callback)
      : callback_([c = std::move(callback)](Vec3, float) {
          if (c) c();
        }) {}
  void Play(Vec3 position, float intensity) override {
    if (callback_) callback_(position, intensity);
  }

 private:
  std::function<void(Vec3, float)> callback_;
};

// Plays the source, or `clip` over it at the intensity as volume scale.
class SoundStep final : public FeedbackStep {
 public:
  explicit SoundStep(AudioSource* source, std::shared_ptr<const AudioClip> clip = nullptr)
      : source_(source), clip_(std::move(clip)) {}
  void Play(Vec3 position, float intensity) override;

 private:
  Ref<AudioSource> source_;
  std::shared_ptr<const AudioClip> clip_;
};

// Plays a particle system, first moved to the played position when asked.
class ParticlesStep final : public FeedbackStep {
 public:
  explicit ParticlesStep(ParticleSystem* system, bool move_to_position = false)
      : system_(system), move_to_position_(move_to_position) {}
  void Play(Vec3 position, float intensity) override;
  void Stop() override;

 private:
  Ref<ParticleSystem> system_;
  bool move_to_position_;
};

// A vibration (nothing while the global haptics switch is off).
class HapticStep final : public FeedbackStep {
 public:
  explicit HapticStep(HapticType type = HapticType::MediumImpact) : type_(type) {}
  void Play(Vec3 position, float intensity) override;

 private:
  HapticType type_;
};

// Swells the target's local scale by `amplitude` x intensity and back, over
// the duration, on a half sine.
class ScalePunchStep final : public FeedbackStep {
 public:
  ScalePunchStep(Transform* target, float duration, float amplitude)
      : target_(target), duration_(duration > 0 ? duration : 0.0f), amplitude_(amplitude) {}
  float Duration() const override { return duration_; }
  void Play(Vec3 position, float intensity) override;
  void Tick(float elapsed) override;
  void Stop() override;

 private:
  Ref<Transform> target_;
  float duration_;
  float amplitude_;
  float intensity_ = 1;
  Vec3 rest_{1, 1, 1};
  bool running_ = false;
};

}  // namespace plat
