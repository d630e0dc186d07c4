/*
 * Shows the goals of the current stage as a centred row of cells. BuildBoxRequire registers the
 * cell template, creates the list and gives it the shared variables; Start places the list and
 * loads it, and each change of the player's record loads it again. LoadLevel looks up the level
 * and stage, but takes the goals themselves from the shared table info and hands copies to the
 * list as its data source.
 */
#include "sibling_game/ui/box_require.h"

#include <algorithm>
#include <string>

#include "framework/ui/tween_tracks.h"
#include "framework/ui/ui_build.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/scene/tray_templates.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::PinToAnchor;

constexpr float kListY = -594;  // between the board and the trays, from the top of the screen
constexpr plat::Vec2 kCellSize{64, 64};
constexpr float kChangeStageTime = 0.3f;

// A running board's own level number wins over the shared variable; 0 means that neither is there.
int32_t BoardLevel(const plat::IntVariable* level) {
  if (const LevelManager* board = LevelManager::InstanceRaw()) return board->LevelNumber();
  return level ? level->Value() : 0;
}

// Returns early if the template is already known, so building the box again keeps the first
// registration.
void RegisterItemRequire() {
  if (plat::TemplateLibrary::Find(kItemRequireTemplate)) return;
  plat::TemplateLibrary::Register(kItemRequireTemplate, [](plat::GameObject& root) {
    using VeltoEngine::UI::AddImage;
    using VeltoEngine::UI::AddLabel;
    root.SetLayer(kUiLayer);
    plat::RectTransform::Of(root.transform()).SetSizeDelta(kCellSize);
    auto* cell = root.AddComponent<ItemRequire>();
    auto* icon = root.AddComponent<plat::Image>();
    // The cell is for display only, so its icon, count and mark all let presses through.
    icon->SetRaycastTarget(false);
    cell->icon = icon;
    plat::Text& count = AddLabel(root, "Count", {}, {60, 40}, "", 28);
    count.SetRaycastTarget(false);
    count.SetColor({0.15f, 0.2f, 0.35f, 1});
    // The count and the done mark share one anchor and offset, so the mark takes the count's place
    // in the lower right corner.
    PinToAnchor(count, {1, 0}, {-4, 10}, {60, 40});
    cell->textRequire = &count;
    plat::Image& done = AddImage(root, "Done", {}, {24, 24}, {0.3f, 0.8f, 0.35f, 1});
    done.SetRaycastTarget(false);
    PinToAnchor(done, {1, 0}, {-4, 10}, {24, 24});
    cell->toggle = &done.gameObject();
    // A pop as the cells take the next stage's goals.
    auto* player = root.AddComponent<plat::TweenPlayer>();
    player->SetEnabled(false);
    player->duration = kChangeStageTime;
    auto* scale = root.AddComponent<VeltoEngine::UI::TweenLocalScale>();
    scale->from = {0.6f, 0.6f, 1};
    // Grows from 60% to full size; OutBack overshoots slightly before it settles, which makes the
    // pop.
    scale->to = {1, 1, 1};
    scale->ease = plat::Ease::OutBack;
    player->AddAnimation(*scale);
    cell->tweenChangeStage = player;
  });
}

}  // namespace

BoxRequire* BoxRequire::Find() { return plat::FindObjectOfType<BoxRequire>(); }

void BoxRequire::OnEnable() {
  if (playerDataVariable) recordChanged_ = playerDataVariable->AddListener([this](const PlayerData&) { LoadLevel(); });
}

// The listener captures this, so it must end when the box is disabled.
void BoxRequire::OnDisable() { recordChanged_.Cancel(); }

void BoxRequire::Start() {
  PinToAnchor(*this, {0.5f, 1}, {0, kListY}, {kCellSize.x, kCellSize.y});
  LoadLevel();
}

// Once the game has ended the list is left alone, so record changes after that do not replace the
// goals on screen.
void BoxRequire::LoadLevel() {
  if (const LevelManager* board = LevelManager::InstanceRaw(); board && board->IsEndGame()) return;
  const auto levels = LevelContainer::Instance();
  CurrentLevelData = levels ? levels->LevelFor(BoardLevel(currentLevel.get())) : nullptr;
  // Cleared first, so a missing level or a stage out of range does not leave a pointer to the
  // previous stage.
  CurrentStage = nullptr;
  if (CurrentLevelData) {
    // Stages count from 0: with three stages, 0 to 2 are valid and 3 only logs a warning, after
    // which the goals are still loaded from the table.
    const int32_t stage = currentStageIndex ? currentStageIndex->Value() : 0;
    if (stage >= 0 && static_cast<size_t>(stage) < CurrentLevelData->stages.size())
      CurrentStage = &CurrentLevelData->stages[static_cast<size_t>(stage)];
    else
      plat::Log::Warning("BoxRequire: stage " + std::to_string(stage) + " is outside the level's " +
                         std::to_string(CurrentLevelData->stages.size()) + " stages");
  }
  const auto table = TableInfoVariable::Instance();
  // Without the table info the previous data source stays in place.
  if (!table) return;
  // Each goal is copied into an object of its own, so the list does not point into the table's
  // vector, which may change or reallocate.
  auto source = std::make_shared<DataList>();
  for (const RequireDataInstanced& goal : table->Value().currentRequire)
    source->push_back(std::make_shared<RequireDataInstanced>(goal));
  SetDataSource(std::move(source));
}

void BoxRequire::setDataItem(const DataRef& data, ItemRequire& item) {
  // Set before the base applies the data, so the cell can already reach its box at that point.
  item.box = this;
  BaseBox::setDataItem(data, item);
}

void BoxRequire::resortItem() {
  std::vector<ItemRequire*> shown = GetItemsActive();
  // Sorted by data index, so the row follows the order of the goals whatever order the active
  // cells come in.
  std::ranges::sort(shown, {}, &ItemRequire::Index);
  // The index that falls on the centre: three cells give 1 and offsets of -1, 0 and 1 steps, two
  // give 0.5 and offsets of -0.5 and 0.5. The size becomes a float before the subtraction, so an
  // empty list cannot wrap around.
  const float middle = (static_cast<float>(shown.size()) - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    PinToAnchor(*shown[i], {0.5f, 0.5f}, {(static_cast<float>(i) - middle) * kCellPitch, 0}, kCellSize);
}

BoxRequire& BuildBoxRequire(plat::GameObject& canvas) {
  // Must come before the lookup below, which would otherwise find no template on the first build.
  RegisterItemRequire();
  plat::GameObject& list = VeltoEngine::UI::AddRect(canvas, "BoxRequire", {}, kCellSize);
  list.SetLayer(kUiLayer);
  auto* box = list.AddComponent<BoxRequire>();
  box->attachMent = &list;
  box->templateItem = plat::TemplateLibrary::Find(kItemRequireTemplate);
  box->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
  box->currentStageIndex = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayStageIndexAsset);
  box->playerDataVariable = PlayerDataVariable::Instance();
  return *box;
}

}  // namespace Qorv::Loftra
