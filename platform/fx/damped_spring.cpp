/*
 * Moves an offset and its velocity through one time step with closed-form solutions, picking
 * drift, critical, underdamped or overdamped motion from the settings. The vector overload runs
 * the scalar one on each axis separately.
 */
#include "platform/fx/damped_spring.h"

#include <cmath>

namespace plat {

void StepSpring(float& offset, float& velocity, float dt, SpringSettings spring) {
  // Negated so that a NaN step returns as well as a zero or negative one.
  if (!(dt > 0)) return;
  const float w = 2.0f * kPi * std::fmax(spring.frequency, 0.0f);
  const float z = std::fmax(spring.dampingRatio, 0.0f);
  if (w <= 0) {
    offset += velocity * dt;
    return;
  }
  const float x0 = offset;
  const float v0 = velocity;
  // wd and r1 - r2, the divisors below, both shrink to zero as the ratio nears 1, so a narrow band
  // uses the critical formula.
  if (std::fabs(z - 1.0f) < 1e-4f) {
    const float e = std::exp(-w * dt);
    const float c = v0 + w * x0;
    offset = (x0 + c * dt) * e;
    velocity = (v0 - w * c * dt) * e;
  } else if (z < 1.0f) {
    const float wd = w * std::sqrt(1.0f - z * z);
    const float e = std::exp(-z * w * dt);
    const float cs = std::cos(wd * dt);
    const float sn = std::sin(wd * dt);
    offset = e * (x0 * cs + (v0 + z * w * x0) / wd * sn);
    velocity = e * (v0 * cs - (z * w * v0 + w * w * x0) / wd * sn);
  } else {
    const float root = w * std::sqrt(z * z - 1.0f);
    const float r1 = -z * w + root;
    const float r2 = -z * w - root;
    // Solves c1 + c2 = x0 and c1 * r1 + c2 * r2 = v0, the state at time zero.
    const float c1 = (v0 - r2 * x0) / (r1 - r2);
    const float c2 = x0 - c1;
    const float e1 = std::exp(r1 * dt);
    const float e2 = std::exp(r2 * dt);
    offset = c1 * e1 + c2 * e2;
    velocity = c1 * r1 * e1 + c2 * r2 * e2;
  }
}

void StepSpring(Vec3& offset, Vec3& velocity, float dt, SpringSettings spring) {
  StepSpring(offset.x, velocity.x, dt, spring);
  StepSpring(offset.y, velocity.y, dt, spring);
  StepSpring(offset.z, velocity.z, dt, spring);
}

}  // namespace plat
