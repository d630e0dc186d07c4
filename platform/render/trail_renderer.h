#pragma once
// A streak behind a moving object: the world positions it passed in the last
// time() seconds of game time, recorded at the end of every frame while it
// emits. A time of 0 or less keeps no points at all. Points stay while the
// object is inactive; Clear() drops them.
#include <deque>

#include "platform/math/vector.h"
#include "platform/render/renderer.h"

namespace plat {

struct TrailPoint {
  Vec3 position;
  double time = 0;  // game time it was recorded
};

class TrailRenderer final : public Renderer {
 public:
  float time() const { return time_; }
  void SetTime(float seconds);
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // A new point is recorded once the object is this far from the last one.
  float minVertexDistance() const { return min_vertex_distance_; }
  void SetMinVertexDistance(float distance) { min_vertex_distance_ = distance; }
  float widthMultiplier() const { return width_multiplier_; }
  void SetWidthMultiplier(float width) { width_multiplier_ = width; }

  void Clear() { points_.clear(); }
  const std::deque<TrailPoint>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }

  // One frame of recording at game time `now` (the frame loop calls it).
  void Record(double now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DropOlderThan(double now);

  float time_ = 5;
  bool emitting_ = true;
  float min_vertex_distance_ = 0.1f;
  float width_multiplier_ = 1;
  std::deque<TrailPoint> points_;
};

}  // namespace plat
