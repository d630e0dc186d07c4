/*
 * Forwards each call to the PhysicsSystem of the current World and holds no state of its own, so
 * results follow whichever World is current at the call.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"

namespace plat {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance, LayerMask mask,
                                           QueryTriggers triggers) {
  return PhysicsSystem::Get().Raycast(ray, max_distance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, LayerMask mask,
                                            QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  // The system appends to the list, so a fresh vector holds just this query's hits.
  PhysicsSystem::Get().RaycastAll(ray, max_distance, mask, triggers, hits);
  return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float max_distance, LayerMask mask,
                             QueryTriggers triggers) {
  // An empty span gives 0.
  return PhysicsSystem::Get().RaycastNonAlloc(ray, results, max_distance, mask, triggers);
}

void Physics::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

}  // namespace plat
