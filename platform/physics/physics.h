#pragma once
// Physics queries on the current World, in the engine's usual spelling:
//
//   if (auto hit = plat::Physics::Raycast(camera->ScreenPointToRay(point), 150, mask_box))
//     if (hit->IsCapsule()) ...
//
// Hits are reported nearest first. A ray that starts inside a collider does
// not hit it; trigger colliders are skipped unless asked for; disabled
// colliders and colliders on inactive objects are never hit.
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"
#include "platform/physics/raycast_hit.h"

namespace plat {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = kInfinity,
                                           LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                                           LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                           QueryTriggers triggers = QueryTriggers::Ignore) {
    return Raycast(Ray(origin, direction), max_distance, mask, triggers);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kInfinity,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  // Writes the nearest hits that fit into `results`; returns how many.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float max_distance = kInfinity,
                             LayerMask mask = LayerMask::DefaultRaycastLayers(),
                             QueryTriggers triggers = QueryTriggers::Ignore);
  // Makes transform changes since the last fixed step visible to queries.
  static void SyncTransforms();
};

}  // namespace plat
