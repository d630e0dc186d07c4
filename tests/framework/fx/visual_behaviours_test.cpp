// The framework's visual behaviours on real scene objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/fx/color_control.h"
#include "framework/fx/extentions.h"
#include "framework/fx/group_color_ui.h"
#include "framework/fx/particle_homing.h"
#include "framework/fx/selection_desk.h"
#include "framework/fx/shader_control_driven.h"
#include "framework/fx/trail_renderer_helper.h"
#include "framework/fx/uv_scroll.h"
#include "platform/render/trail_renderer.h"
#include "platform/time/time.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_property.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"

namespace {

constexpr float kEps = 1e-4f;

class VisualBehavioursTest : public ::testing::Test {
 protected:
  plat::World world;
};

// A blend of 0.5 raises the desk from 2 to 2.05 and scales it to 1.025, half of the full 0.1 lift
// and 0.05 growth. Red goes halfway from the material's 0 to the selection colour's 1.
TEST_F(VisualBehavioursTest, SelectionDeskBlendsColourHeightAndScale) {
  plat::GameObject* desk = world.CreateGameObject("Desk");
  desk->transform().SetPosition({1, 2, 3});
  auto* renderer = desk->AddComponent<plat::MeshRenderer>();
  auto* selection = desk->AddComponent<SelectionDesk>();
  selection->deskMaterial = std::make_shared<plat::Material>();
  selection->deskMaterial->SetColor("_DeskColor", {0, 0, 0, 1});
  selection->colorSelection = {1, 1, 1, 1};
  world.Step();

  selection->SetSelectionBlend(0.5f);
  world.Step();
  EXPECT_NEAR(desk->transform().position().y, 2.05f, kEps);
  EXPECT_NEAR(desk->transform().position().x, 1.0f, kEps);
  EXPECT_NEAR(desk->transform().localScale().y, 1.025f, kEps);
  // An unset colour falls back to clear, whose red is 0, so a blend that never reached the
  // renderer fails the check below.
  const plat::Color shown = renderer->ResolveColor("_DeskColor").value_or(plat::Color::Clear());
  EXPECT_NEAR(shown.r, 0.5f, kEps);

  // Without the limit, 1.7 would give a height of 2.17 and a scale of 1.085.
  selection->SetSelectionBlend(1.7f);
  world.Step();
  EXPECT_NEAR(desk->transform().position().y, 2.1f, kEps) << "a blend past 1 acts as 1";
  EXPECT_NEAR(desk->transform().localScale().y, 1.05f, kEps);
}

TEST_F(VisualBehavioursTest, ColorControlReachesItsRenderersInTheNextFrame) {
  plat::GameObject* model = world.CreateGameObject("Model");
  auto* control = model->AddComponent<ColorControl>();
  auto* renderer = world.CreateGameObject("Part", &model->transform())->AddComponent<plat::MeshRenderer>();
  world.Step();
  // Plain field writes push nothing to the renderer by themselves; the Step after them carries the
  // values to the child Part.
  control->bodyColor = {0.2f, 0.4f, 0.6f, 1};
  control->dark = 0.6f;
  world.Step();
  EXPECT_EQ(renderer->ResolveColor(ColorControl::bodyColorProrperty()), control->bodyColor);
  EXPECT_NEAR(renderer->ResolveFloat(ColorControl::darkProrperty()).value_or(0), 0.6f, kEps);
}

TEST_F(VisualBehavioursTest, GroupColourMultipliesTheFirstColourSeen) {
  plat::GameObject* object = world.CreateGameObject("Group");
  auto* image = world.CreateGameObject("Image", &object->transform())->AddComponent<plat::Image>();
  // Set before the first SetColor of the group, because the group takes the colour it first sees
  // as the base of every later product.
  image->SetColor({1, 0.5f, 0.5f, 1});
  auto* group = object->AddComponent<GroupColorUI>();
  group->mul = true;
  group->graphics.emplace_back(image);
  group->SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(image->color(), (plat::Color{0.5f, 0.25f, 0.25f, 1}));
  // White multiplies the remembered base by 1, so the image returns to (1, 0.5, 0.5). Multiplying
  // the current colour instead would leave it at (0.5, 0.25, 0.25).
  group->SetColor(plat::Color::White());
  EXPECT_EQ(image->color(), (plat::Color{1, 0.5f, 0.5f, 1}));
}

// A particle system with one live homing particle, placed by the test.
class HomingTest : public VisualBehavioursTest {
 protected:
  // Automatic play and emission are off, so the one particle is the one Launch() emits. World
  // space lets its position be compared with the target's directly, and the target starts 0.2
  // units along x.
  HomingTest() {
    plat::GameObject* effect = world.CreateGameObject("Effect");
    system = effect->AddComponent<plat::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().simulationSpace = plat::ParticleSimulationSpace::World;
    system->emission().enabled = false;
    homing = effect->AddComponent<ParticleHoming>();
    plat::GameObject* goal = world.CreateGameObject("Target");
    goal->transform().SetPosition({0.2f, 0, 0});
    homing->target = &goal->transform();
    token = homing->onReachTargetEvent.AddListener([this] { ++arrived; });
  }

