#pragma once
// The objects that layers above the board add to the level scene: the level
// scene's builder creates them after the board's own objects, in the order
// added, in the same construction pass, so the board never names the layers
// that join it (the shell adds its HUD this way).
//
//   LevelSceneObjects objects;
//   AddHudObjects(objects);                 // the shell's function
//   RegisterMugvaleScene(world, data, objects);
#include "framework/core/bootstrap_objects.h"

namespace Qorv::Tazzle {

using LevelSceneObjects = VeltoEngine::Core::BootstrapObjects;

}  // namespace Qorv::Tazzle
