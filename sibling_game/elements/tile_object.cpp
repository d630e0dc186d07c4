/*
 * Decides which pieces of the table are visible around one grid position. Init first asks whether
 * its own cell exists, then compares each configured pattern with the real neighbours and shows
 * the objects of those that match. Each question goes through CheckValidRelative, which needs the
 * board, its current level and the configuration to be loaded; without them every cell counts as
 * missing.
 */
#include "sibling_game/elements/tile_object.h"

#include "platform/scene/game_object.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"

namespace Qorv::Loftra {
namespace {

// Whether the level's cell at (col, row) is a hole; a cell type outside the
// configuration counts as one.
bool IsHole(const LevelData& level, const GameConfig& config, int32_t col, int32_t row) {
  // `row` must already be within the level's rows; only the column is checked here, so a row
  // shorter than the others ends in holes.
  const auto& cells = level.tiles[static_cast<size_t>(row)].tiles;
  if (static_cast<size_t>(col) >= cells.size()) return true;
  const int32_t type = cells[static_cast<size_t>(col)].tile;
  if (type < 0 || static_cast<size_t>(type) >= config.tiles.size()) return true;
  return config.tiles[static_cast<size_t>(type)].isHole;
}

}  // namespace

bool TileObject::CheckValidRelative(plat::Vec2Int relative) const {
  const LevelManager* board = LevelManager::Instance();
  const auto config = GameConfig::Instance();
  if (!board || !board->CurrentLevelData || !config) return false;
  // The sums are made in 64 bits so that a large offset cannot overflow before the range test.
  // From (2, 3), the offset (0, 1) gives column 2, row 2.
  const int64_t col = static_cast<int64_t>(PositionTable.x) + relative.x;
  const int64_t row = static_cast<int64_t>(PositionTable.y) - relative.y;
  if (col < 0 || row < 0 || col >= board->Col || row >= board->Row) return false;
  return !IsHole(*board->CurrentLevelData, *config, static_cast<int32_t>(col), static_cast<int32_t>(row));
}

void TileObject::Init() {
  const bool exists = CheckValidRelative({0, 0});
  if (plat::GameObject* surface = plane.Get()) surface->SetActive(exists);
  if (!exists) return;
  for (const NeighborhoodTileConfig& entry : configTile) {
    bool matches = true;
    for (const NeighborhoodTile& neighbour : entry.neighborhoodTile) {
      if (CheckValidRelative(neighbour.positionRelative) != neighbour.isExist) {
        matches = false;
        break;
      }
    }
    // Several patterns may match and all of them show their objects; one with no neighbours listed
    // matches too. Nothing is hidden here, so the objects of unmatched patterns stay as they were.
    if (!matches) continue;
    for (const auto& object : entry.visibleObject)
      if (plat::GameObject* shown = object.Get()) shown->SetActive(true);
  }
}

}  // namespace Qorv::Loftra