  // Emits one particle, copies it out, overwrites its start and writes it back, so that no emitter
  // setting affects the path. The lifetime of 5 seconds is far longer than the runs here, so a
  // particle that vanishes did not die of age. The ASSERT leaves this method only, not the calling
  // test.
  void Launch(plat::Vec3 velocity) {
    system->Emit(1);
    std::vector<plat::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 1);
    particles[0].position = {};
    particles[0].velocity = velocity;
    particles[0].remainingLifetime = particles[0].startLifetime = 5;
    system->SetParticles(particles, 1);
  }

  plat::ParticleSystem* system = nullptr;
  ParticleHoming* homing = nullptr;
  int arrived = 0;
  // Declared after arrived, so it is destroyed before the counter its listener writes to, and
  // before the world in the base fixture.
  plat::Subscription token;
};

TEST_F(HomingTest, AParticleIsRemovedOnArrival) {
  homing->killOnReachTarget = true;
  // One frame at speed 10 covers about 0.167 units, short of the 0.2 to go, yet the arrival counts
  // in this first Step because two frames of travel, about 0.333, reach the target.
  Launch({10, 0, 0});
  world.Step();
  EXPECT_EQ(arrived, 1) << "0.2 units away at speed 10: within two frames of travel";
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(HomingTest, TheVelocityTurnsByTheRotationSpeedAndKeepsItsLength) {
  homing->rotationSpeed = 90;
  // Straight up is 90 degrees away from the velocity, so a turn of 1.5 degrees in one frame is not
  // cut short by reaching the goal direction. The distance of 100 rules out an arrival.
  homing->target->SetPosition({0, 100, 0});
  Launch({3, 0, 0});
  world.Step();
  std::vector<plat::Particle> particles;
  ASSERT_EQ(system->GetParticles(particles), 1);
  const plat::Vec3 v = particles[0].velocity;
  EXPECT_NEAR(v.Length(), 3, kEps);
  EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265358979, 90.0 / 60.0, 1e-3) << "a 60th of a second at 90 degrees per second";
  EXPECT_EQ(arrived, 0);
}

