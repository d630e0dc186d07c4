#pragma once
// Shortcuts for placing and turning transforms. Angles are in degrees.
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/scene_graph.h"

// Which way a sprite faces at rotation 0; subtracted from a direction's angle.
enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

namespace TransformExtension {

enum class FacingDirectionRotate { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

// Looks along (direction.x, direction.y, 0) with the default up.
void RotationLocalDirect(plat::Transform& transform, plat::Vec2 direction);
void RotationDirect(plat::Transform& transform, plat::Vec2 direction);
// Turns about +Z to the direction's angle less the facing.
void RotationDirect2D(plat::Transform& transform, plat::Vec2 direction, FacingDirectionRotate facing);
void RotationDirect2D(plat::Transform& transform, plat::Vec2 direction);
// Moves the transform, in its parent's space, round `pivot` to `angle`
// (clockwise from +Y), keeping its distance from the pivot and its depth.
void TranposeAroundLocal2D(plat::Transform& transform, plat::Vec2 pivot, float angle);

void setLocalPosition2D(plat::Transform& transform, plat::Vec2 pos);
void setLocaPosX(plat::Transform& transform, float x);
void setLocaPosY(plat::Transform& transform, float y);
void setLocaPosZ(plat::Transform& transform, float z);

// A new child object at the parent's origin with no rotation and unit scale.
plat::GameObject* AddChild(plat::Transform& transform, std::string name);

}  // namespace TransformExtension
