/*
 * Builds three small playgrounds in code: boxes dropped over a fan, a launcher with an orbiting
 * target, and a parking level with a conveyor belt. Registration hands the world one builder
 * function per scene, and a builder creates its objects straight in the world it is given. The
 * builders share helpers for the camera, the floor and coloured blocks, then fill in the public
 * fields of the components they add.
 */
#include "tools/prototypes/prototype_scenes.h"

#include <array>
#include <memory>
#include <string>

#include "board/level_scene/board_templates.h"
#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/dynamic_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "tools/parking/conveyor_belt_entity.h"
#include "tools/parking/generate_car.h"
#include "tools/parking/vehicle_parking_asset.h"
#include "tools/prototypes/fan_script.h"
#include "tools/prototypes/homing_launcher.h"
#include "tools/prototypes/projectile_homing.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Vec3;

constexpr Color kFloorColor{0.55f, 0.57f, 0.62f, 1};
constexpr Color kFanColor{0.20f, 0.22f, 0.28f, 1};

// Uses the current world instead of taking one, because template builders such as the projectile's
// receive only their root object. `local` is relative to the parent.
GameObject& Child(GameObject& parent, std::string name, Vec3 local = {}) {
  GameObject* child = plat::World::Current().CreateGameObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(local);
  return *child;
}

// A coloured block of `size` centred on the object (the mesh sits on a child).
void AddBlock(GameObject& object, const std::string& mesh, Vec3 size, Color color) {
  // Lowered by half the height because the mesh is placed by its base while the object marks the
  // block's centre: a block 0.4 high gets its model at y = -0.2 and reaches 0.2 above and below
  // the object.
  GameObject& model = Child(object, "Model", {0, -size.y * 0.5f, 0});
  model.AddComponent<plat::MeshFilter>()->SetSharedMesh(BlockMesh(mesh, size, color));
  model.AddComponent<plat::MeshRenderer>();
}

GameObject& Camera(plat::World& world, Vec3 position, Vec3 target) {
  GameObject* object = world.CreateGameObject("Main Camera");
  object->SetTag(plat::Camera::kMainCameraTag);
  object->AddComponent<plat::Camera>();
  object->transform().SetPosition(position);
  object->transform().LookAt(target);
  return *object;
}

GameObject& Floor(plat::World& world, Vec3 size) {
  GameObject* floor = world.CreateGameObject("Floor");
  // Half the thickness below zero puts the top face at y = 0, the level other heights count from.
  floor->transform().SetPosition({0, -size.y * 0.5f, 0});
  floor->AddComponent<plat::BoxCollider>()->SetSize(size);
  AddBlock(*floor, "PrototypeFloor", size, kFloorColor);
  return *floor;
}

GameObject& Zone(GameObject& fan, std::string name, Vec3 local, Vec3 size) {
  GameObject& zone = Child(fan, std::move(name), local);
  auto* trigger = zone.AddComponent<plat::BoxCollider>();
  trigger->SetSize(size);
  trigger->SetTrigger(true);
  zone.AddComponent<FanElement>();
  return zone;
}

void BuildFanPrototype(plat::World& world, plat::Scene&) {
  Camera(world, kFanCameraPosition, kFanCameraTarget);
  Floor(world, {24, 1, 24});

  GameObject* fan = world.CreateGameObject("Fan");
  AddBlock(*fan, "PrototypeFan", {2.4f, 0.4f, 2.4f}, kFanColor);
  fan->transform().SetPosition({0, 0.2f, 0});
  auto* script = fan->AddComponent<FanScript>();
  script->forceCenter = 7;
  script->forceBorder = 3;
  // Up through the middle, outwards at the top, down at the outer top corners,
  // and back towards the middle low at the sides.
  script->center = &Zone(*fan, "Center", {0, 1.8f, 0}, {1.6f, 3.2f, 1.6f});
  // Continues where the centre zone ends: that one covers local y 0.2 to 3.4, starting at the fan
  // block's top face, and this one 3.4 to 5.4.
  script->upper = &Zone(*fan, "Upper", {0, 4.4f, 0}, {4.0f, 2.0f, 4.0f});
  // Mirrors both zones about the fan. For side = 1 the down zone spans local x 3 to 5 and y 4 to
  // 6, the border zone x 1.8 to 4.2 and y 0 to 2.
  for (const float side : {-1.0f, 1.0f}) {
    script->downboders.emplace_back(&Zone(*fan, "Down", {side * 4.0f, 5.0f, 0}, {2.0f, 2.0f, 4.0f}));
    script->boders.emplace_back(&Zone(*fan, "Border", {side * 3.0f, 1.0f, 0}, {2.4f, 2.0f, 4.0f}));
  }

  for (int i = 0; i < kFanPrototypeBoxes; ++i) {
    GameObject* box = world.CreateGameObject("Box" + std::to_string(i));
    // Box 0 starts at x -1.2, y 6 and box 5 at x 1.3, y 11.5. The height step of 1.1 exceeds the
    // diagonal of a 0.6 cube (about 1.04), so the boxes start apart however they are turned.
    box->transform().SetPosition({-1.2f + 0.5f * static_cast<float>(i % 6), 6.0f + 1.1f * static_cast<float>(i), 0});
    box->transform().SetRotation(plat::Quat::Euler(0, 17.0f * static_cast<float>(i), 11.0f * static_cast<float>(i)));
    box->AddComponent<plat::Rigidbody>();
    box->AddComponent<plat::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    box->AddComponent<plat::DynamicBody>();
    AddBlock(*box, "PrototypeBox", {0.6f, 0.6f, 0.6f}, kFanBoxColor);
  }
}

