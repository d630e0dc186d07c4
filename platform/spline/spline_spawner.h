#pragma once
// Places a number of child objects along a spline, spread evenly by length:
// object k of n stands at t = k / n, so neighbours are length / n apart and
// a closed curve is covered all round without a double at its seam. Each
// object is made from the template (an empty object without one) as a child
// of the spawner and turned to face along the curve.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_component.h"

namespace plat {

class SplineSpawner : public Component {
 public:
  TemplateRef objectTemplate;
  bool alignToTangent = true;

  // Counts above this are taken as this many, with a warning: a count comes
  // from level data (curve length / spacing) and must not flood the scene.
  static constexpr int kMaxCount = 10000;

  SplineComponent* spline() const { return spline_.Get(); }
  void SetSpline(SplineComponent* spline) { spline_ = spline; }

  int count() const { return count_; }
  // Replaces the objects placed so far with `count` new ones.
  void SetCount(int count);
  // Places the objects again, as many as before, on the spline as it is now.
  void Refresh();

  int SpawnedCount() const { return static_cast<int>(spawned_.size()); }
  // Nothing for an index out of range or an object destroyed since.
  GameObject* Spawned(int index) const;

 private:
  void Clear();

  Ref<SplineComponent> spline_;
  int count_ = 0;
  std::vector<Ref<GameObject>> spawned_;
};

}  // namespace plat
