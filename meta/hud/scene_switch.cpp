/*
 * Moves the game from the level scene to a requested scene through the current world, and does
 * nothing when there is no world.
 */
#include "meta/hud/scene_switch.h"

#include <string>

#include "board/level_scene/mugvale_scene.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

void SwitchScene(std::string_view scene) {
  plat::World* world = plat::World::TryCurrent();
  if (!world) return;
  plat::SceneManager& scenes = world->scenes();
  // Tested before the unload, so that an unknown name returns with the level still loaded.
  if (!scenes.IsRegistered(scene)) {
    plat::Log::Error("HUDManager: no scene named " + std::string(scene));
    return;
  }
  if (scenes.GetSceneByName(kMugvaleScene)) (void)scenes.UnloadSceneAsync(kMugvaleScene);
  (void)scenes.LoadSceneAsync(scene, plat::LoadSceneMode::Additive);
}

}  // namespace Qorv::Tazzle
