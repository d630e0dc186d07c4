/*
 * Sets up the rocket booster's launchers, one in front of each board column. BuildRocketRig
 * creates the rig under the board and gives controller and rig the same fire event; the rig then
 * waits for the show event. The first show builds all launchers and rockets, later ones only
 * switch the launchers on or off.
 */
#include "sibling_game/scene/rocket_rig.h"

#include <string>

#include "platform/assets/asset_database.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/rocket_controller.h"
#include "sibling_game/scene/tray_meshes.h"
#include "sibling_game/scene/tray_templates.h"

namespace Qorv::Loftra {
namespace {

constexpr float kLauncherNear = 1.4f;  // past the near row, toward the trays
constexpr float kLauncherHeight = 0.4f;

}  // namespace

void RocketRig::OnEnable() {
  if (rocketShowEvent) show_ = rocketShowEvent->AddListener([this](const bool& shown) { Show(shown); });
}

void RocketRig::OnDisable() { show_ = {}; }

void RocketRig::Show(bool shown) {
  // Building waits for the first show, when the board's cells are needed for the positions. A
  // failed attempt leaves built_ false, so a later show can try again.
  if (shown && !built_) Build();
  for (const auto& ref : launchers_)
    if (plat::GameObject* launcher = ref.Get()) launcher->SetActive(shown);
}

void RocketRig::Build() {
  const LevelManager* board = LevelManager::InstanceRaw();
  RocketController* rockets = controller.Get();
  // Leaves before anything is changed. Without rows there would be no near row to measure from.
  if (!board || !rockets || board->Row <= 0) return;
  built_ = true;
  // Old entries go first, so that index 0 is column 0 in both lists once the loop has filled them.
  rockets->rockets.clear();
  rockets->defaultPosition.clear();
  plat::World& world = plat::World::Current();
  for (int32_t col = 0; col < board->Col; ++col) {
    const GridComponent* near = board->GetGrid({col, board->Row - 1});
    const plat::Vec3 cell = near ? near->transform().position() : plat::Vec3::Zero();
    // Raised above the cell and moved toward the trays: from a cell at (3, 0, 1) to (3, 0.4,
    // -0.4).
    const plat::Vec3 at = cell + plat::Vec3{0, kLauncherHeight, -kLauncherNear};
    plat::GameObject* launcher = world.CreateGameObject("Rocket_" + std::to_string(col), &transform());
    launcher->transform().SetPosition(at);
    launcher->AddComponent<plat::BoxCollider>()->SetSize({0.9f, 0.4f, 0.9f});
    launcher->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        TrayBlockMesh("TrayRocketLauncher", {0.8f, 0.2f, 0.8f}, {0.95f, 0.35f, 0.25f, 1}));
    launcher->AddComponent<plat::MeshRenderer>();
    auto* button = launcher->AddComponent<RocketButton>();
    // The same number finds this column's rocket and resting place in the controller.
    button->index = col;
    button->rocketFireEvent = rocketFireEvent;
    button->rocketShowEvent = rocketShowEvent;
    launchers_.emplace_back(launcher);

    plat::GameObject* rocket = world.CreateGameObject("Rocket", &transform());
    rocket->transform().SetPosition(at + plat::Vec3{0, 0.3f, 0});
    rocket->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        TrayBlockMesh("TrayRocket", {0.35f, 0.35f, 0.9f}, {0.85f, 0.85f, 0.9f, 1}));
    rocket->AddComponent<plat::MeshRenderer>();
    // Rockets start hidden and are not in launchers_, so showing the launchers does not reveal
    // them.
    rocket->SetActive(false);
    rockets->rockets.emplace_back(rocket);
    rockets->defaultPosition.push_back(rocket->transform().position());
  }
}

void BuildRocketRig(plat::World& world, LevelManager& board) {
  const auto swap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  const auto show = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset);
  const auto fire = plat::AssetDatabase::GetOrCreate<plat::IntGameEvent>(kRocketFireAsset);
  swap->SetRawValue(false);  // a swap armed in an earlier level is not carried over

  // As a child of the board, the rig belongs to that board's hierarchy.
  plat::GameObject* rig = world.CreateGameObject("Rockets", &board.transform());
  auto* controller = rig->AddComponent<RocketController>();
  controller->rocketEvent = fire;
  auto* rocketRig = rig->AddComponent<RocketRig>();
  rocketRig->rocketShowEvent = show;
  rocketRig->rocketFireEvent = fire;
  // Build fills the lists of this controller and gives up without it.
  rocketRig->controller = controller;
}

}  // namespace Qorv::Loftra
