#pragma once
// The board's part of the executable: level data, the level scene, the
// data check and the board dump of headless runs.
#include <cstdint>
#include <memory>
#include <string>

#include "board/board_dump.h"

namespace plat {
class World;
}

namespace tazzle {

inline constexpr const char* kDefaultLevelDataDir = TAZZLE_SOURCE_DIR "/data";

// Checks a level data folder and prints every refusal to stdout; the exit
// code is 0 when the data is accepted, 1 otherwise.
int CheckLevelDataFolder(const std::string& dir);

// Loads the level data (falling back to the built-in levels when refused)
// and registers the level scene and its auto-play copy, both with the HUD.
void SetUpBoard(plat::World& world, const std::string& levelDataDir);

// Sets the shared current level (1-based): the level scene plays it and the
// game manager, already awake, saves it as the player's level.
void SetCurrentLevel(int32_t level);

// The board dump of the level scene as it stands.
nlohmann::json BoardDump(const Qorv::Tazzle::BoardEventRecorder& events);

}  // namespace tazzle
