#pragma once
// A bounding volume hierarchy over a set of world boxes, built whole when
// the set changes and refitted when only the boxes move. Queries visit
// candidate items; the caller runs the exact shape test.
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/bounds.h"

namespace plat {

class BoundingVolumeTree {
 public:
  void Build(std::span<const Bounds> items);
  // Same items (same count and indices) in new boxes: keeps the structure and
  // recomputes every node's box.
  void Refit(std::span<const Bounds> items);
  void Clear();
  bool Empty() const { return nodes_.empty(); }

  // Visits the items whose box a ray (unit direction) crosses before `limit`,
  // nearer boxes first. visit(item, limit) returns the limit to go on with:
  // return the distance of a hit to find the nearest, the same limit to find all.
  template <typename Visit>
  void Raycast(Vec3 origin, Vec3 direction, float limit, Visit&& visit) const;

  // Visits every item whose box overlaps `box`.
  template <typename Visit>
  void Query(const Bounds& box, Visit&& visit) const;

 private:
  struct Node {
    Vec3 min, max;
    uint32_t first = 0;  // leaf: first entry in order_; inner: index of the right child
    uint32_t count = 0;  // leaf: item count; inner: 0 (the left child follows the node)
  };
  struct RaySlabs {
    Vec3 origin, inverse;
  };
  static constexpr uint32_t kLeafSize = 4;
  static constexpr int kMaxDepth = 64;

  uint32_t BuildRange(std::span<const Bounds> items, std::vector<Vec3>& centers, uint32_t begin, uint32_t end,
                      int depth);
  static float Entry(const Node& node, const RaySlabs& ray, float limit);

  std::vector<Node> nodes_;
  std::vector<uint32_t> order_;
};

inline float BoundingVolumeTree::Entry(const Node& node, const RaySlabs& ray, float limit) {
  float t0 = 0, t1 = limit;
  for (int i = 0; i < 3; ++i) {
    float a = (node.min[i] - ray.origin[i]) * ray.inverse[i];
    float b = (node.max[i] - ray.origin[i]) * ray.inverse[i];
    if (a > b) std::swap(a, b);
    t0 = a > t0 ? a : t0;
    t1 = b < t1 ? b : t1;
  }
  return t0 <= t1 ? t0 : -1.0f;
}

template <typename Visit>
void BoundingVolumeTree::Raycast(Vec3 origin, Vec3 direction, float limit, Visit&& visit) const {
  if (nodes_.empty()) return;
  // A zero component gets a huge finite inverse: the slab then spans all t
  // when the origin is inside it, and lies far beyond any limit otherwise.
  constexpr float kHuge = 1e30f;
  RaySlabs ray{origin, {}};
  for (int i = 0; i < 3; ++i)
    ray.inverse[i] = direction[i] != 0 ? 1.0f / direction[i] : (std::signbit(direction[i]) ? -kHuge : kHuge);

  struct Pending {
    uint32_t node;
    float entry;
  };
  Pending stack[kMaxDepth * 2 + 2];
  int top = 0;
  const float root_entry = Entry(nodes_[0], ray, limit);
  if (root_entry < 0) return;
  stack[top++] = {0, root_entry};
  while (top > 0) {
    const Pending p = stack[--top];
    if (p.entry > limit) continue;
    const Node& node = nodes_[p.node];
    if (node.count > 0) {
      for (uint32_t i = node.first, e = node.first + node.count; i < e; ++i) limit = visit(order_[i], limit);
      continue;
    }
    const uint32_t left = p.node + 1, right = node.first;
    const float tl = Entry(nodes_[left], ray, limit), tr = Entry(nodes_[right], ray, limit);
    // Push the farther child first so the nearer one is visited first.
    if (tl >= 0 && tr >= 0) {
      const bool left_first = tl <= tr;
      stack[top++] = left_first ? Pending{right, tr} : Pending{left, tl};
      stack[top++] = left_first ? Pending{left, tl} : Pending{right, tr};
    } else if (tl >= 0) {
      stack[top++] = {left, tl};
    } else if (tr >= 0) {
      stack[top++] = {right, tr};
    }
  }
}

template <typename Visit>
void BoundingVolumeTree::Query(const Bounds& box, Visit&& visit) const {
  if (nodes_.empty()) return;
  const Vec3 lo = box.min(), hi = box.max();
  uint32_t stack[kMaxDepth * 2 + 2];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    const uint32_t index = static_cast<uint32_t>(&node - nodes_.data());
    if (node.min.x > hi.x || node.max.x < lo.x || node.min.y > hi.y || node.max.y < lo.y || node.min.z > hi.z ||
        node.max.z < lo.z)
      continue;
    if (node.count > 0) {
      for (uint32_t i = node.first, e = node.first + node.count; i < e; ++i) visit(order_[i]);
      continue;
    }
    stack[top++] = node.first;
    stack[top++] = index + 1;
  }
}

}  // namespace plat
