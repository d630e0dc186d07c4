#pragma once
// A spline on a game object: control points in the object's local space,
// evaluated in world space. The world curve is taken from the transform's
// placement at the last Refresh (and after every edit), so a moved object
// shows its curve where it now is only once refreshed.
#include <vector>

#include "platform/scene/component.h"
#include "platform/spline/spline.h"

namespace plat {

class SplineComponent : public Component {
 public:
  // Editing, in local space.
  int PointCount() const { return local_.PointCount(); }
  Vec3 Point(int index) const { return local_.Point(index); }
  const std::vector<Vec3>& points() const { return local_.points(); }
  void SetPoint(int index, Vec3 local_point) { Edit([&] { local_.SetPoint(index, local_point); }); }
  void AddPoint(Vec3 local_point) { Edit([&] { local_.AddPoint(local_point); }); }
  void InsertPoint(int index, Vec3 local_point) { Edit([&] { local_.InsertPoint(index, local_point); }); }
  void RemovePoint(int index) { Edit([&] { local_.RemovePoint(index); }); }
  void SetPoints(std::vector<Vec3> local_points) { Edit([&] { local_.SetPoints(std::move(local_points)); }); }
  bool closed() const { return local_.closed(); }
  void SetClosed(bool closed) { Edit([&] { local_.SetClosed(closed); }); }

  // Takes the transform's placement now and rebuilds the world curve.
  void Refresh();

  // World space; t in [0, 1] is the share of the length.
  Vec3 Evaluate(float t);
  Vec3 Tangent(float t);
  float Length();
  const Spline& worldSpline();

 protected:
  void Awake() override { Refresh(); }

 private:
  template <typename Fn>
  void Edit(Fn&& fn) {
    fn();
    stale_ = true;
  }

  Spline local_;
  Spline world_;
  bool stale_ = true;
};

}  // namespace plat
