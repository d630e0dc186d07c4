#pragma once
// Colour shortcuts.
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace ColorExtension {

inline plat::Color setAlpha(plat::Color color, float a) { return {color.r, color.g, color.b, a}; }
inline plat::Color converFloatToColorA(float v) { return {0, 0, 0, v}; }
inline plat::Vec3 convertColortoVector3(plat::Color v) { return {v.r, v.g, v.b}; }
// The vector as red, green and blue, keeping the colour's alpha.
inline plat::Color coppyFromVector3(plat::Color v, plat::Vec3 vec) { return {vec.x, vec.y, vec.z, v.a}; }

}  // namespace ColorExtension
