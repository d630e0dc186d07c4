#pragma once
// Small boards for the merge and clearing rules: a plain level of one stage,
// packs placed on cells as a drop leaves them, and what a drop's completion
// runs (one merge pass per dropped cell).
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "sibling_game/level_data/level_records.h"
#include "sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
class LevelManager;
class PackObject;
}  // namespace Qorv::Loftra

namespace Qorv::Loftra::testing {

// A cols x rows level of plain cells with one stage of these goals.
TraySceneRun::Options FixtureLevel(int32_t cols, int32_t rows, std::vector<RequireData> goals = {});
// The same with one stage per goal list.
TraySceneRun::Options FixtureStages(int32_t cols, int32_t rows, std::vector<std::vector<RequireData>> stages);
// A level of these cell types (row by row) and stages.
TraySceneRun::Options FixtureBoard(std::vector<std::vector<int32_t>> cellTypes,
                                   std::vector<std::vector<RequireData>> stages);
// An item goal and a tile-item goal.
inline RequireData ItemGoal(int32_t type, int32_t count) { return {false, type, 0, count}; }
inline RequireData TileGoal(int32_t itemTile, int32_t count) { return {true, -1, itemTile, count}; }

// A pack of these item types standing on the cell, settled.
PackObject* PlacePack(LevelManager& board, plat::Vec2Int at, const std::vector<int32_t>& types);
// The item types in the cell's pack, slot by slot (-1 free); empty when the cell holds none.
std::vector<int32_t> CellTypes(const LevelManager& board, plat::Vec2Int at);
// What a drop's completion runs for these cells.
void CompleteDrop(LevelManager& board, const std::vector<plat::Vec2Int>& cells);
// Replaces the trays' packs: one entry per tray, one type list per pack.
void SetTrays(LevelManager& board, const std::vector<std::vector<std::vector<int32_t>>>& trays);
// Tray `t` (0-based) dragged by the pointer until its far pack is above the
// cell (its second pack then over the cell below), released, and its packs
// landed: what follows a drop (the next deal when every tray is empty, a
// merge pass per cell, the lose check and the save) has run.
void DragTray(TraySceneRun& run, int32_t t, plat::Vec2Int cell);

}  // namespace Qorv::Loftra::testing
