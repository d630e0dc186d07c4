#pragma once
// Emits and simulates particles in the frame loop (after Update, routines
// and delayed calls). Every random start value is drawn from plat::Random, so
// a seed replays an effect exactly. The desktop backend draws particles();
// effects read them with GetParticles and write them back with SetParticles.
//
// Playing runs the emission for main().duration seconds (again and again
// when it loops); stopping ends the emission and lets live particles finish,
// or clears them too. A non-looping system stops by itself once its emission
// is over and its last particle has died.
#include <span>
#include <vector>

#include "platform/fx/particle.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

// A start value: constant, or drawn uniformly between two bounds.
struct ParticleValue {
  float min = 0;
  float max = 0;
  ParticleValue(float constant = 0) : min(constant), max(constant) {}  // NOLINT: a constant reads as itself
  ParticleValue(float lo, float hi) : min(lo), max(hi) {}
  float Draw() const;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Sphere, Circle, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  ParticleBurst() = default;
  ParticleBurst(float time_, int count_, int cycles_ = 1, float interval_ = 0.01f)
      : time(time_), count(count_), cycles(cycles_), interval(interval_) {}
  float time = 0;  // seconds into each emission cycle
  int count = 1;
  int cycles = 1;
  float interval = 0.01f;
};

class ParticleSystem final : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    ParticleValue startLifetime{5};
    ParticleValue startSpeed{5};
    ParticleValue startSize{1};
    ParticleValue startRotation{0};  // degrees
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool playOnAwake = true;  // plays each time the system is enabled
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  // Where particles start and which way they fly. Circle and Cone lie in the
  // local XY plane; a cone opens along +Z by `angle` degrees. Without a shape
  // particles start at the origin and fly along +Z.
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;
    Vec3 boxSize{1, 1, 1};
  };

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  const EmissionModule& emission() const { return emission_; }
  ShapeModule& shape() { return shape_; }
  const ShapeModule& shape() const { return shape_; }

  // With children, the same is done to every particle system below this one
  // (inactive ones included).
  void Play(bool with_children = true);
  void Stop(bool with_children = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool with_children = true);
  void Clear(bool with_children = true);
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current emission cycle.
  float time() const { return cycle_time_; }

  const std::vector<Particle>& particles() const { return particles_; }
  // Copies up to out.size() live particles; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Resizes `out` to the live count and copies them all.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `count` of `in`.
  void SetParticles(std::span<const Particle> in, int count);

  // One simulation step of `dt` seconds (the frame loop calls it).
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename Fn>
  void ForSelfAndChildren(bool with_children, Fn&& fn);
  void PlaySelf();
  void Age(float dt);
  void RunEmission(float dt);
  void EmitOne();

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float delay_left_ = 0;
  float cycle_time_ = 0;
  float rate_carry_ = 0;  // fraction of a particle owed by the rate
  uint32_t next_seed_ = 1;
};

}  // namespace plat
