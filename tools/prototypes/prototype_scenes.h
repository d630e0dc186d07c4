#pragma once
// Scenes of the gameplay prototypes, opened with `tazzle --scene NAME`:
//   "FanPrototype"      boxes falling onto a fan that blows them up and round;
//   "HomingPrototype"   projectiles homing on a circling target;
//   "ParkingPrototype"  a level of the parking asset laid out, with its arrow belt.
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {
class World;
}

namespace Qorv::Tazzle {

inline constexpr const char* kFanPrototypeScene = "FanPrototype";
inline constexpr const char* kHomingPrototypeScene = "HomingPrototype";
inline constexpr const char* kParkingPrototypeScene = "ParkingPrototype";

inline constexpr int kFanPrototypeBoxes = 6;
inline constexpr plat::Color kFanBoxColor{0.90f, 0.28f, 0.30f, 1};
inline constexpr plat::Vec3 kFanCameraPosition{0, 5, -14};
inline constexpr plat::Vec3 kFanCameraTarget{0, 3, 0};
// The parking asset's level the prototype lays out (1-based).
inline constexpr int kParkingPrototypeLevel = 2;

void RegisterPrototypeScenes(plat::World& world);

}  // namespace Qorv::Tazzle
