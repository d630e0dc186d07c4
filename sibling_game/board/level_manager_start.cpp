// The level start: rate table, skin, level record, the saved board checked
// and its stage and goals restored, the cells and table pieces row by row
// (restored cells from their saved entries), the merge lists, then the
// first deal and the level-start events of a fresh level, or the saved
// trays of a resumed one.
#include <stdexcept>
#include <string>

#include "framework/scene_helpers/grid_layout.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/tile_object.h"

namespace Qorv::Loftra {
namespace {

void SizeLayout(const plat::Ref<plat::GameObject>& container, int32_t col, int32_t row) {
  plat::GameObject* object = container.Get();
  GridLayout* layout = object ? object->GetComponent<GridLayout>() : nullptr;
  if (!layout) return;
  layout->col = col;
  layout->row = row;
}

std::string CellSuffix(int32_t col, int32_t row) { return std::to_string(col) + "_" + std::to_string(row); }

}  // namespace

int32_t LevelManager::LevelEntry() const {
  const auto table = LevelContainer::Instance();
  return table ? table->EntryOf(LevelNumber()) : 0;
}

void LevelManager::LoadLevel() {
  const auto config = GameConfig::Instance();
  const auto table = LevelContainer::Instance();
  if (!config || !table) throw std::runtime_error("no tray configuration or level table is loaded");
  const int32_t level = LevelNumber();

  // 1. The rate table follows the stage index the previous level left behind.
  rateQuantity = RateTableFor(level, CurrentStageIndex ? CurrentStageIndex->Value() : 0);

  // 2. The skin.
  const auto skin = static_cast<size_t>(SkinIndex(level));
  if (plat::Renderer* renderer = planeRender.Get(); renderer && skin < config->planeMaterial.size())
    renderer->SetSharedMaterial(config->planeMaterial[skin]);
  if (config->materialSkin && skin < config->offsetTexture.size())
    config->materialSkin->SetMainTextureOffset(config->offsetTexture[skin]);

  // 3. The record: a level past the end of the table starts it over.
  CurrentLevelData = table->LevelFor(level);
  if (!CurrentLevelData) throw std::runtime_error("the tray level table is empty");
  Col = CurrentLevelData->Col();
  Row = CurrentLevelData->Row();
  FactorCash = CurrentLevelData->isHardLevel ? 2.0f : 1.0f;

  // 4-8. The saved board: its stage, its goals, whether it holds a board to resume.
  resumed_ = RestoreRecord(*CurrentLevelData);

  // The item templates, found once: restored cells already spawn packs.
  itemTemplates_.clear();
  for (const TypeItem& item : config->items) itemTemplates_.push_back(plat::TemplateLibrary::Find(item.template_));

  // 9, 10. Cells and table pieces, then the pieces' patterns.
  BuildCells(*CurrentLevelData, resumed_ ? tableInfo_->Value().table : std::vector<TileInfo>{});
  for (const auto& piece : tableParts)
    if (TileObject* tile = piece.Get()) tile->Init();

  // 11. The merge rule's lists, one per item type.
  items.clear();
  items.reserve(config->items.size());
  for (size_t type = 0; type < config->items.size(); ++type)
    items.push_back({static_cast<int32_t>(type), DynamicArray<plat::Ref<ItemObject>>(64)});

  // 12-14. A resumed level reports nothing.
  if (resumed_) {
    SpawnPackTray();
    ScheduleResumeCheck();
  } else {
    SpawnNewPack();
  }
  if (playerDataVariable) playerDataVariable->Raise();
  if (resumed_) return;
  AppEventTracker::PushLevelStart();
  AppEventTracker::PushStageStart(CurrentStageIndex ? CurrentStageIndex->Value() : 0);
}

void LevelManager::BuildCells(const LevelData& level, const std::vector<TileInfo>& saved) {
  const auto config = GameConfig::Instance();
  plat::GameObject* cellParent = parentGrid.Get();
  plat::GameObject* pieceParent = tablePartParent.Get();
  if (!cellParent || !pieceParent || !gridTemplate || !tablePart)
    throw std::runtime_error("the scene lacks the cell or table-piece containers or templates");
  // Every rectangular size lays out right: the layouts take the level's size first.
  SizeLayout(parentGrid, Col, Row);
  SizeLayout(tablePartParent, Col, Row);
  grids.clear();
  tableParts.clear();
  grids.reserve(static_cast<size_t>(Col) * static_cast<size_t>(Row));
  tableParts.reserve(grids.capacity());
  for (int32_t row = 0; row < Row; ++row) {
    const TileRow& cells = level.tiles.at(static_cast<size_t>(row));
    for (int32_t col = 0; col < Col; ++col) {
      plat::GameObject* pieceObject = plat::Instantiate(tablePart, &pieceParent->transform());
      pieceObject->SetName("Table_" + CellSuffix(col, row));
      TileObject* piece = pieceObject->GetComponent<TileObject>();
      if (piece) piece->PositionTable = {col, row};
      tableParts.emplace_back(piece);

      plat::GameObject* cellObject = plat::Instantiate(gridTemplate, &cellParent->transform());
      cellObject->SetName("Cell_" + CellSuffix(col, row));
      GridComponent* cell = cellObject->GetComponent<GridComponent>();
      if (!cell) throw std::runtime_error("the cell template carries no GridComponent");
      cell->Row = row;
      cell->Col = col;
      const int32_t type = cells.tiles.at(static_cast<size_t>(col)).tile;
      if (grids.size() < saved.size()) cell->SetTile(saved[grids.size()], type);
      else cell->SetTileIndex(type);
      grids.emplace_back(cell);
      if (config->tiles.at(static_cast<size_t>(type)).isHole) cellObject->SetActive(false);
    }
  }
}

}  // namespace Qorv::Loftra
