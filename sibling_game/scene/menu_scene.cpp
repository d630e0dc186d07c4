/*
 * Registers a builder for the home scene, which creates a root object with the canvas parts and
 * then lets BuildHomeScreen fill it.
 */
#include "sibling_game/scene/menu_scene.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/world/world.h"
#include "sibling_game/ui/home_layout.h"

namespace Qorv::Loftra {
namespace {

void BuildMenuScene(plat::World& world) {
  plat::GameObject& root = *world.CreateGameObject(kMenuScene);
  root.AddComponent<plat::Canvas>();
  root.AddComponent<plat::GraphicRaycaster>();
  // Laid out on a 720 x 1280 portrait screen, scaled to the real one.
  auto* scaler = root.AddComponent<plat::CanvasScaler>();
  scaler->SetUiScaleMode(plat::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({720, 1280});
  // Halfway between following the width alone and the height alone, so both have a say in the
  // scale.
  scaler->SetMatchWidthOrHeight(0.5f);
  BuildHomeScreen(root);
}

}  // namespace

void RegisterMenuScene(plat::World& world) {
  // Nothing is built at registration; the builder works on the world handed to it when it is
  // called.
  world.scenes().Register(kMenuScene, [](plat::World& w, plat::Scene&) { BuildMenuScene(w); });
}

}  // namespace Qorv::Loftra
