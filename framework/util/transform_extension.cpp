/*
 * Turns transforms towards 2D directions and places them in their parent's space. Directions
 * become either a 3D look rotation or an angle about z, while the circle geometry for moving round
 * a pivot comes from VectorExtension::Rotate2DAround.
 */
#include "framework/util/transform_extension.h"

#include <cmath>

#include "framework/util/vector_extension.h"
#include "platform/math/quaternion.h"
#include "platform/world/world.h"

namespace TransformExtension {

void RotationLocalDirect(plat::Transform& transform, plat::Vec2 direction) {
  transform.SetLocalRotation(plat::Quat::LookRotation(plat::Vec3{direction, 0}));
}

void RotationDirect(plat::Transform& transform, plat::Vec2 direction) {
  transform.SetRotation(plat::Quat::LookRotation(plat::Vec3{direction, 0}));
}

void RotationDirect2D(plat::Transform& transform, plat::Vec2 direction, FacingDirectionRotate facing) {
  // The enum's numbers are degrees that enter the result directly, so changing one turns every
  // object using it. Direction (-1, 0) has angle 180, and with LEFT (180) the rotation is 0.
  const float angle = std::atan2(direction.y, direction.x) * plat::kRad2Deg - static_cast<float>(facing);
  transform.SetRotation(plat::Quat::Euler(0, 0, angle));
}

void RotationDirect2D(plat::Transform& transform, plat::Vec2 direction) {
  RotationDirect2D(transform, direction, FacingDirectionRotate::DOWN);
}

void TranposeAroundLocal2D(plat::Transform& transform, plat::Vec2 pivot, float angle) {
  const plat::Vec3 local = transform.localPosition();
  // Measured before the move, so the distance is kept. The angle is a place on the circle, not a
  // step: from (3, 4) round (0, 0), angle 90 gives about (5, 0).
  const float radius = plat::Vec2::Distance(local.xy(), pivot);
  const plat::Vec2 placed = VectorExtension::Rotate2DAround(local.xy(), pivot, radius, angle);
  transform.SetLocalPosition(plat::Vec3{placed, local.z});
}

void setLocalPosition2D(plat::Transform& transform, plat::Vec2 pos) {
  transform.SetLocalPosition(plat::Vec3{pos, transform.localPosition().z});
}

void setLocaPosX(plat::Transform& transform, float x) {
  // This is a copy, so the change takes hold only through SetLocalPosition, and the other two axes
  // are written back as read.
  plat::Vec3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void setLocaPosY(plat::Transform& transform, float y) {
  plat::Vec3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void setLocaPosZ(plat::Transform& transform, float z) {
  plat::Vec3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

plat::GameObject* AddChild(plat::Transform& transform, std::string name) {
  plat::GameObject* child = transform.gameObject().world().CreateGameObject(std::move(name), &transform);
  plat::Transform& placed = child->transform();
  placed.SetLocalPosition(plat::Vec3::Zero());
  placed.SetLocalRotation(plat::Quat::Identity());
  placed.SetLocalScale(plat::Vec3::One());
  return child;
}

}  // namespace TransformExtension
