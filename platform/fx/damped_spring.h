#pragma once
// A damped spring pulling a value to its target, stepped by the exact
// solution of x'' = -w^2 x - 2 z w x' (x measured from the target), so any
// frame time is stable and the motion does not depend on frame rate.
// A damping ratio of 1 is critically damped (the fastest return without
// overshoot); below 1 it wobbles, above 1 it creeps.
#include "platform/math/vector.h"

namespace plat {

struct SpringSettings {
  float frequency = 4;     // natural oscillations per second
  float dampingRatio = 1;  // 1: critically damped
};

// Steps `offset` (value minus target) and `velocity` by `dt` seconds.
void StepSpring(float& offset, float& velocity, float dt, SpringSettings spring);
void StepSpring(Vec3& offset, Vec3& velocity, float dt, SpringSettings spring);

}  // namespace plat
