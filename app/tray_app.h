#pragma once
// The tray puzzle's part of the executable: its data, its level scene, the
// data check and the tray board dump of headless runs.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "board/board_dump.h"

namespace plat {
class World;
}

namespace tazzle {

// Checks DIR/tray_puzzle/ and prints every refusal to stdout; 0 when accepted.
int CheckTrayDataFolder(const std::string& dir);

// Loads the tray data (the built-in tray level when refused) and registers "SampleScene".
void SetUpTrayPuzzle(plat::World& world, const std::string& levelDataDir);

// Sets the tray puzzle's own level variable (1-based) for the run.
void SetTrayLevel(int32_t level);

// The tray board dump document.
nlohmann::json TrayBoardDump(const Qorv::Tazzle::BoardEventRecorder& events);

}  // namespace tazzle
