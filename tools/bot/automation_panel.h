#pragma once
// The bot as a scene object: its panel (an overlay canvas with the first
// level, last level and passes fields, the start button and the result log)
// on the bot's own object, and the auto-play copy of the level scene it loads.
#include <memory>

#include "board/level_data/level_data_set.h"
#include "board/level_scene/level_scene_objects.h"

namespace plat {
class World;
}

namespace Qorv::Tazzle {

class Automation;

// Creates the bot and its panel in the current World (it keeps itself
// across scene loads). Its fields start as "1", "1" and "1".
Automation* CreateAutomation();

// Registers the auto-play copy of the level scene under its path
// ("Mugvel/Mugvale 1"): the level scene built from `data` with the objects
// of `added` (the level HUD), and the bot with its panel (a later bot
// destroys itself, so the first one plays on).
void RegisterAutoPlayScene(plat::World& world, std::shared_ptr<const LevelDataSet> data,
                           LevelSceneObjects added = {});

}  // namespace Qorv::Tazzle
