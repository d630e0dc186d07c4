/*
 * Keeps a set of spawned child objects in step with a count and a spline. A new count is clamped
 * and stored, then a refresh destroys the previous objects and creates the whole set again, so a
 * pointer to a spawned object must not be kept across a refresh.
 */
#include "platform/spline/spline_spawner.h"

#include <string>

#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

void SplineSpawner::SetCount(int count) {
  if (count < 0) {
    Log::Warning("Spline spawner count " + std::to_string(count) + " is taken as 0");
    count = 0;
  } else if (count > kMaxCount) {
    Log::Warning("Spline spawner count " + std::to_string(count) + " is taken as " + std::to_string(kMaxCount));
    count = kMaxCount;
  }
  count_ = count;
  Refresh();
}

void SplineSpawner::Refresh() {
  Clear();
  SplineComponent* curve = spline_.Get();
  // count_ is kept here, so a Refresh after SetSpline places the objects that could not be placed
  // now.
  if (!curve) {
    if (count_ > 0) Log::Warning("Spline spawner " + name() + " has no spline to place objects on");
    return;
  }
  World& world = gameObject().world();
  spawned_.reserve(static_cast<size_t>(count_));
  for (int k = 0; k < count_; ++k) {
    GameObject* object = objectTemplate ? Instantiate(objectTemplate, &transform())
                                        : world.CreateGameObject("Spawned " + std::to_string(k), &transform());
    // With a count of 4 the objects stand at 0, 0.25, 0.5 and 0.75. A count of 0 never enters the
    // loop, so there is no division by zero.
    const float t = static_cast<float>(k) / static_cast<float>(count_);
    Transform& placed = object->transform();
    placed.SetPosition(curve->Evaluate(t));
    if (alignToTangent) placed.SetRotation(Quat::LookRotation(curve->Tangent(t)));
    spawned_.emplace_back(object);
  }
}

GameObject* SplineSpawner::Spawned(int index) const {
  return index >= 0 && index < SpawnedCount() ? spawned_[static_cast<size_t>(index)].Get() : nullptr;
}

void SplineSpawner::Clear() {
  World& world = gameObject().world();
  for (Ref<GameObject>& ref : spawned_)
    if (GameObject* object = ref.Get()) world.DestroyImmediate(object);
  spawned_.clear();
}

}  // namespace plat
