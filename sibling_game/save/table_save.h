#pragma once
// The tray board in progress, kept so that a player who leaves the level or
// the game finds the same cells, packs, trays, goals and stage. One record,
// the value of the TableInfoVariable asset; the board writes it and raises
// the variable's change event, and the store saves it under "Table" in the
// save file "SaveFile1" (docs/tray-save.md).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/variable.h"
#include "sibling_game/level_data/level_records.h"

namespace Qorv::Loftra {

inline constexpr const char* kTableInfoAsset = "TableInfoVariable";
inline constexpr const char* kTableSaveKey = "Table";
inline constexpr const char* kTableSaveFile = "SaveFile1";

// One cell, entry k of the board for the cell of index k.
struct TileInfo {
  int32_t index = 0;
  std::vector<int32_t> slot;  // the item types of its pack in slot order, free places skipped
  bool haveItemTile = false;
  int32_t itemTile = -1;  // the tile item's type
  int32_t data = 0;       // the tile item's damage
  void Fields(auto& f) { f("index", index)("slot", slot)("haveItemTile", haveItemTile)("itemTile", itemTile)("data", data); }
  bool operator==(const TileInfo&) const = default;
};

struct PackSave {
  std::vector<int32_t> slot;  // item types in slot order
  void Fields(auto& f) { f("slot", slot); }
  bool operator==(const PackSave&) const = default;
};

struct TraySave {
  std::vector<PackSave> slot;  // its packs in the tray's order; empty for an empty tray
  void Fields(auto& f) { f("slot", slot); }
  bool operator==(const TraySave&) const = default;
};

struct TableSave {
  static constexpr size_t kTrayCount = 3;

  std::vector<TileInfo> table;  // empty when no board is in progress
  std::array<std::optional<TraySave>, kTrayCount> tray;  // none until first saved
  int32_t level = 0;
  int32_t currentStage = 0;
  std::vector<RequireDataInstanced> currentRequire;  // the stage's goals in progress
  float timeMatch = 0;  // seconds of scaled time played in this level, over every visit
  bool useBooster = false;
  bool isViewAds = false;

  void Fields(auto& f) {
    f("table", table)("tray", tray)("level", level)("currentStage", currentStage)("currentRequire", currentRequire)(
        "timeMatch", timeMatch)("useBooster", useBooster)("isViewAds", isViewAds);
  }
};

class TableInfoVariable final : public plat::Variable<TableSave> {
 public:
  // The loaded asset: set each time one finishes loading; empty before.
  static std::shared_ptr<TableInfoVariable> Instance() { return instance_.lock(); }
  // The loaded asset, or a new one under its name.
  static std::shared_ptr<TableInfoVariable> GetOrCreate();

  void OnAfterDeserialize() override;

 private:
  static inline std::weak_ptr<TableInfoVariable> instance_;
};

}  // namespace Qorv::Loftra
