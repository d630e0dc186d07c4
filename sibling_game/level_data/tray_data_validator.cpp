/*
 * Looks for data that reads well but would break play, and collects every broken rule in one list
 * through a shared Report. ValidateTrayData checks the configuration first and then each level,
 * going down through stages and goals. The level checks receive the configuration as a pointer
 * that is null when its file could not be read; they then apply only the rules that the level
 * table can settle alone. Entries already reported elsewhere are skipped, not reported again.
 */
#include "sibling_game/level_data/tray_data_validator.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "board/level_data/json_field_reader.h"
#include "sibling_game/scene/tray_catalog.h"

namespace Qorv::Loftra {
namespace {

using Qorv::Tazzle::DataError;
using Qorv::Tazzle::FieldPath;
using Qorv::Tazzle::IndexPath;

// Fills in the file name so that the checks pass only a field and a message. It holds a reference
// to the caller's list and must not outlive it. Configuration errors carry no level.
class Report {
 public:
  explicit Report(std::vector<DataError>& errors) : errors_(errors) {}
  void Config(std::string field, std::string message) {
    errors_.push_back({std::string(kTrayGameConfigFile), std::nullopt, std::move(field), std::move(message)});
  }
  void Level(std::optional<int32_t> level, std::string field, std::string message) {
    errors_.push_back({std::string(kTrayLevelTableFile), level, std::move(field), std::move(message)});
  }

 private:
  std::vector<DataError>& errors_;
};

// The sign is tested before the cast to size_t, so a negative index is refused as such and not by
// way of wraparound. It guards the direct indexing into the configuration's lists below.
bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

void CheckConfig(const GameConfig& config, Report& report) {
  if (config.items.empty()) report.Config("items", "no item type");
  for (size_t i = 0; i < config.items.size(); ++i) {
    const TypeItem& item = config.items[i];
    const std::string path = IndexPath("items", i);
    if (!IsItemTemplate(item.template_))
      report.Config(FieldPath(path, "template"), "\"" + item.template_ + "\" is not an item template of the scene");
    if (!IsRegisteredIcon(item.icon)) report.Config(FieldPath(path, "icon"), "\"" + item.icon + "\" is not a registered icon");
  }
  std::set<std::string> tileItemNames;
  for (size_t i = 0; i < config.itemTiles.size(); ++i) {
    const ItemOnTiles& entry = config.itemTiles[i];
    const std::string path = IndexPath("itemTiles", i);
    if (!TileItemKindOf(entry.template_))
      report.Config(FieldPath(path, "template"), "\"" + entry.template_ + "\" is not a tile-item template of the scene");
    if (!IsRegisteredIcon(entry.icon)) report.Config(FieldPath(path, "icon"), "\"" + entry.icon + "\" is not a registered icon");
    // Cells refer to tile-item types by name, so a name has to lead to a single entry. The insert
    // fails on a repeat, which puts the error on the later entry and leaves the first one alone.
    if (!tileItemNames.insert(entry.name).second)
      report.Config(FieldPath(path, "name"), "\"" + entry.name + "\" names an earlier tile-item type too");
  }
  bool anyCell = false;
  for (size_t i = 0; i < config.tiles.size(); ++i) {
    const TypeTiles& tile = config.tiles[i];
    const std::string path = IndexPath("tiles", i);
    // One cell type that is not a hole is enough for the whole list, so the result is gathered
    // here and judged after the loop.
    anyCell = anyCell || !tile.isHole;
    if (tile.isHole && tile.haveItem) report.Config(FieldPath(path, "haveItem"), "a hole cannot hold a tile item");
    if (tile.haveItem && !config.FindItemTile(tile.nameItem))
      report.Config(FieldPath(path, "nameItem"), "\"" + tile.nameItem + "\" names no tile-item type");
  }
  if (!anyCell) report.Config("tiles", "no cell type that is not a hole");
  std::map<BoosterItem, int> boosters;
  for (size_t i = 0; i < config.boosterConfig.size(); ++i) {
    const BoosterConfig& row = config.boosterConfig[i];
    const std::string path = IndexPath("boosterConfig", i);
    // Comparing with exactly 2 reports a repeated booster once, at its second row, however many
    // more follow. The increment also creates the key that the search for missing boosters tests
    // below.
    if (++boosters[row.type] == 2)
      report.Config(FieldPath(path, "type"), std::string(BoosterItemName(row.type)) + " is listed twice");
    if (row.levelUnlock < 1) report.Config(FieldPath(path, "levelUnlock"), "must be 1 or more");
    if (row.prrice < 0) report.Config(FieldPath(path, "prrice"), "must not be negative");
  }
  for (BoosterItem item : kBoosterItems)
    if (!boosters.contains(item)) report.Config("boosterConfig", std::string(BoosterItemName(item)) + " has no row");
  if (!config.materialSkin) report.Config("materialSkin", "missing");
  // More entries than needed are accepted. The 5 in the message is written out, so it has to
  // change together with kMinSkinEntries.
  auto skinArray = [&](std::string_view key, size_t size) {
    if (size < kMinSkinEntries)
      report.Config(std::string(key), "holds " + std::to_string(size) + " entries; one per skin (5) is needed");
  };
  skinArray("offsetTexture", config.offsetTexture.size());
  skinArray("planeMaterial", config.planeMaterial.size());
  skinArray("gridMaterial", config.gridMaterial.size());
}

// Index i is the weight of a tray with i + 1 packs. {3, 1, 0} passes, while {3, 1, 2} is reported
// at index 2 because that weight would allow three packs.
void CheckWeights(const std::vector<int32_t>& weights, const std::string& path, int32_t level, Report& report) {
  if (weights.empty()) {
    report.Level(level, path, "is empty");
    return;
  }
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] < 0) report.Level(level, IndexPath(path, i), "must not be negative");
    // A tray of three packs could never be placed.
    if (i >= 2 && weights[i] != 0) report.Level(level, IndexPath(path, i), "a tray holds at most two packs; must be 0");
  }
}

