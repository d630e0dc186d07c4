#pragma once
// The stored board in progress is checked before a level start restores it.
// A record that cannot describe a board of the level (cells that do not
// match its grid, types outside the configuration, packs or tile items
// where none can stand, a stage the level lacks, an overfull tray) is
// refused whole; small slips are read leniently instead.
#include <optional>
#include <string>

#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {

class GameConfig;
struct LevelData;

// Why the record cannot be restored on `level`; nothing when it can.
// `currentStage` is checked whether or not the record holds cells.
std::optional<std::string> TableSaveProblem(const TableSave& save, const LevelData& level, const GameConfig& config);

// The lenient readings: goals beyond the stage's goals dropped, a negative
// count read as 0, a negative or non-finite play time read as 0. Call after
// TableSaveProblem found none.
void ReadLeniently(TableSave& save, const LevelData& level);

}  // namespace Qorv::Loftra
