#pragma once
// One live particle as the particle system simulates it and as effects read
// and write it back (homing, attractors). Positions are in the system's
// simulation space. A particle whose remaining lifetime is 0 or less is
// removed at the next step.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float rotation = 0;         // degrees about the view axis
  float angularVelocity = 0;  // degrees per second
  float startSize = 1;
  Color startColor = Color::White();
  uint32_t randomSeed = 0;  // unique per particle of its system
};

}  // namespace plat
