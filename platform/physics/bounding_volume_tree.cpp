#include "platform/physics/bounding_volume_tree.h"

#include <algorithm>

namespace plat {

void BoundingVolumeTree::Clear() {
  nodes_.clear();
  order_.clear();
}

void BoundingVolumeTree::Build(std::span<const Bounds> items) {
  Clear();
  if (items.empty()) return;
  order_.resize(items.size());
  std::vector<Vec3> centers(items.size());
  for (uint32_t i = 0; i < items.size(); ++i) {
    order_[i] = i;
    centers[i] = items[i].center;
  }
  nodes_.reserve(items.size() * 2 / kLeafSize + 1);
  BuildRange(items, centers, 0, static_cast<uint32_t>(items.size()), 0);
}

void BoundingVolumeTree::Refit(std::span<const Bounds> items) {
  // Children follow their parent in nodes_, so a backward pass sees them first.
  for (size_t n = nodes_.size(); n-- > 0;) {
    Node& node = nodes_[n];
    if (node.count > 0) {
      node.min = items[order_[node.first]].min();
      node.max = items[order_[node.first]].max();
      for (uint32_t i = node.first + 1, e = node.first + node.count; i < e; ++i) {
        node.min = Vec3::Min(node.min, items[order_[i]].min());
        node.max = Vec3::Max(node.max, items[order_[i]].max());
      }
    } else {
      const Node& left = nodes_[n + 1];
      const Node& right = nodes_[node.first];
      node.min = Vec3::Min(left.min, right.min);
      node.max = Vec3::Max(left.max, right.max);
    }
  }
}

// Median split along the widest spread of centres: balanced, so the depth
// stays near log2(n) whatever the layout.
uint32_t BoundingVolumeTree::BuildRange(std::span<const Bounds> items, std::vector<Vec3>& centers, uint32_t begin,
                                        uint32_t end, int depth) {
  const uint32_t index = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Vec3 lo = items[order_[begin]].min(), hi = items[order_[begin]].max();
  Vec3 c_lo = centers[order_[begin]], c_hi = c_lo;
  for (uint32_t i = begin + 1; i < end; ++i) {
    lo = Vec3::Min(lo, items[order_[i]].min());
    hi = Vec3::Max(hi, items[order_[i]].max());
    c_lo = Vec3::Min(c_lo, centers[order_[i]]);
    c_hi = Vec3::Max(c_hi, centers[order_[i]]);
  }
  nodes_[index].min = lo;
  nodes_[index].max = hi;
  if (end - begin <= kLeafSize || depth >= kMaxDepth) {
    nodes_[index].first = begin;
    nodes_[index].count = end - begin;
    return index;
  }
  const Vec3 spread = c_hi - c_lo;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const uint32_t mid = begin + (end - begin) / 2;
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                   [&](uint32_t a, uint32_t b) { return centers[a][axis] < centers[b][axis]; });
  BuildRange(items, centers, begin, mid, depth + 1);
  const uint32_t right = BuildRange(items, centers, mid, end, depth + 1);
  nodes_[index].first = right;
  nodes_[index].count = 0;
  return index;
}

}  // namespace plat
