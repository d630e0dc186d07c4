#include "sibling_game/scene/menu_scene.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/scene/sample_scene.h"

namespace Qorv::Loftra {
namespace {

const plat::Color kBackground{0.62f, 0.80f, 0.93f, 1};
const plat::Color kInk{0.12f, 0.22f, 0.40f, 1};

void BuildMenuScene(plat::World& world) {
  plat::GameObject& root = *world.CreateGameObject(kMenuScene);
  root.AddComponent<plat::Canvas>();
  root.AddComponent<plat::GraphicRaycaster>();
  VeltoEngine::UI::AddStretchedRect(root, "Background").AddComponent<plat::Image>()->SetColor(kBackground);
  const auto level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
  VeltoEngine::UI::AddLabel(root, "TrayLevel", {0, 160}, {420, 80}, "Level " + std::to_string(level->Value()), 48)
      .SetColor(kInk);
  VeltoEngine::UI::AddButton(root, "TrayPlay", {0, -40}, {300, 110}, "Play", [] {
    if (plat::World* w = plat::World::TryCurrent()) w->scenes().LoadSceneAsync(kSampleScene, plat::LoadSceneMode::Single);
  });
}

}  // namespace

void RegisterMenuScene(plat::World& world) {
  world.scenes().Register(kMenuScene, [](plat::World& w, plat::Scene&) { BuildMenuScene(w); });
}

}  // namespace Qorv::Loftra
