/*
 * Looks for an object ahead of a vehicle. RayCastTest derives start points from the box collider
 * and hands each to RayCast, which ignores hits on the vehicle's own object; the first ray that
 * finds another object ends the test.
 */
#include "tools/parking/vehicle.h"

#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {

bool Vehicle::RayCast(const plat::Ray& ray, plat::GameObject*& hitGO, float /*distance*/) {
  hitGO = nullptr;
  // Takes the whole list of hits because the rays start at the vehicle's own box and may meet it
  // first; a single-hit cast could stop there.
  for (const plat::RaycastHit& hit : plat::Physics::RaycastAll(ray, kRayLength, maskRaycast)) {
    plat::GameObject* object = hit.gameObject();
    if (object && object != &gameObject()) {
      hitGO = object;
      return true;
    }
  }
  return false;
}

bool Vehicle::RayCastTest() {
  const auto* box = GetComponent<plat::BoxCollider>();
  if (!box) {
    plat::Log::Warning(gameObject().name() + ": Vehicle has no box collider to cast from");
    return false;
  }
  const plat::Transform& t = transform();
  const plat::Vec3 centre = box->bounds().center;
  const plat::Vec3 size = box->size(), scale = t.localScale();
  const plat::Vec3 forward = t.forward().Normalized();
  // Half the scaled width: a size.x of 2 at scale 0.8 moves the start 0.8 units to either side.
  const plat::Vec3 side = t.right() * (size.x * scale.x * 0.5f);
  const plat::Vec3 origins[] = {centre + side, centre - side, centre + t.forward() * (size.z * scale.z * 0.5f)};
  for (const plat::Vec3& origin : origins) {
    plat::GameObject* hit = nullptr;
    if (RayCast(plat::Ray(origin, forward), hit, kRayLength)) {
      plat::Log::Info(gameObject().name() + "hit" + hit->name());
      return true;
    }
  }
  return false;
}

}  // namespace Qorv::Tazzle
