#pragma once
// The tray puzzle's level records: one level's cell grid and its stages with
// their goals and dealing rules. Item, tile-item and cell types are positions
// in the arrays of GameConfig; those positions are stored here, in goals and
// in saved boards, so the configuration arrays may only grow at their end.
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/object.h"

namespace Qorv::Loftra {

class LevelContainer;

struct TileData {
  int32_t tile = 0;  // the cell type
};

struct TileRow {
  std::vector<TileData> tiles;  // one per column
};

// One goal: collect `count` items of `type`, or tile items of `itemTile`.
struct RequireData {
  bool collectTileItem = false;
  int32_t type = 0;
  int32_t itemTile = 0;
  int32_t count = 0;
  void Fields(auto& f) { f("collectTileItem", collectTileItem)("type", type)("itemTile", itemTile)("count", count); }
  bool operator==(const RequireData&) const = default;
};

struct Stage {
  std::vector<int32_t> types;          // item types dealt packs may hold
  std::vector<RequireData> require;    // the stage's goals
  plat::Vec2Int elementTypePerTray{2, 2};  // bounds of the distinct types per dealt pack
  plat::Vec2Int amountRandom{2, 3};        // items per dealt pack: uniform in [x, y)
  std::vector<int32_t> randomBoardWeight1{100, 0};  // entry i: weight of i + 1 packs on tray 1
  std::vector<int32_t> randomBoardWeight2{100, 0};
  std::vector<int32_t> randomBoardWeight3{100, 0};
};

struct LevelData {
  std::vector<Stage> stages;
  std::vector<TileRow> tiles;  // row 0 is the far (top) row
  bool isHardLevel = false;    // every board coin is worth 2

  // The owning table, set when the table is loaded; nothing before.
  const class LevelContainer* LevelContainer() const { return container_; }
  void SetLevelContainer(const class LevelContainer* table) { container_ = table; }

  int32_t Col() const { return tiles.empty() ? 0 : static_cast<int32_t>(tiles.front().tiles.size()); }
  int32_t Row() const { return static_cast<int32_t>(tiles.size()); }

 private:
  const class LevelContainer* container_ = nullptr;
};

class GridComponent;

// A goal in progress: met when currentCount >= Require.count.
struct RequireDataInstanced {
  RequireData Require;
  int32_t currentCount = 0;
  int32_t state = 0;  // the 0-based stage it belongs to
  // The cell whose clearing pack will complete the goal; never stored, so a
  // reloaded goal has no reservation.
  plat::Ref<GridComponent> GridFull;

  bool IsMet() const { return currentCount >= Require.count; }
  void Fields(auto& f) { f("Require", Require)("currentCount", currentCount)("state", state); }
};

// Declared for the level tooling; nothing reads or writes it.
struct LevelDataInstanced {
  int32_t level = 0;
  int32_t currentStage = 0;
  std::vector<RequireDataInstanced> currentRequire;
};

// The records of a JSON level import; nothing in the game reads or writes them.
struct TileRequire {
  int32_t type = 0;
  int32_t count = 0;
};
struct StageTitle {
  std::vector<int32_t> types;
  std::vector<TileRequire> tileObjectives;
};
struct TitleLevelProperties {
  int32_t move = 0;
  int32_t limitlessFPL = 0;
  int32_t isHardLevel = 0;
  std::vector<StageTitle> stages;
};
struct TileRowJson {
  std::vector<int32_t> row;
};
struct TableInfo {
  std::vector<TileRowJson> tileRows;
};
struct LevelDataJson {
  TitleLevelProperties tileLevelProperties;
  TableInfo tld;
};
struct LevelJson {
  std::vector<LevelDataJson> levels;
};

}  // namespace Qorv::Loftra