// The tile items the level's cells carry, by tile-item type.
std::map<int32_t, int32_t> TileItemCapacity(const LevelData& level, const GameConfig& config) {
  std::map<int32_t, int32_t> capacity;
  for (const TileRow& row : level.tiles)
    for (const TileData& cell : row.tiles) {
      // Bad cell numbers and unknown names are passed over here and below, since the level and
      // configuration checks report them. They add nothing to the capacity.
      if (!InRange(cell.tile, config.tiles.size())) continue;
      const TypeTiles& type = config.tiles[static_cast<size_t>(cell.tile)];
      if (!type.haveItem) continue;
      const ItemOnTiles* entry = config.FindItemTile(type.nameItem);
      if (!entry) continue;
      const auto kind = TileItemKindOf(entry->template_);
      if (!kind) continue;
      // The pointer leads into itemTiles, so subtracting the start of the array gives the entry's
      // index, the same number that a goal stores in itemTile.
      const auto index = static_cast<int32_t>(entry - config.itemTiles.data());
      // A Toast gives as many as its health and other kinds give one. If that health were 3, two
      // Toast cells would add 6.
      capacity[index] += kind == TileItemKind::Toast ? TileItemHealth(*kind) : 1;
    }
  return capacity;
}

void CheckGoal(const RequireData& goal, const Stage& stage, const std::string& path, int32_t level,
               const GameConfig* config, Report& report) {
  if (goal.count < 1) report.Level(level, FieldPath(path, "count"), "must be 1 or more");
  // The remaining rules compare with lists of the configuration, so without one only the count can
  // be judged.
  if (!config) return;
  if (!goal.collectTileItem) {
    if (!InRange(goal.type, config->items.size())) {
      report.Level(level, FieldPath(path, "type"), "item type " + std::to_string(goal.type) + " is outside items");
    } else if (std::ranges::find(stage.types, goal.type) == stage.types.end()) {
      report.Level(level, FieldPath(path, "type"),
                   "item type " + std::to_string(goal.type) + " is never dealt in this stage (not among its types)");
    }
    return;
  }
  if (!InRange(goal.itemTile, config->itemTiles.size())) {
    report.Level(level, FieldPath(path, "itemTile"), "tile-item type " + std::to_string(goal.itemTile) + " is outside itemTiles");
  } else {
    const auto kind = TileItemKindOf(config->itemTiles[static_cast<size_t>(goal.itemTile)].template_);
    // An entry without a known kind is already reported by the configuration check, so it is let
    // through here.
    if (kind && !TileItemKindCounts(*kind))
      report.Level(level, FieldPath(path, "itemTile"),
                   "a " + std::string(TileItemKindName(*kind)) + " tile item never counts toward a goal");
  }
  // Items route to the first goal whose type matches, of either kind.
  if (InRange(goal.type, config->items.size()))
    report.Level(level, FieldPath(path, "type"),
                 "a tile-item goal's type must name no item type (items would be sent to it)");
}

