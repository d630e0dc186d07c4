#pragma once
// Drives the tray board through scripted pointer input, as a player would:
// script lines on the run's clock, trays loaded with chosen packs, and the
// checks every frame of a scripted game must pass.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector.h"
#include "sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
class LevelManager;
class TrayBehavior;
}  // namespace Qorv::Loftra

namespace Qorv::Loftra::testing {

// Plays these script lines (times in seconds from now) through a scripted input backend.
void PlayScript(std::string_view lines);
// Replaces tray `t`'s packs (0-based) with packs of these item types.
void LoadTray(LevelManager& board, int32_t t, const std::vector<std::vector<int32_t>>& packs);
TrayBehavior& Tray(LevelManager& board, int32_t t);
void Seconds(TraySceneRun& run, float seconds);
// A screen point of an object, as a script would aim at it.
plat::Vec2 ScreenOf(std::string_view name);
// The names of the dump's events, and how many carry `name`.
int32_t CountEvents(const nlohmann::json& dump, std::string_view name);

// Every item is in one pack slot, a closing box, a flight to a goal or the
// pool; every cell's pack stands on it and no other pack does; the counter is
// never below 0. Empty when all holds, else what broke.
std::string BoardFault(const LevelManager& board);

}  // namespace Qorv::Loftra::testing

namespace Qorv::Loftra {
class GridComponent;
class ItemOnTileBehaviour;
}  // namespace Qorv::Loftra

namespace Qorv::Loftra::testing {
// A tile item of this template on the cell, of tile-item type `index`.
ItemOnTileBehaviour& PutTileItem(GridComponent& cell, std::string_view templateName, int32_t index = 0);
}  // namespace Qorv::Loftra::testing