TEST_F(HomingTest, AnArrivalWhileTheSystemIsPausedIsReportedOnce) {
  homing->killOnReachTarget = true;
  Launch({10, 0, 0});
  system->Pause();
  ASSERT_TRUE(system->isPaused());
  // The particle stands still within reach for all ten frames, so a check that forgot the earlier
  // arrival would report it again in each of them. Playing again must remove the particle without
  // a second event.
  world.RunFrames(10);
  EXPECT_EQ(arrived, 1);
  system->Play();
  world.RunFrames(2);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(VisualBehavioursTest, BoundsEncloseTheChildrenColliders) {
  plat::GameObject* parent = world.CreateGameObject("Parent");
  for (float x : {-1.0f, 3.0f}) {
    plat::GameObject* child = world.CreateGameObject("Child", &parent->transform());
    child->transform().SetLocalPosition({x, 0, 0});
    child->AddComponent<plat::BoxCollider>()->SetSize(plat::Vec3::One());
  }
  // Unit boxes centred at -1 and 3 span -1.5 to 3.5, a width of 5.
  const plat::Bounds bounds = Extentions::GetBounds(parent->transform());
  EXPECT_NEAR(bounds.min().x, -1.5f, kEps);
  EXPECT_NEAR(bounds.max().x, 3.5f, kEps);
  // The extra 1 is added to the whole size and not to either side, so the width becomes 6 and not
  // 7.
  const plat::Bounds grown = Extentions::GetBounds(parent->transform(), 1);
  EXPECT_NEAR(grown.size().x, bounds.size().x + 1, kEps);
}

TEST_F(VisualBehavioursTest, ShaderStepDrivesTheLevelToItsDestination) {
  plat::GameObject* object = world.CreateGameObject("Dissolve");
  object->AddComponent<plat::MeshRenderer>();
  auto* controller = object->AddComponent<ShaderController>();
  ShaderControlDriven step;
  step.target = controller;
  step.destination = 1;
  step.duration = 0.5f;
  // At 60 frames a second the half-second step takes 30 frames. Frame 15 is therefore midway, and
  // frame 35 lies past the end, where the level must be exactly 1 with no overshoot.
  step.Play({}, 1);
  world.RunFrames(15);
  EXPECT_GT(controller->drivenLevel, 0.0f);
  EXPECT_LT(controller->drivenLevel, 1.0f);
  world.RunFrames(20);
  EXPECT_EQ(controller->drivenLevel, 1.0f);
  // The level has to arrive at the renderer's shader property as well as in the controller's
  // field.
  EXPECT_EQ(object->GetComponent<plat::MeshRenderer>()->ResolveFloat("_Level"), 1.0f);
}

TEST_F(VisualBehavioursTest, UvScrollFollowsGameTime) {
  plat::GameObject* belt = world.CreateGameObject("Belt");
  auto* renderer = belt->AddComponent<plat::MeshRenderer>();
  renderer->SetSharedMaterials({std::make_shared<plat::Material>(), std::make_shared<plat::Material>()});
  auto* scroll = belt->AddComponent<UVscroll>();
  scroll->rend = renderer;
  // Index 1 picks the second material, so the first one must keep an offset of zero.
  scroll->materialId = 1;
  scroll->scrollSpeedX = 2;
  world.RunFrames(30);
  const plat::Vec2 offset = renderer->materials()[1]->mainTextureOffset();
  EXPECT_NEAR(offset.x, 2 * plat::Time::time(), kEps);
  // No vertical speed is set in this test, so the 0.5 is the component's own default.
  EXPECT_NEAR(offset.y, 0.5f * plat::Time::time(), kEps);
  EXPECT_EQ(renderer->materials()[0]->mainTextureOffset(), (plat::Vec2{0, 0}));
}

TEST_F(VisualBehavioursTest, PooledTrailDrawsNoStreakFromItsOldPlace) {
  plat::GameObject* shot = world.CreateGameObject("Shot");
  auto* trail = shot->AddComponent<plat::TrailRenderer>();
  // The helper has to bring this value back at the end, after replacing it with a negative time
  // while the object is away.
  trail->SetTime(0.5f);
  shot->AddComponent<TrailRendererHelper>();
  world.RunFrames(3);
  // The negative time must be in place as soon as the object is switched off, without a frame in
  // between, so that the move to x = 10 is not joined to the points left at the old place.
  shot->SetActive(false);
  EXPECT_LT(trail->time(), 0.0f);
  shot->transform().SetPosition({10, 0, 0});
  shot->SetActive(true);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_LT(trail->time(), 0.0f) << "held off for the frame it reappears in";
  world.RunFrames(2);
  EXPECT_EQ(trail->time(), 0.5f);
}

}  // namespace
