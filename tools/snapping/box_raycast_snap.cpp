/*
 * Moves a box against a neighbour by casting four rays from its facing side and turning each
 * foreign hit into a possible new position. A snap request first picks the ray origins, which also
 * sets the ray direction, then casts, and finally moves the box once to the position that shifts
 * it least. The requested direction is a world axis, but the rays follow the matching axis of the
 * box, so a turned box needs its own position formulas.
 */
#include "tools/snapping/box_raycast_snap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_graph.h"

namespace {

// Compares unit vectors within a distance of 0.00001; a longer vector along the same axis does not
// match.
bool SameAxis(plat::Vec3 a, plat::Vec3 b) { return (a - b).SqrLength() < 1e-10f; }

// No candidate yet.
constexpr plat::Vec3 kNoSnap{9999, 9999, 9999};

}  // namespace

plat::BoxCollider* BoxRaycastSnap::boxCollider() {
  if (!_boxCollider) _boxCollider = GetComponent<plat::BoxCollider>();
  return _boxCollider.Get();
}

std::array<plat::Vec3, 4> BoxRaycastSnap::GetBoxColliderCorners(const plat::BoxCollider& box, plat::Vec3 direction) {
  const plat::Vec3 s = box.size();
  // Pulls the origins in to 80% of the half width and depth, while heights count up from the base.
  // Size (1, 2, 3) gives x 0.4, z 1.2, upper 1.6 and lower 0.1.
  const float x = 0.4f * s.x, z = 0.4f * s.z;
  const float upper = 0.8f * s.y, lower = 0.1f;
  const plat::Transform& t = transform();
  std::array<plat::Vec3, 4> local;
  if (SameAxis(direction, plat::Vec3::Right())) {
    cacheDirectionRay = t.right();
    local = {{{x, upper, z}, {x, lower, z}, {x, upper, -z}, {x, lower, -z}}};
  } else if (SameAxis(direction, plat::Vec3::Left())) {
    cacheDirectionRay = -t.right();
    local = {{{-x, upper, z}, {-x, lower, z}, {-x, upper, -z}, {-x, lower, -z}}};
  } else if (SameAxis(direction, plat::Vec3::Up())) {
    cacheDirectionRay = t.up();
    local = {{{x, upper, z}, {-x, upper, z}, {x, upper, -z}, {-x, upper, -z}}};
  } else if (SameAxis(direction, plat::Vec3::Down())) {
    cacheDirectionRay = -t.up();
    local = {{{x, lower, z}, {-x, lower, z}, {x, lower, -z}, {-x, lower, -z}}};
  } else if (SameAxis(direction, plat::Vec3::Forward())) {
    cacheDirectionRay = t.forward();
    local = {{{x, upper, z}, {-x, upper, z}, {x, lower, z}, {-x, lower, z}}};
  } else if (SameAxis(direction, plat::Vec3::Back())) {
    cacheDirectionRay = -t.forward();
    local = {{{x, upper, -z}, {-x, upper, -z}, {x, lower, -z}, {-x, lower, -z}}};
  } else {
    return {};
  }
  for (plat::Vec3& p : local) p = t.TransformPoint(p);
  return local;
}

void BoxRaycastSnap::SnapToDirection(plat::Vec3 direction) {
  plat::BoxCollider* own = boxCollider();
  if (!own) {
    plat::Log::Warning("BoxRaycastSnap: skipped " + gameObject().name() + ": no box collider");
    return;
  }
  cacheDirection = direction;
  const auto corners = GetBoxColliderCorners(*own, direction);
  // Lets the rays meet colliders where their transforms now stand, including after an earlier snap
  // in the same frame.
  plat::Physics::SyncTransforms();
  const plat::Vec3 current = transform().position();
  plat::Vec3 best = kNoSnap;
  for (const plat::Vec3& corner : corners) {
    auto hits = plat::Physics::RaycastAll(plat::Ray(corner, cacheDirectionRay), maxDistance, raycastLayer,
                                          plat::QueryTriggers::Ignore);
    std::stable_sort(hits.begin(), hits.end(), [&current](const auto& a, const auto& b) {
      return plat::Vec3::Distance(current, a.point) < plat::Vec3::Distance(current, b.point);
    });
    for (const plat::RaycastHit& hit : hits) {
      // The rays start within the box, so its own collider must not count as a neighbour.
      if (hit.collider.Get() == own) continue;
      if (const plat::GameObject* object = hit.gameObject()) plat::Log::Info(object->name());
      const plat::Vec3 candidate = CalculateSnapPosition(hit.point, direction);
      // Compares how far the box would move, not the ray lengths. The strict comparison keeps the
      // earlier candidate on a tie.
      if (plat::Vec3::Distance(current, candidate) < plat::Vec3::Distance(current, best)) best = candidate;
    }
  }
  if (best != kNoSnap) transform().SetPosition(best);
}

plat::Vec3 BoxRaycastSnap::CalculateSnapPosition(plat::Vec3 h, plat::Vec3 direction) const {
  const plat::Vec3 p = transform().position();
  const plat::BoxCollider* own = _boxCollider.Get();
  // A const method cannot fill the cache through boxCollider(), so it looks the collider up
  // without storing it.
  if (!own) own = GetComponent<plat::BoxCollider>();
  if (!own) return p;
  const plat::Vec3 e = own->bounds().extents;
  float yaw = transform().eulerAngles().y;
  yaw = std::fmod(yaw, 360.0f);
  if (yaw < 0) yaw += 360.0f;
  // Sign for a quarter turn. At yaw 90, Right casts towards -z and s is -1: a hit at z = -5 with
  // extent 1 gives z = -4.
  const float s = yaw > 180 ? 1.0f : -1.0f;
  const bool straight = yaw == 0;
  if (SameAxis(direction, plat::Vec3::Right()))
    return straight ? plat::Vec3(h.x - e.x, p.y, p.z) : plat::Vec3(p.x, p.y, h.z - s * e.z);
  if (SameAxis(direction, plat::Vec3::Left()))
    return straight ? plat::Vec3(h.x + e.x, p.y, p.z) : plat::Vec3(p.x, p.y, h.z + s * e.z);
  // The origin is at the base, so the full height is subtracted: a ceiling at 5 and extent 1 give
  // y = 3.
  if (SameAxis(direction, plat::Vec3::Up())) return {p.x, h.y - 2 * e.y, p.z};
  if (SameAxis(direction, plat::Vec3::Down())) return {p.x, h.y, p.z};
  if (SameAxis(direction, plat::Vec3::Forward()))
    return straight ? plat::Vec3(p.x, p.y, h.z - e.z) : plat::Vec3(h.x + s * e.x, p.y, p.z);
  if (SameAxis(direction, plat::Vec3::Back()))
    return straight ? plat::Vec3(p.x, p.y, h.z + e.z) : plat::Vec3(h.x - s * e.x, p.y, p.z);
  return p;
}
