/*
 * Compares a stored board with the level and configuration it would be restored on and returns the
 * first mismatch as a sentence, or nothing when the record fits. TableSaveProblem settles the
 * facts about the whole board before it visits single cells, because CellProblem divides by the
 * level's column count and indexes its rows. Packs in cells and packs in trays share PackProblem.
 * ReadLeniently comes after a passed check and changes the record in place.
 */
#include "sibling_game/save/table_save_check.h"

#include <cmath>

#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/level_records.h"
#include "sibling_game/scene/tray_catalog.h"

namespace Qorv::Loftra {
namespace {

constexpr size_t kPackSlots = 6;
constexpr size_t kTrayPacks = 2;

bool InRange(int32_t value, size_t size) { return value >= 0 && static_cast<size_t>(value) < size; }

// An empty pack passes here, as a cell may stand bare; the tray check refuses empty packs itself.
std::optional<std::string> PackProblem(const std::vector<int32_t>& slot, const GameConfig& config,
                                       const std::string& where) {
  if (slot.size() > kPackSlots) return where + " holds " + std::to_string(slot.size()) + " items";
  for (int32_t type : slot)
    if (!InRange(type, config.items.size())) return where + " holds item type " + std::to_string(type);
  return std::nullopt;
}

std::optional<std::string> CellProblem(const TileInfo& tile, size_t k, const LevelData& level,
                                       const GameConfig& config) {
  const std::string where = "cell " + std::to_string(k);
  if (tile.index < 0 || static_cast<size_t>(tile.index) != k) return where + " is stored as index " + std::to_string(tile.index);
  // Cells are stored row by row: on a board 5 columns wide, cell 13 is column 3 of row 2.
  const size_t col = k % static_cast<size_t>(level.Col());
  const size_t row = k / static_cast<size_t>(level.Col());
  const int32_t cellType = level.tiles[row].tiles[col].tile;
  if (!InRange(cellType, config.tiles.size())) return where + " has an unknown cell type";
  const TypeTiles& type = config.tiles[static_cast<size_t>(cellType)];
  if (auto problem = PackProblem(tile.slot, config, where)) return problem;
  if (type.isHole && (!tile.slot.empty() || tile.haveItemTile)) return where + " is a hole but holds a pack or tile item";
  if (!tile.haveItemTile) return std::nullopt;
  // Null when the cell type carries no item, or when its item name has no entry in the
  // configuration.
  const ItemOnTiles* entry = type.haveItem ? config.FindItemTile(type.nameItem) : nullptr;
  if (!entry) return where + " holds a tile item its cell type has none of";
  if (!InRange(tile.itemTile, config.itemTiles.size())) return where + " holds tile-item type " + std::to_string(tile.itemTile);
  const auto kind = TileItemKindOf(entry->template_);
  const int32_t health = kind ? TileItemHealth(*kind) : 1;
  // Damage counts up from 0 and stays below the health: health 3 admits 0, 1 and 2. A template
  // without a known kind has health 1, so only 0 passes.
  if (tile.data < 0 || tile.data >= health)
    return where + "'s tile item has damage " + std::to_string(tile.data) + " (health " + std::to_string(health) + ")";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TableSaveProblem(const TableSave& save, const LevelData& level, const GameConfig& config) {
  if (!InRange(save.currentStage, level.stages.size()))
    return "stage " + std::to_string(save.currentStage) + " is not a stage of the level";
  // With no cells stored the trays are not examined either.
  if (save.table.empty()) return std::nullopt;
  const size_t cells = static_cast<size_t>(level.Col()) * static_cast<size_t>(level.Row());
  // This also keeps a level of zero columns away from the division in CellProblem: its cell count
  // is 0, which a table with entries cannot match.
  if (save.table.size() != cells)
    return std::to_string(save.table.size()) + " cells stored for a board of " + std::to_string(cells);
  for (const TileRow& row : level.tiles)
    if (row.tiles.size() != static_cast<size_t>(level.Col())) return "the level's rows differ in length";
  for (size_t k = 0; k < save.table.size(); ++k)
    if (auto problem = CellProblem(save.table[k], k, level, config)) return problem;
  for (size_t t = 0; t < save.tray.size(); ++t) {
    // A tray place may be vacant.
    if (!save.tray[t]) continue;
    const std::string where = "tray " + std::to_string(t + 1);
    const auto& packs = save.tray[t]->slot;
    if (packs.size() > kTrayPacks) return where + " holds " + std::to_string(packs.size()) + " packs";
    for (const PackSave& pack : packs) {
      if (pack.slot.empty()) return where + " holds a pack of no items";
      if (auto problem = PackProblem(pack.slot, config, where)) return problem;
    }
  }
  return std::nullopt;
}

void ReadLeniently(TableSave& save, const LevelData& level) {
  // The stage index is tested again because it selects the goal list to measure against. A list
  // shorter than the stage's goals is left as it is.
  if (InRange(save.currentStage, level.stages.size())) {
    const size_t goals = level.stages[static_cast<size_t>(save.currentStage)].require.size();
    if (save.currentRequire.size() > goals) save.currentRequire.resize(goals);
  }
  for (RequireDataInstanced& goal : save.currentRequire)
    if (goal.currentCount < 0) goal.currentCount = 0;
  // NaN compares false with 0, so the sign test alone would let it through.
  if (!std::isfinite(save.timeMatch) || save.timeMatch < 0) save.timeMatch = 0;
}

}  // namespace Qorv::Loftra
