#pragma once
// The tray puzzle's level scene "SampleScene": the perspective main camera
// high above the board, the object pool "Main", the board controller with its
// scene values (cell and table containers, bar reference, three trays, the
// drop plane and the board plane) and the placeholder top bar.

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kSampleScene = "SampleScene";
// The tray puzzle's own shared variables (not the current game's "CurrentLevel").
inline constexpr const char* kTrayCurrentLevelAsset = "Loftra.CurrentLevel";
inline constexpr const char* kTrayStageIndexAsset = "Loftra.CurrentStageIndex";

// Where the camera sits: beyond the depths coins (89) and items (90) fly at.
inline constexpr float kCameraDistance = 100;

// Registers the scene. A load plays the level held by the tray puzzle's level
// variable, taking the player record's level when the variable holds none
// (below 1), and level 1 when no record is loaded either.
void RegisterSampleScene(plat::World& world);

}  // namespace Qorv::Loftra
