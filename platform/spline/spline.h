#pragma once
// A smooth curve through control points: centripetal Catmull-Rom (no cusps
// or loops between close points), open or closed. It is parameterised by
// length: t in [0, 1] is the share of the curve's length travelled, through
// a lookup table of sampled distances rebuilt after every edit, so equal
// steps of t are equal distances along the curve.
//
// An open curve's ends continue their first and last chord; a closed one
// joins its last point back to its first, and t wraps around.
#include <vector>

#include "platform/math/vector.h"

namespace plat {

class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> points, bool closed = false);

  int PointCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Vec3>& points() const { return points_; }
  // The origin for an index out of range.
  Vec3 Point(int index) const;
  // Edits outside the range of points are logged and ignored.
  void SetPoint(int index, Vec3 point);
  void AddPoint(Vec3 point);
  // Before `index`; PointCount() appends.
  void InsertPoint(int index, Vec3 point);
  void RemovePoint(int index);
  void SetPoints(std::vector<Vec3> points);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);

  // The point at share t of the length; no points give the origin, one point gives itself.
  Vec3 Evaluate(float t) const;
  // Unit direction of travel at t; forward when the curve has no direction there.
  Vec3 Tangent(float t) const;
  float Length() const;

  // Samples per segment of the length table: more is closer to the true
  // length and to even spacing, at a cost on every rebuild.
  static constexpr int kSamplesPerSegment = 32;

 private:
  struct Place {
    int segment;
    float u;  // parameter within the segment
  };
  int SegmentCount() const;
  // Point i of the curve's control polygon, including the phantom ends of an open curve.
  Vec3 ControlPoint(int i) const;
  Vec3 At(int segment, float u) const;
  Vec3 Derivative(int segment, float u) const;
  Place Locate(float t) const;
  void Rebuild() const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  // Length table, rebuilt on first use after an edit.
  mutable std::vector<float> distances_;
  mutable bool dirty_ = true;
};

}  // namespace plat
