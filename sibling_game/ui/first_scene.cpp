/*
 * Sends a player at exactly level 1 into the sample scene, raising the cover before the
 * asynchronous load so the home screen is hidden meanwhile.
 */
#include "sibling_game/ui/first_scene.h"

#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/global_canvas.h"

namespace Qorv::Loftra {

void FirstScene::Start() {
  if (!currentLevel || currentLevel->Value() != 1) return;
  GlobalCanvas::SetCover(true);
  if (plat::World* world = plat::World::TryCurrent())
    world->scenes().LoadSceneAsync(kSampleScene, plat::LoadSceneMode::Single);
}

}  // namespace Qorv::Loftra
