// The HUD's homing effects: one completion per request however many
// particles arrive, or none, the clone gone once its particles are, the
// target marker on the box's screen point, and the board's boosters flying
// through them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "framework/fx/particle_homing.h"
#include "meta/hud/homing_request.h"
#include "meta/support/hud_on_board.h"
#include "platform/camera/camera.h"
#include "platform/fx/particle_system.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_particle.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr plat::Vec3 kBoxAt{2, 0, 1};

plat::Transform& ClearButton(HudOnBoard& h) { return h.hud().clearButton->transform(); }

// Live clones of the effect under a button.
int Clones(plat::Transform& button) {
  // Only children that carry a HomingRequest count, as a button has other children of its own.
  int n = 0;
  for (int i = 0; i < button.childCount(); ++i) n += button.GetChild(i)->gameObject().GetComponent<HomingRequest>() != nullptr;
  return n;
}

// The first live clone under a button.
plat::GameObject& Clone(plat::Transform& button) {
  for (int i = 0; i < button.childCount(); ++i)
    if (button.GetChild(i)->gameObject().GetComponent<HomingRequest>()) return button.GetChild(i)->gameObject();
  // Marks the test as failed but still returns a valid object, so that the caller has something to
  // refer to.
  ADD_FAILURE() << "no homing effect under " << button.gameObject().name();
  return button.gameObject();
}

// How often a request completed and the world time of the first completion, which stays -1 until
// there is one.
struct Flight {
  int completions = 0;
  double completedAt = -1;
};

// The callback refers to the HUD and the flight, so both must outlive it. Later completions raise
// the count but leave the time of the first alone.
std::function<void()> Counting(HudOnBoard& h, Flight& flight) {
  return [&h, &flight] {
    if (flight.completions++ == 0) flight.completedAt = h.b().world().time().time;
  };
}

TEST(HudHoming, ManyParticlesArrivingGiveOneCompletionAtTheFirstAndTheCloneGoesAfterTheLast) {
  HudOnBoard h;
  plat::Random::InitState(1);  // particles spread as they do in play, not at the scripted low ends
  h.b().Release();
  BoxCoffeeBehavior& box = h.b().PutOnBoard(1, kFourPlaces, kBoxAt);
  Flight flight;
  const double start = h.b().world().time().time;
  h.hud().SpawnAttractor(box.gameObject(), Counting(h, flight));
  ASSERT_EQ(Clones(ClearButton(h)), 1);
  auto* system = Clone(ClearButton(h)).GetComponentInChildren<plat::ParticleSystem>(true);
  // The longest life a particle can have, read from the effect itself so that the test follows
  // changes to it.
  const float lifetime = system->main().startLifetime.max;
  int arrivals = 0;
  auto* homing = Clone(ClearButton(h)).GetComponentInChildren<ParticleHoming>(true);
  auto token = homing->onReachTargetEvent.AddListener([&arrivals] { ++arrivals; });

  // The extra half second covers the delay before the particles start and the removal of the clone
  // after the last one.
  h.b().Run(lifetime + 0.5f);
  EXPECT_GT(arrivals, 1) << "the effect's particles reach the box";
  EXPECT_EQ(flight.completions, 1);
  EXPECT_LT(flight.completedAt - start, lifetime) << "at the first arrival, not when the particles expire";
  EXPECT_EQ(Clones(ClearButton(h)), 0);
}

// The effect with particles that die long before they could reach the box.
plat::TemplateRef ShortLivedAttractor() {
  return std::make_shared<plat::Template>("ShortLived", [](plat::GameObject& root) {
    plat::GameObject* target = root.world().CreateGameObject("Target", &root.transform());
    plat::GameObject* flight = root.world().CreateGameObject("Particles", &root.transform());
    auto* particles = flight->AddComponent<plat::ParticleSystem>();
    particles->main().duration = 0.1f;
    particles->main().loop = false;
    // Left off so that the particles wait for the request to start them,
    // HomingRequest::kStartDelay after the spawn.
    particles->main().playOnAwake = false;
    particles->main().startLifetime = 0.2f;
    particles->main().startSpeed = 10;
    particles->main().simulationSpace = plat::ParticleSimulationSpace::World;
    particles->emission().rateOverTime = 0;
    // One burst of four at time 0 and no steady rate, so they all expire together 0.2 s after the
    // start.
    particles->emission().bursts = {plat::ParticleBurst(0, 4)};
    flight->AddComponent<plat::UIParticle>();
    auto* homing = flight->AddComponent<ParticleHoming>();
    homing->target = &target->transform();
    homing->killOnReachTarget = true;
  });
}

