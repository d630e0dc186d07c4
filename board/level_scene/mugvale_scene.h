#pragma once
// The level scene "Mugvale": the main camera looking down at the board, the
// board controller with its scene values, the bar, the conveyor spawner, the
// tutorial hand and the layout templates of the level data.
#include <memory>

#include "board/level_data/level_data_set.h"
#include "board/level_scene/level_scene_objects.h"

namespace plat {
class World;
}

namespace Qorv::Tazzle {

inline constexpr const char* kMugvaleScene = "Mugvale";
inline constexpr const char* kCurrentLevelAsset = "CurrentLevel";
inline constexpr const char* kCurrentComboAsset = "CurrentCombo";
inline constexpr const char* kConveyorSlotTemplate = "ConveyorSlot";
// Paths of the board's objects that layers above equip.
inline constexpr const char* kLevelCameraObject = "Main Camera";
inline constexpr const char* kTutorialHandObject = "TutorialHand";
inline constexpr const char* kTutorialHandPath = "LevelManager/TutorialHand";
inline constexpr int kBarSlotCount = 7;
inline constexpr int kLockedBarSlots = 2;  // the last two

// Registers the scene; each load builds it from `data` (its layout templates
// become the controller's template lists), then the objects of `added` (equipped on the board's objects by path).
void RegisterMugvaleScene(plat::World& world, std::shared_ptr<const LevelDataSet> data,
                          LevelSceneObjects added = {});

// The level scene's objects, built into the current World from `data`, then
// the objects of `added`; the level scene's copies (the auto-play copy)
// build theirs with it.
void BuildLevelScene(plat::World& world, const LevelDataSet& data, const LevelSceneObjects& added = {});

}  // namespace Qorv::Tazzle
