/*
 * Transforms the local control points into a cached world-space spline and answers queries from
 * that cache; an edit only marks it stale, so a run of edits costs one rebuild, made at the next
 * query.
 */
#include "platform/spline/spline_component.h"

#include "platform/scene/transform.h"

namespace plat {

void SplineComponent::Refresh() {
  std::vector<Vec3> world_points;
  world_points.reserve(local_.points().size());
  const Mat4 to_world = transform().localToWorldMatrix();
  for (Vec3 p : local_.points()) world_points.push_back(to_world.MultiplyPoint3x4(p));
  world_ = Spline(std::move(world_points), local_.closed());
  stale_ = false;
}

const Spline& SplineComponent::worldSpline() {
  if (stale_) Refresh();
  return world_;
}

Vec3 SplineComponent::Evaluate(float t) { return worldSpline().Evaluate(t); }
Vec3 SplineComponent::Tangent(float t) { return worldSpline().Tangent(t); }
float SplineComponent::Length() { return worldSpline().Length(); }

}  // namespace plat