void CheckStage(const Stage& stage, const std::string& path, int32_t level, const GameConfig* config, Report& report) {
  if (stage.types.empty()) report.Level(level, FieldPath(path, "types"), "is empty");
  if (config)
    for (size_t i = 0; i < stage.types.size(); ++i)
      if (!InRange(stage.types[i], config->items.size()))
        report.Level(level, IndexPath(FieldPath(path, "types"), i),
                     "item type " + std::to_string(stage.types[i]) + " is outside items");
  // Without types the distinct count is 0 and the message would ask for 1 to 0, so an empty list
  // gets only the error above.
  if (!stage.types.empty()) {
    const int32_t n = DealtTypeCount(stage);
    const int32_t distinct = DistinctTypeCount(stage);
    // Three different types with [1, 3] deal min(4, 3) = 3, less one as 3 exceeds 1, so 2, which
    // passes. Types {0, 0, 1} with [3, 9] deal min(4, 9) = 4, less one, so 3, but only 2 are
    // distinct and the stage is reported.
    if (n < 1 || n > distinct)
      report.Level(level, FieldPath(path, "elementTypePerTray"),
                   "gives " + std::to_string(n) + " types per pack; must be 1 to " + std::to_string(distinct) +
                       " (the distinct types of the stage)");
  }
  const plat::Vec2Int amount = stage.amountRandom;
  // The upper bound is exclusive: [1, 7] deals 1 to 6 items and just fits the six slots, while [3,
  // 3] leaves no number to pick. The 7 and the six in the message are written out and must follow
  // kPackSlots.
  if (amount.x < 1 || amount.y <= amount.x || amount.y > kPackSlots + 1)
    report.Level(level, FieldPath(path, "amountRandom"),
                 "[" + std::to_string(amount.x) + ", " + std::to_string(amount.y) +
                     "] must have 1 <= x < y <= 7 (items per pack in [x, y), six slots)");
  CheckWeights(stage.randomBoardWeight1, FieldPath(path, "randomBoardWeight1"), level, report);
  CheckWeights(stage.randomBoardWeight2, FieldPath(path, "randomBoardWeight2"), level, report);
  CheckWeights(stage.randomBoardWeight3, FieldPath(path, "randomBoardWeight3"), level, report);
  if (stage.require.empty()) report.Level(level, FieldPath(path, "require"), "no goal: the stage would never end");
  // The flag is part of the key because the two kinds of goal number different lists: item type 2
  // and tile-item type 2 may stand side by side in a stage.
  std::set<std::pair<bool, int32_t>> seen;
  for (size_t g = 0; g < stage.require.size(); ++g) {
    const RequireData& goal = stage.require[g];
    const std::string goalPath = IndexPath(FieldPath(path, "require"), g);
    CheckGoal(goal, stage, goalPath, level, config, report);
    const int32_t key = goal.collectTileItem ? goal.itemTile : goal.type;
    if (!seen.insert({goal.collectTileItem, key}).second)
      report.Level(level, goalPath, "a goal of the same kind and type comes earlier in this stage");
  }
}

