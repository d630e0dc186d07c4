#pragma once
// The tray board as one JSON document for headless runs, scripts and tests
// (format in docs/tray-board-dump.md): the level played, its skin and size,
// every cell with what it holds and its screen point, the trays' packs, the
// deal and stage counters, the coins and every bus event raised so far.
#include <vector>

#include <nlohmann/json.hpp>

#include "board/board_dump.h"

namespace Qorv::Loftra {

class LevelManager;

// Without a controller, the board keys are null.
nlohmann::json DumpTrayBoard(const LevelManager* board,
                             const std::vector<Qorv::Tazzle::BoardEventRecorder::Entry>& events);

}  // namespace Qorv::Loftra