void BuildHomingPrototype(plat::World& world, plat::Scene&) {
  Camera(world, {0, 16, -12}, {0, 0, 0});
  Floor(world, {24, 1, 24});

  GameObject* target = world.CreateGameObject("Target");
  AddBlock(*target, "HomingTarget", {1, 1, 1}, {0.95f, 0.78f, 0.10f, 1});
  auto* orbit = target->AddComponent<TargetOrbit>();
  orbit->centre = {0, 1, 0};
  // Takes the radius from the component, so the target starts on the circle around `centre`.
  target->transform().SetPosition({orbit->radius, 1, 0});

  auto projectile = std::make_shared<const plat::Template>("HomingProjectile", [](GameObject& root) {
    AddBlock(root, "HomingProjectile", {0.25f, 0.25f, 0.6f}, {0.85f, 0.25f, 0.25f, 1});
    root.AddComponent<ProjectileHoming>();
  });
  auto hit = std::make_shared<const plat::Template>("HomingHit", [](GameObject& root) {
    AddBlock(root, "HomingHit", {0.7f, 0.7f, 0.7f}, {1.0f, 0.55f, 0.15f, 1});
    root.AddComponent<PooledEffect>();
  });
  GameObject* launcher = world.CreateGameObject("Launcher");
  launcher->transform().SetPosition({0, 0.5f, -4});
  AddBlock(*launcher, "HomingLauncher", {1.2f, 1.0f, 1.2f}, kFanColor);
  auto* fire = launcher->AddComponent<HomingLauncher>();
  fire->projectile = projectile;
  fire->hitEffect = hit;
  fire->target = target;
}

plat::TemplateRef VehicleTemplate(std::string name, Vec3 size, Color color) {
  // Captures by value because the template keeps the builder, which can run after these parameters
  // are gone.
  return std::make_shared<const plat::Template>(name, [name, size, color](GameObject& root) {
    root.AddComponent<plat::BoxCollider>()->SetSize(size);
    AddBlock(root, "Parking" + name, size, color);
    root.AddComponent<Vehicle>();
  });
}

void BuildParkingPrototype(plat::World& world, plat::Scene&) {
  // The slight z offset keeps the downward view from being exactly parallel to the vertical axis,
  // where the camera's roll would be undefined; +z ends up at the top of the picture.
  GameObject& camera = Camera(world, {0, 20, -0.01f}, {0, 0, 0});
  camera.GetComponent<plat::Camera>()->SetOrthographic(true);
  camera.GetComponent<plat::Camera>()->SetOrthographicSize(8);
  Floor(world, {24, 1, 24});

  auto asset = std::make_shared<Runtime::Manager::Data::VehicleParkingAreaLevelDataAsset>();
  asset->Load(ProjectDataFolder::Root() / Runtime::Manager::Data::kParkingAssetFile);
  GameObject* generator = world.CreateGameObject("GenerateCar");
  auto* cars = generator->AddComponent<GenerateCar>();
  cars->data = asset;
  // The constant counts levels from 1, this field from 0: level 2 is passed as 1.
  cars->levelGenerate = kParkingPrototypeLevel - 1;
  cars->typeVehicle = {VehicleTemplate("Car", {1.0f, 0.8f, 2.0f}, {0.24f, 0.56f, 0.97f, 1}),
                       VehicleTemplate("Bus", {1.2f, 1.1f, 3.0f}, {0.27f, 0.65f, 0.35f, 1})};
  cars->Generate();

  GameObject* belt = world.CreateGameObject("ConveyorBelt");
  belt->transform().SetPosition({0, 0.05f, -5});
  auto* entity = belt->AddComponent<Runtime::Gameplay::ConveyorBeltEntity>();
  entity->_vehicleConveyingStartPointTransform = &Child(*belt, "Start", {-8, 0, 0}).transform();
  entity->_vehicleConveyingEndPointTransform = &Child(*belt, "End", {8, 0, 0}).transform();
  GameObject& arrows = Child(*belt, "Arrows");
  constexpr int kArrows = 20;
  for (int i = 0; i < kArrows; ++i) {
    // Arrows stand at local x -10 to 9, one unit apart like the `arrowWidth` set below, so change
    // the two together. The row overhangs the start point by two units and the end by one.
    GameObject& arrow = Child(arrows, "Arrow" + std::to_string(i), {-10.0f + static_cast<float>(i), 0, 0});
    AddBlock(arrow, "ParkingArrow", {0.5f, 0.1f, 0.8f}, {0.96f, 0.77f, 0.09f, 1});
  }
  auto* visual = arrows.AddComponent<Runtime::Gameplay::ConveyorBeltArrowVisual>();
  visual->arrowWidth = 1;
  visual->scrollingSpeed = 1.5f;
  entity->_conveyorBeltArrowVisual = visual;

  GameObject* garage = world.CreateGameObject("Garage");
  // 0.6 is half the garage's height, which rests it on the floor.
  garage->transform().SetPosition({7, 0.6f, 5});
  AddBlock(*garage, "ParkingGarage", {2.0f, 1.2f, 2.0f}, kFanColor);
  garage->AddComponent<Runtime::Gameplay::GarageEntity>();
}

}  // namespace

void RegisterPrototypeScenes(plat::World& world) {
  world.scenes().Register(std::string("Prototypes/") + kFanPrototypeScene, BuildFanPrototype);
  world.scenes().Register(std::string("Prototypes/") + kHomingPrototypeScene, BuildHomingPrototype);
  world.scenes().Register(std::string("Prototypes/") + kParkingPrototypeScene, BuildParkingPrototype);
}

}  // namespace Qorv::Tazzle
