/*
 * Works in two passes over the active transforms, first averaging their positions and then growing
 * a box from that mean around each object's own bounds.
 */
#include "framework/fx/extentions.h"

#include <vector>

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_graph.h"

namespace Extentions {

plat::Bounds GetBounds(const plat::Component& original, float expand) {
  const std::vector<plat::Transform*> transforms =
      original.gameObject().GetComponentsInChildren<plat::Transform>(/*include_inactive=*/false);
  plat::Vec3 center;
  for (const plat::Transform* t : transforms) center += t->position();
  // Skipped for an empty list, which would divide by zero.
  if (!transforms.empty()) center = center * (1.0f / static_cast<float>(transforms.size()));

  // Starting at zero size on the mean makes that point part of the box: objects at x 0 and 4 start
  // it at 2.
  plat::Bounds bounds(center, plat::Vec3::Zero());
  for (const plat::Transform* t : transforms) {
    if (const auto* renderer = t->gameObject().GetComponent<plat::MeshRenderer>()) {
      bounds.Encapsulate(renderer->bounds());
    } else if (const auto* collider = t->gameObject().GetComponent<plat::Collider>()) {
      bounds.Encapsulate(collider->bounds());
    }
  }
  bounds.Expand(expand);
  return bounds;
}

}  // namespace Extentions
