/*
 * Decides whether the saved board is worth resuming, offers the choice and carries out the answer.
 * OfferIfProgress asks SavedProgress and, on a yes, shows the panel that BuildPanelContinue left
 * inactive. Its two buttons lead to Resume, which loads the level scene with the save as it is, or
 * to StartNewGame, which runs NewGame first. What both sides share is the TableSave: SavedProgress
 * reads its goals, stage and cells, and NewGame empties those same three.
 */
#include "sibling_game/ui/panel_continue.h"

#include <algorithm>

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"

namespace Qorv::Loftra {
namespace {

// Without a world, or with the scene not registered, the call does nothing and the player stays
// where they are.
void PlayLevel() {
  if (plat::World* world = plat::World::TryCurrent(); world && world->scenes().IsRegistered(kSampleScene))
    world->scenes().LoadSceneAsync(kSampleScene, plat::LoadSceneMode::Single);
}

std::string Tr(const char* key) { return plat::Localization::GetString("Game", key); }

}  // namespace

bool PanelContinue::SavedProgress() {
  const auto table = TableInfoVariable::Instance();
  if (!table) return false;
  const TableSave& save = table->Value();
  const int32_t level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset)->Value();
  // Progress on another level does not count: a board saved on level 4 is not offered once the
  // current level is 5.
  if (save.level != level) return false;
  const bool counted = std::any_of(save.currentRequire.begin(), save.currentRequire.end(),
                                   [](const RequireDataInstanced& goal) { return goal.currentCount > 0; });
  // Every stored cell has an entry; one with a pack is a placed one.
  const bool placed = std::any_of(save.table.begin(), save.table.end(), [](const TileInfo& tile) { return !tile.slot.empty(); });
  // Any one sign is enough, so a board with no pack placed still counts when a goal has 1 item or
  // the stage is 1.
  return placed || counted || save.currentStage > 0;
}

bool PanelContinue::OfferIfProgress() {
  if (!SavedProgress()) return false;
  plat::World* world = plat::World::TryCurrent();
  // The search includes inactive objects; the panel is closed until it is offered and would not be
  // found otherwise.
  PanelContinue* panel = world ? world->FindObjectOfType<PanelContinue>(true) : nullptr;
  auto* element = panel ? panel->gameObject().GetComponent<VeltoEngine::UI::UIElement>() : nullptr;
  if (!element) return false;
  element->Show();
  return true;
}

void PanelContinue::NewGame() {
  if (const auto record = PlayerDataVariable::Instance()) {
    PlayerData& data = record->MutableValue();
    // The heart count is handed over unchecked here: a count of 0 asks SetHeartCount for -1.
    data.SetHeartCount(data.heartCount - 1);
  } else {
    plat::Log::Warning("PanelContinue.NewGame: no player record to take the heart from");
  }
  if (const auto table = TableInfoVariable::Instance()) {
    TableSave& save = table->MutableValue();
    // With goals, stage and cells all reset, SavedProgress finds nothing to offer; leaving one of
    // them would bring the panel up again.
    save.currentRequire.clear();
    save.currentStage = 0;
    save.table.clear();
    // Stored at once: a stop before the next save must not bring the dropped board back.
    table->Raise();
  }
}

void PanelContinue::Resume() {
  Continue();
  PlayLevel();
}

void PanelContinue::StartNewGame() {
  // The save is emptied before the level scene is asked for, so the scene cannot load with the old
  // board.
  NewGame();
  PlayLevel();
}

plat::Json PanelContinue::Report() {
  plat::World* world = plat::World::TryCurrent();
  const PanelContinue* panel = world ? world->FindObjectOfType<PanelContinue>(true) : nullptr;
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  report["shown"] = panel->gameObject().activeInHierarchy();
  return report;
}

PanelContinue& BuildPanelContinue(plat::GameObject& root) {
  using VeltoEngine::UI::AddButton;
  using VeltoEngine::UI::AddImage;
  using VeltoEngine::UI::AddLabel;
  plat::GameObject& object = VeltoEngine::UI::AddStretchedRect(root, "PanelContinue");
  VeltoEngine::UI::AddStretchedRect(object, "Backdrop").AddComponent<plat::Image>()->SetColor({0, 0, 0, 0.6f});
  AddImage(object, "Window", {0, 0}, {560, 460}, {0.96f, 0.94f, 0.90f, 1});
  const plat::Color ink{0.12f, 0.22f, 0.40f, 1};
  AddLabel(object, "Title", {0, 150}, {500, 60}, Tr("Continue?"), 44).SetColor(ink);
  AddLabel(object, "Notice", {0, 60}, {500, 90}, Tr("A new game costs one heart"), 28).SetColor(ink);
  auto* panel = object.AddComponent<PanelContinue>();
  object.AddComponent<VeltoEngine::UI::UIElement>();
  // The buttons hold a Ref, not the raw pointer, and look it up on each press, so a press after
  // the panel is gone does nothing.
  const plat::Ref<PanelContinue> self(panel);
  AddButton(object, "ContinueResume", {0, -60}, {320, 80}, Tr("Resume"), [self] {
    if (PanelContinue* p = self.Get()) p->Resume();
  });
  AddButton(object, "ContinueNewGame", {0, -160}, {320, 80}, Tr("New game"), [self] {
    if (PanelContinue* p = self.Get()) p->StartNewGame();
  });
  // Closed last, once all children are in place; from then on OfferIfProgress opens it through the
  // UIElement added above.
  object.SetActive(false);
  return *panel;
}

}  // namespace Qorv::Loftra