void CheckLevel(const LevelData& levelData, int32_t level, const GameConfig* config, Report& report) {
  if (levelData.stages.empty()) report.Level(level, "stages", "no stage");
  if (levelData.tiles.empty()) report.Level(level, "tiles", "no row");
  // Row 0 sets the width for the whole board. The test for an empty list is needed because front()
  // on an empty vector is undefined.
  const size_t columns = levelData.tiles.empty() ? 0 : levelData.tiles.front().tiles.size();
  bool anyCell = false;
  for (size_t r = 0; r < levelData.tiles.size(); ++r) {
    const auto& cells = levelData.tiles[r].tiles;
    const std::string rowPath = FieldPath(IndexPath("tiles", r), "tiles");
    if (cells.empty()) report.Level(level, rowPath, "is an empty row");
    else if (cells.size() != columns)
      report.Level(level, rowPath, "holds " + std::to_string(cells.size()) + " cells; row 0 holds " + std::to_string(columns));
    for (size_t c = 0; c < cells.size(); ++c) {
      const int32_t tile = cells[c].tile;
      if (!config) continue;
      if (!InRange(tile, config->tiles.size())) {
        report.Level(level, FieldPath(IndexPath(rowPath, c), "tile"), "cell type " + std::to_string(tile) + " is outside tiles");
        // Leaves the cell before its number is used as an index into the cell types.
        continue;
      }
      anyCell = anyCell || !config->tiles[static_cast<size_t>(tile)].isHole;
    }
  }
  // Without a configuration no cell is ever looked up and anyCell stays false, so the pointer is
  // tested first to avoid a false error.
  if (config && !levelData.tiles.empty() && !anyCell) report.Level(level, "tiles", "no cell that is not a hole");
  for (size_t s = 0; s < levelData.stages.size(); ++s)
    CheckStage(levelData.stages[s], IndexPath("stages", s), level, config, report);
  if (!config) return;
  // Tile-item goals over all stages against the tile items on the board.
  const auto capacity = TileItemCapacity(levelData, *config);
  // Goals are summed over the stages because they all draw on one board: goals for 4 and 5 of a
  // type want 9, and a board that gives 8 is reported. The sum has 64 bits, as several large
  // 32-bit counts could overflow. Counts below 1 are left out, so that a negative one cannot hide
  // a shortage.
  std::map<int32_t, int64_t> wanted;
  for (const Stage& stage : levelData.stages)
    for (const RequireData& goal : stage.require)
      if (goal.collectTileItem && goal.count > 0) wanted[goal.itemTile] += goal.count;
  for (const auto& [itemTile, count] : wanted) {
    // A type outside the list has its own error from CheckGoal.
    if (!InRange(itemTile, config->itemTiles.size())) continue;
    const auto found = capacity.find(itemTile);
    const int32_t available = found == capacity.end() ? 0 : found->second;
    if (count > available)
      report.Level(level, "stages",
                   "tile-item goals of type " + std::to_string(itemTile) + " ask for " + std::to_string(count) +
                       "; the board's tile items give at most " + std::to_string(available));
  }
}

}  // namespace

int32_t DealtTypeCount(const Stage& stage) {
  // 64-bit so that no authored value can overflow.
  int64_t n = std::min<int64_t>(static_cast<int64_t>(stage.types.size()) + 1, stage.elementTypePerTray.y);
  // With three types, [2, 4] starts at min(4, 4) = 4 and drops to 3, while [4, 4] stays at 4
  // because nothing exceeds x. The result can be zero or negative; CheckStage relies on seeing
  // such values to report them.
  if (n > stage.elementTypePerTray.x) --n;
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Repeats in the list count once: {1, 1, 4} gives 2.
int32_t DistinctTypeCount(const Stage& stage) {
  return static_cast<int32_t>(std::set<int32_t>(stage.types.begin(), stage.types.end()).size());
}

std::vector<DataError> ValidateTrayData(const TrayDataSet& data) {
  std::vector<DataError> errors;
  Report report(errors);
  if (data.gameConfig) CheckConfig(*data.gameConfig, report);
  // A missing table or configuration adds no error here, since reading has already reported the
  // file.
  if (!data.levelTable) return errors;
  if (data.levelTable->levels.empty()) report.Level(std::nullopt, "levels", "the level table is empty");
  // The level number is the place in the table counted from 1. The raw pointer may be null and is
  // only borrowed for the call.
  for (size_t i = 0; i < data.levelTable->levels.size(); ++i)
    CheckLevel(data.levelTable->levels[i], static_cast<int32_t>(i + 1), data.gameConfig.get(), report);
  return errors;
}

}  // namespace Qorv::Loftra
