#pragma once
// Pushes a box flush against its nearest neighbour in one of six world
// directions. Rays leave the four corners of the box's facing side along one
// of the box's own axes; of all hits, the snap position nearest to where the
// box stands wins.
#include <array>

#include "platform/math/vector.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class BoxCollider;
class Collider;
}  // namespace plat

class BoxRaycastSnap final : public plat::Component {
 public:
  float maxDistance = 10;     // length of every snap ray
  plat::LayerMask raycastLayer;  // layers the rays may hit
  plat::Vec3 cacheDirection;     // the last snap request (a world axis)
  plat::Vec3 cacheDirectionRay;  // the last rays' world direction (a signed axis of the box)

  // The object's own box collider, looked up at first use and kept.
  plat::BoxCollider* boxCollider();

  void SnapRight() { SnapToDirection(plat::Vec3::Right()); }
  void SnapLeft() { SnapToDirection(plat::Vec3::Left()); }
  void SnapUp() { SnapToDirection(plat::Vec3::Up()); }
  void SnapDown() { SnapToDirection(plat::Vec3::Down()); }
  void SnapForward() { SnapToDirection(plat::Vec3::Forward()); }
  void SnapBack() { SnapToDirection(plat::Vec3::Back()); }

  // The four ray origins of the side facing `direction`, in world space; four
  // world origins (and cacheDirectionRay unchanged) for any other direction.
  std::array<plat::Vec3, 4> GetBoxColliderCorners(const plat::BoxCollider& box, plat::Vec3 direction);
  // Where the box goes for a hit at `hitPoint`: its origin sits at its bottom
  // and horizontal centre; a box turned about the vertical axis slides along
  // the other horizontal axis.
  plat::Vec3 CalculateSnapPosition(plat::Vec3 hitPoint, plat::Vec3 direction) const;

 private:
  void SnapToDirection(plat::Vec3 direction);

  plat::Ref<plat::BoxCollider> _boxCollider;
};
