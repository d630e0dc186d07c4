#pragma once
// How the board reads a tap: a press of the primary pointer in this frame,
// where it is on the screen, whether a UI element is under it, and what a ray
// from the main camera through it hits.
#include <optional>

#include "platform/math/vector.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

namespace Qorv::Tazzle {

// Length of the tap ray from the main camera, in world units.
inline constexpr float kTapRayLength = 150;

// The screen point of a press in this frame: the mouse's primary button going
// down, or else the first touch beginning. Nothing without a press.
std::optional<plat::Vec2> PressThisFrame();

// Whether a UI element lies under `screenPoint`. Asked at the press point,
// since a touch never moves the mouse position.
bool IsPointerOverUI(plat::Vec2 screenPoint);

// The nearest hit of a ray from the main camera through `screenPoint`, up to
// kTapRayLength, against `mask`. Nothing without a main camera or a hit.
std::optional<plat::RaycastHit> TapRay(plat::Vec2 screenPoint, plat::LayerMask mask);

}  // namespace Qorv::Tazzle
