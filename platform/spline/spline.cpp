/*
 * Evaluates a curve through its points as a chain of cubic segments, one for each pair of
 * neighbours. Evaluate and Tangent turn a share of the length into a segment and a local parameter
 * through Locate, then compute the cubic from the four control points around that segment. Edits
 * only mark the distance table as dirty; the next call that needs it rebuilds it. Locate and
 * ControlPoint need at least two points, which their callers ensure.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace plat {
namespace {

// Knot spacing of the centripetal form: the square root of the chord length.
// Coincident points would give a zero span, so spans are kept above a floor.
float KnotSpan(Vec3 a, Vec3 b) { return std::max(std::sqrt(Vec3::Distance(a, b)), 1e-4f); }

struct Hermite {
  Vec3 p1, p2, m1, m2;  // ends and their tangents over u in [0, 1]
};

// The centripetal segment from p1 to p2 written as a cubic Hermite segment.
Hermite SegmentOf(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float d01 = KnotSpan(p0, p1), d12 = KnotSpan(p1, p2), d23 = KnotSpan(p2, p3);
  // The tangent for uneven knot spacing; the final factor d12 rescales it from knot units to u in
  // [0, 1]. For points at 0, 1, 2 and 3 on a line every span is 1, so m1 = (1 - 2/2 + 1) * 1 = 1,
  // which is the chord itself.
  const Vec3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
  const Vec3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
  return {p1, p2, m1, m2};
}

Vec3 HermitePoint(const Hermite& h, float u) {
  const float u2 = u * u, u3 = u2 * u;
  // At u = 0 the weights leave only p1 and at u = 1 only p2, so neighbouring segments meet exactly
  // at the control points.
  return h.p1 * (2 * u3 - 3 * u2 + 1) + h.m1 * (u3 - 2 * u2 + u) + h.p2 * (-2 * u3 + 3 * u2) + h.m2 * (u3 - u2);
}

// The derivative of HermitePoint by u; its length depends on the segment, so Tangent normalises
// it.
Vec3 HermiteSlope(const Hermite& h, float u) {
  const float u2 = u * u;
  return h.p1 * (6 * u2 - 6 * u) + h.m1 * (3 * u2 - 4 * u + 1) + h.p2 * (-6 * u2 + 6 * u) + h.m2 * (3 * u2 - 2 * u);
}

}  // namespace

Spline::Spline(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {}

Vec3 Spline::Point(int index) const {
  return index >= 0 && index < PointCount() ? points_[static_cast<size_t>(index)] : Vec3{};
}

void Spline::SetPoint(int index, Vec3 point) {
  if (index < 0 || index >= PointCount()) {
    Log::Warning("Spline point " + std::to_string(index) + " does not exist");
    return;
  }
  points_[static_cast<size_t>(index)] = point;
  dirty_ = true;
}

void Spline::AddPoint(Vec3 point) {
  points_.push_back(point);
  dirty_ = true;
}

void Spline::InsertPoint(int index, Vec3 point) {
  // Unlike the other edits this allows index == PointCount(), which appends.
  if (index < 0 || index > PointCount()) {
    Log::Warning("Spline point " + std::to_string(index) + " is outside the curve");
    return;
  }
  points_.insert(points_.begin() + index, point);
  dirty_ = true;
}

void Spline::RemovePoint(int index) {
  if (index < 0 || index >= PointCount()) {
    Log::Warning("Spline point " + std::to_string(index) + " does not exist");
    return;
  }
  points_.erase(points_.begin() + index);
  dirty_ = true;
}

void Spline::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  dirty_ = true;
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

int Spline::SegmentCount() const {
  const int n = PointCount();
  if (n < 2) return 0;
  // Closing adds the segment from the last point back to the first; two closed points give two
  // segments, out and back.
  return closed_ ? n : n - 1;
}

Vec3 Spline::ControlPoint(int i) const {
  const int n = PointCount();
  // The double remainder keeps negative indices in range: with n = 4, i = -1 gives (-1 + 4) % 4 =
  // 3.
  if (closed_) return points_[static_cast<size_t>(((i % n) + n) % n)];
  // Open ends continue their outer chord.
  if (i < 0) return points_[0] * 2.0f - points_[1];
  // Mirrors the second-to-last point through the last: ends at 4 and 5 give a phantom point at 6.
  if (i >= n) return points_[static_cast<size_t>(n - 1)] * 2.0f - points_[static_cast<size_t>(n - 2)];
  return points_[static_cast<size_t>(i)];
}

Vec3 Spline::At(int segment, float u) const {
  return HermitePoint(
      SegmentOf(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1), ControlPoint(segment + 2)),
      u);
}

Vec3 Spline::Derivative(int segment, float u) const {
  return HermiteSlope(
      SegmentOf(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1), ControlPoint(segment + 2)),
      u);
}

void Spline::Rebuild() const {
  dirty_ = false;
  distances_.clear();
  const int segments = SegmentCount();
  if (segments == 0) return;
  distances_.reserve(static_cast<size_t>(segments * kSamplesPerSegment + 1));
  distances_.push_back(0);
  Vec3 previous = At(0, 0);
  for (int s = 0; s < segments; ++s)
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const Vec3 p = At(s, static_cast<float>(k) / kSamplesPerSegment);
      distances_.push_back(distances_.back() + Vec3::Distance(previous, p));
      previous = p;
    }
}

float Spline::Length() const {
  if (dirty_) Rebuild();
  return distances_.empty() ? 0.0f : distances_.back();
}

Spline::Place Spline::Locate(float t) const {
  if (dirty_) Rebuild();
  const int segments = SegmentCount();
  // On a closed curve t = 1 wraps to 0, the same place.
  if (closed_) t = Mathf::Repeat(t, 1.0f);
  else t = t > 0 ? Mathf::Clamp01(t) : 0.0f;  // also turns NaN into 0
  const float total = distances_.back();
  // Without any length there is no distance to look up, and the division below would have nothing
  // to work with.
  if (!(total > 0)) return {0, t};
  // The end is answered here because the search would find no larger distance, leaving no entry
  // after `sample` to read.
  if (t >= 1.0f) return {segments - 1, 1.0f};
  const float wanted = t * total;
  // Finds the first distance beyond `wanted`, so the entry before it starts the interval. The
  // table begins with 0, so there is one.
  const auto next = std::upper_bound(distances_.begin(), distances_.end(), wanted);
  const auto sample = static_cast<int>(std::distance(distances_.begin(), next)) - 1;
  const float from = distances_[static_cast<size_t>(sample)], to = distances_[static_cast<size_t>(sample) + 1];
  const float within = to > from ? (wanted - from) / (to - from) : 0.0f;
  // Half way between samples 40 and 41 is 40.5 / 32 = 1.265625, which is segment 1 at u =
  // 0.265625.
  const float global = (static_cast<float>(sample) + within) / kSamplesPerSegment;
  // Guards against rounding that would carry `global` up to the segment count.
  const int segment = std::min(static_cast<int>(global), segments - 1);
  return {segment, std::min(global - static_cast<float>(segment), 1.0f)};
}

Vec3 Spline::Evaluate(float t) const {
  if (PointCount() == 0) return {};
  if (PointCount() == 1) return points_[0];
  const Place p = Locate(t);
  return At(p.segment, p.u);
}

Vec3 Spline::Tangent(float t) const {
  if (PointCount() < 2) return Vec3::Forward();
  const Place p = Locate(t);
  const Vec3 d = Derivative(p.segment, p.u).Normalized();
  // Coincident points can give a zero derivative, which has no direction to normalise.
  return d.SqrLength() > 0 ? d : Vec3::Forward();
}

}  // namespace plat
