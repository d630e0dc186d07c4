#include "sibling_game/support/tray_board_fixture.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra::testing {

TraySceneRun::Options FixtureLevel(int32_t cols, int32_t rows, std::vector<RequireData> goals) {
  TraySceneRun::Options options;
  options.edit = [cols, rows, goals](TrayDataSet& data) {
    Stage stage;
    stage.types = {0, 1, 2};
    stage.require = goals;
    LevelData level;
    level.stages = {stage};
    TileRow row;
    row.tiles.assign(static_cast<size_t>(cols), TileData{0});
    level.tiles.assign(static_cast<size_t>(rows), row);
    data.levelTable->levels = {level};
  };
  return options;
}

PackObject* PlacePack(LevelManager& board, plat::Vec2Int at, const std::vector<int32_t>& types) {
  GridComponent* cell = board.GetGrid(at);
  if (!cell) return nullptr;
  PackObject* pack = board.SpawnPackWithID(types);
  if (!pack) return nullptr;
  pack->SelectGrid = cell;
  if (!pack->Drop()) return nullptr;
  pack->transform().SetLocalPosition({0, 0.1f, -0.08f});
  return pack;
}

std::vector<int32_t> CellTypes(const LevelManager& board, plat::Vec2Int at) {
  const GridComponent* cell = board.GetGrid(at);
  const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
  return pack ? pack->SlotTypes() : std::vector<int32_t>{};
}

void CompleteDrop(LevelManager& board, const std::vector<plat::Vec2Int>& cells) {
  for (const plat::Vec2Int at : cells) {
    GridComponent* cell = board.GetGrid(at);
    GridComponent* one[] = {cell};
    board.CheckGrid(one);
  }
}

}  // namespace Qorv::Loftra::testing
