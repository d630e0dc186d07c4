/*
 * Checks the particle simulation by counting frames: when particles are emitted, how they age and
 * die, what fixes their random start values, and how other code reads, edits and attracts them.
 * MakeSystem returns a stopped system with a one-second life and no emission of its own, to which
 * a test adds what it measures; Emit works on it without Play. A frame is 1/60 s, so the expected
 * counts follow from the frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/fx/particle_attractor.h"
#include "platform/fx/particle_system.h"
#include "platform/random/random.h"
#include "platform/ui/ui_particle.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class Particles : public ::testing::Test {
 protected:
  ParticleSystem* MakeSystem(const char* name = "Coins") {
    GameObject* go = world.CreateGameObject(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    // A new system starts playing by itself, so it is stopped before its settings are changed.
    ps->Stop();
    ps->main().startLifetime = 1.0f;
    ps->main().startSpeed = {2, 4};
    ps->emission().rateOverTime = 0;
    return ps;
  }
  World world;
};

TEST_F(Particles, BurstsAndRateEmitOnSchedule) {
  ParticleSystem* ps = MakeSystem();
  // Ten seconds of life keeps deaths out of the count below.
  ps->main().startLifetime = 10.0f;
  ps->emission().rateOverTime = 30;
  // The second burst reads as time, count, cycles and interval: 2 particles at 0.5 s and 2 more at
  // 0.6 s.
  ps->emission().bursts = {{0, 5}, {0.5f, 2, 2, 0.1f}};
  ps->Play();
  world.Step();
  EXPECT_EQ(ps->particleCount(), 5) << "the burst at 0; half a particle of rate is owed";
  world.RunFrames(38);  // 0.65 s
  EXPECT_EQ(ps->particleCount(), 5 + 19 + 2 + 2) << "19.5 from the rate, bursts at 0.5 and 0.6 s";
}

TEST_F(Particles, NonLoopingSystemStopsOnceItsLastParticleDies) {
  ParticleSystem* ps = MakeSystem();
  ps->main().duration = 0.2f;
  ps->main().loop = false;
  ps->main().startLifetime = 0.3f;
  ps->emission().rateOverTime = 30;
  ps->Play();
  // Emission ends at 0.2 s. After 20 frames (0.333 s) the latest particles still live, and the
  // last of them die near 0.5 s, before frame 40 at 0.667 s.
  world.RunFrames(20);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  world.RunFrames(20);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, SameSeedSameParticles) {
  auto run = [](uint32_t seed) {
    // Each run has its own world, and the seed in its config is the only difference between runs.
    World w(WorldConfig{1.0f / 60.0f, seed});
    auto* ps = w.CreateGameObject("Fx")->AddComponent<ParticleSystem>();
    ps->main().startSpeed = {1, 5};
    ps->main().startRotation = {0, 360};
    ps->shape().shape = ParticleShape::Sphere;
    w.RunFrames(30);
    return ps->particles();
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
  }
  EXPECT_NE(a.front().position, c.front().position);
}

TEST_F(Particles, ScriptedRandomSetsStartValues) {
  auto scripted = std::make_shared<ScriptedRandom>();
  Random::SetSource(scripted);
  ParticleSystem* ps = MakeSystem();
  ps->shape().enabled = false;
  // Draws are taken from the script in order, so a start value that began to draw would use up
  // this number before the speed did.
  scripted->PushFloat(0.25f);  // lifetime is constant: the only draw is the speed
  ps->main().startLifetime = 2.0f;
  ps->Emit(1);
  // The source is static, so it is reset before ASSERT_EQ, which returns from the test on failure
  // and would leave the script in place for later tests.
  Random::SetSource(nullptr);
  ASSERT_EQ(ps->particleCount(), 1);
  // The scripted number is the speed itself and is not scaled into the range of 2 to 4. With the
  // shape off, particles leave along +z.
  EXPECT_EQ(ps->particles()[0].velocity, (Vec3{0, 0, 0.25f}));
  EXPECT_FLOAT_EQ(ps->particles()[0].remainingLifetime, 2.0f);
}

TEST_F(Particles, GetAndSetParticlesLetEffectsSteerAndKill) {
  ParticleSystem* ps = MakeSystem();
  ps->shape().enabled = false;
  ps->Emit(3);
  std::vector<Particle> buffer(8);
  // The buffer may be larger than the system: the return value tells how many entries were filled,
  // and SetParticles gets the same number so that the five unused ones are ignored.
  ASSERT_EQ(ps->GetParticles(buffer), 3);
  buffer[1].remainingLifetime = 0;
  buffer[2].velocity = {0, 10, 0};
  ps->SetParticles(buffer, 3);
  world.Step();
  ASSERT_EQ(ps->particleCount(), 2) << "a particle given no life is removed at the next step";
  // Removal closed the gap, so index 1 is now the old buffer[2]. One frame at speed 10 moves it
  // 10/60, about 0.167.
  EXPECT_GT(ps->particles()[1].position.y, 0.16f);
}

TEST_F(Particles, AttractedParticlesEachArriveOnce) {
  ParticleSystem* ps = MakeSystem();
  ps->main().simulationSpace = ParticleSimulationSpace::World;
  GameObject* counter = world.CreateGameObject("CoinCounter");
  counter->transform().SetPosition({10, 5, 0});
  auto* attractor = ps->gameObject().AddComponent<ParticleAttractor>();
  attractor->SetDestination(&counter->transform());
  attractor->SetDestinationRadius(0.01f);
  attractor->SetDelayRate(0.5f);
  int arrivals = 0;
  attractor->onAttracted().AddListener(*attractor, [&] { ++arrivals; });

  ps->Emit(5);
  // 29 frames are 0.483 s, just before the pull starts at 0.5 s. With the 33 frames below that
  // makes 62, just past the one-second life.
  world.RunFrames(29);
  EXPECT_EQ(arrivals, 0) << "nothing arrives before the pull begins half way through life";
  counter->transform().SetPosition({-10, 5, 0});  // the target may move meanwhile
  world.RunFrames(33);
  EXPECT_EQ(arrivals, 5) << "every attracted particle arrives within its life";
  EXPECT_EQ(ps->particleCount(), 0);
  // Another second shows that an arrival is not reported again after its particle is gone.
  world.RunFrames(60);
  EXPECT_EQ(arrivals, 5);
}

TEST_F(Particles, WithoutAnAttractorParticlesJustExpire) {
  ParticleSystem* ps = MakeSystem();
  ps->Emit(4);
  // One frame more than the one-second life leaves room for rounding in the summed time.
  world.RunFrames(61);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, UiParticlePlaysEverySystemBelowIt) {
  GameObject* effect = world.CreateGameObject("Attractor");
  auto* ui = effect->AddComponent<UIParticle>();
  GameObject* child = world.CreateGameObject("Sparks", &effect->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  sparks->Stop();
  child->SetActive(false);
  ui->Play();
  EXPECT_TRUE(sparks->isPlaying()) << "inactive systems below are found too";
  ui->Stop();
  EXPECT_FALSE(ui->isPlaying());
}

}  // namespace
}  // namespace plat