TEST(HudHoming, ParticlesThatDieBeforeArrivingStillGiveOneCompletionWhenTheyAreGone) {
  HudOnBoard h;
  // The template is replaced before the spawn, which clones it. The mega clear effect uses this
  // same template, only under its own button.
  h.hud().attractor = ShortLivedAttractor();
  h.b().Release();
  BoxCoffeeBehavior& box = h.b().PutOnBoard(1, kFourPlaces, kBoxAt);
  Flight flight;
  const double start = h.b().world().time().time;
  h.hud().SpawnAttractorMegaClear(box.gameObject(), Counting(h, flight));
  plat::Transform& mega = h.hud().megaButton->transform();
  h.b().Run(0.1f);
  EXPECT_EQ(flight.completions, 0) << "the particles start 0.1 s in";
  h.b().Run(1);
  EXPECT_EQ(flight.completions, 1);
  // No particle arrives, so the completion comes from their end: 0.1 s of delay and 0.2 s of life,
  // about 0.3 s after the spawn.
  EXPECT_NEAR(flight.completedAt - start, HomingRequest::kStartDelay + 0.2, 0.05);
  EXPECT_EQ(Clones(mega), 0);
}

TEST(HudHoming, TheTargetMarkerLiesOnTheBoxsScreenPoint) {
  HudOnBoard h;
  BoxCoffeeBehavior& box = h.b().PutOnBoard(1, kFourPlaces, kBoxAt);
  // No frame is run afterwards, so the marker has to be placed within this call.
  h.hud().SpawnAttractor(box.gameObject(), [] {});
  const plat::Vec3 screen = plat::Camera::main()->WorldToScreenPoint(box.transform().position());
  // The marker is the clone's first child. Its position is compared with the screen point
  // directly, as the HUD's world coordinates are screen coordinates.
  const plat::Vec3 marker = Clone(ClearButton(h)).transform().GetChild(0)->position();
  EXPECT_NEAR(marker.x, screen.x, 1e-3);
  EXPECT_NEAR(marker.y, screen.y, 1e-3);
}

TEST(HudHoming, WithoutItsEffectABoosterTakesHoldAtOnce) {
  HudOnBoard h;
  h.hud().attractor = nullptr;
  BoxCoffeeBehavior& box = h.b().PutOnBoard(1, kFourPlaces, kBoxAt);
  int completions = 0;
  // With no effect to wait for, the callback runs before the call returns; a booster that waited
  // for it would otherwise never finish.
  h.hud().SpawnAttractor(box.gameObject(), [&completions] { ++completions; });
  EXPECT_EQ(completions, 1);
}

TEST(HudHoming, TheClearBoosterFliesFromItsButtonAndItsBoxLandsOnTheBarOnce) {
  HudOnBoard h;
  plat::Random::InitState(1);
  // The cups at the front have the box's colour, 1.
  h.b().SetLine({1, 1, 2});
  BoxCoffeeBehavior& box = h.b().PutOnBoard(1, kFourPlaces, kBoxAt);
  h.b().Release();
  h.b().Frame();  // the booster bar shows while the level runs
  h.Click("Content/TopLayer/BoosterBar/Booster_CLEAR");
  EXPECT_EQ(Clones(ClearButton(h)), 1) << "the board found the HUD's effect";
  EXPECT_FALSE(h.b().Bar(0).BoxCoffeeBehavior()) << "the box waits for the effect";
  // Long enough for both the effect and the box's own way to the bar. Until the effect completes,
  // slot 0 must stay empty.
  h.b().Run(4);
  EXPECT_EQ(h.b().Bar(0).BoxCoffeeBehavior(), &box);
  // A second completion could place the box again, so the other four slots are checked as well.
  for (int slot = 1; slot < 5; ++slot) EXPECT_NE(h.b().Bar(slot).BoxCoffeeBehavior(), &box);
  EXPECT_TRUE(box.IsBoosterBox);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
