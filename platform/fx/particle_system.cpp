/*
 * Steps every enabled particle system once per frame after Update, on scaled or unscaled time. A
 * step moves and ages the live particles first and emits afterwards, so particles emitted by a
 * step are first aged in the next one. Play, Stop and Pause mostly set flags that the next step
 * acts on. Start values come from the shared random source, so the number and order of draws
 * matter for replaying an effect.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/random/random.h"
#include "platform/render/component_list.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Systems join in OnEnable and leave in OnDisable; a disabled one is no longer stepped here but
// keeps its particles and emission state.
class ParticleSimulation final : public FrameSystem {
 public:
  void AfterUpdate() override {
    const TimeState& time = World::Current().time();
    systems.ForEach([&time](ParticleSystem& s) {
      s.Step(s.main().useUnscaledTime ? time.unscaled_delta_time : time.delta_time);
    });
  }
  ComponentList<ParticleSystem> systems;
};

constexpr float kGravity = 9.81f;

// Uniform over the unit disc with a fixed number of draws (no rejection loop).
Vec2 InsideDisc() {
  const float angle = Random::Range(0.0f, 2.0f * kPi);
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // gives radius 0.5, which encloses a quarter of the disc.
  const float r = std::sqrt(Random::Range(0.0f, 1.0f));
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vec3 OnSphere() {
  // Equal slices of height cut equal areas from a sphere, so a uniform z and angle cover it evenly
  // without crowding the poles.
  const float z = Random::Range(-1.0f, 1.0f);
  const float angle = Random::Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

// A constant consumes no random number, so turning one into a range shifts all later draws.
float ParticleValue::Draw() const { return min == max ? min : Random::Range(min, max); }

template <typename Fn>
void ParticleSystem::ForSelfAndChildren(bool with_children, Fn&& fn) {
  if (!with_children) {
    fn(*this);
    return;
  }
  for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*s);
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps the delay, cycle time and carry where they were. They are reset only when a
  // system that is not playing starts.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  delay_left_ = std::max(0.0f, main_.startDelay);
  cycle_time_ = 0;
  rate_carry_ = 0;
}

void ParticleSystem::Play(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool with_children, ParticleStopBehavior behavior) {
  ForSelfAndChildren(with_children, [behavior](ParticleSystem& s) {
    s.playing_ = false;
    // Unpausing lets the particles left behind go on aging until they die.
    s.paused_ = false;
    s.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
  });
}

void ParticleSystem::Pause(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) {
    if (s.playing_ || !s.particles_.empty()) s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
  // A negative count becomes zero before the cast, which would otherwise turn it into a huge size.
  const size_t n = std::min(in.size(), static_cast<size_t>(std::max(0, count)));
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::EmitOne() {
  // Checked before any draw, so a full system consumes no random numbers.
  if (particleCount() >= main_.maxParticles) return;
  Vec3 position;
  Vec3 direction = Vec3::Forward();
  if (shape_.enabled) {
    switch (shape_.shape) {
      case ParticleShape::Sphere: {
        direction = OnSphere();
        // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
        // encloses an eighth of the ball.
        position = direction * (shape_.radius * std::cbrt(Random::Range(0.0f, 1.0f)));
        break;
      }
      case ParticleShape::Circle: {
        const Vec2 p = InsideDisc();
        position = Vec3(p * shape_.radius);
        direction = Vec3(p.Normalized());
        break;
      }
      case ParticleShape::Cone: {
        const Vec2 p = InsideDisc();
        position = Vec3(p * shape_.radius);
        // Farther from the axis, the more the direction leans out, up to `angle`.
        const float lean = std::tan(std::clamp(shape_.angle, 0.0f, 89.0f) * kDeg2Rad);
        // p is still in the unit disc here, so at angle 25 a start on the rim leans 25 degrees and
        // one halfway out about 13.
        direction = Vec3(p.x * lean, p.y * lean, 1.0f).Normalized();
        break;
      }
      case ParticleShape::Box: {
        const Vec3 h = shape_.boxSize * 0.5f;
        position = {Random::Range(-h.x, h.x), Random::Range(-h.y, h.y), Random::Range(-h.z, h.z)};
        break;
      }
    }
  }
  Particle p;
  p.startLifetime = std::max(0.0f, main_.startLifetime.Draw());
  p.remainingLifetime = p.startLifetime;
  const float speed = main_.startSpeed.Draw();
  p.startSize = main_.startSize.Draw();
  p.rotation = main_.startRotation.Draw();
  p.startColor = main_.startColor;
  p.randomSeed = next_seed_++;
  // World particles stay behind when the system moves; local ones are stored relative to it and
  // follow.
  if (main_.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Age(float dt) {
  Vec3 gravity = Vec3::Down() * (kGravity * main_.gravityModifier);
  // Gravity points down in the world, so it must be turned into the system's axes before it is
  // added to local velocities.
  if (main_.simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float dt) {
  // Only the time left after the delay reaches the emission: a delay of 0.1 and a step of 0.25
  // leave 0.15.
  if (delay_left_ > 0) {
    const float used = std::min(delay_left_, dt);
    delay_left_ -= used;
    dt -= used;
    if (delay_left_ > 0) return;
  }
  // A zero duration would use up no time per pass, and a looping system would never leave the loop
  // below.
  const float duration = std::max(main_.duration, 0.01f);
  // Cycle by cycle, so bursts fire in every pass of a looping emission.
  while (emitting_) {
    const float from = cycle_time_;
    const float to = std::min(duration, from + dt);
    if (emission_.enabled) {
      // The fraction carries over so low rates still emit: at 0.16 particles a step, the seventh
      // reaches 1.12, emits one and keeps 0.12.
      rate_carry_ += std::max(0.0f, emission_.rateOverTime) * (to - from);
      const int due = Mathf::FloorToInt(rate_carry_);
      rate_carry_ -= static_cast<float>(due);
      Emit(due);
      for (const ParticleBurst& b : emission_.bursts)
        for (int c = 0; c < b.cycles; ++c) {
          const float at = b.time + static_cast<float>(c) * b.interval;
          // The window includes its start but not its end, so a burst on the border of two steps
          // fires once, and one at or past the duration never fires.
          if (at >= from && at < to) Emit(b.count);
        }
    }
    dt -= to - from;
    cycle_time_ = to;
    if (to < duration) return;
    if (!main_.loop) {
      emitting_ = false;
      return;
    }
    // With duration 1, cycle time 0.9 and a step of 0.25, the first pass covers 0.9 to 1 and the
    // second 0 to 0.15.
    cycle_time_ = 0;
    if (dt <= 0) return;
  }
}

void ParticleSystem::Step(float dt) {
  if (paused_) return;
  dt *= std::max(0.0f, main_.simulationSpeed);
  Age(dt);
  if (playing_ && emitting_) RunEmission(dt);
  // A looping system does not get here by itself, since its emission never ends.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  gameObject().world().System<ParticleSimulation>().systems.Add(*this);
  // Starts this system alone, leaving each child to its own setting when it is enabled.
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { gameObject().world().System<ParticleSimulation>().systems.Remove(*this); }

}  // namespace plat
