#pragma once
// What the layout tools read of a box piece: its box collider (x = length,
// y = height, z = depth) and its number of cup places. A box that lacks
// either is named in one log line by the caller's command and skipped.
#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace plat {
class BoxCollider;
class GameObject;
}  // namespace plat

namespace Qorv::Tazzle {
class BoxCoffeeBehavior;
}

struct BoxShape {
  Qorv::Tazzle::BoxCoffeeBehavior* box = nullptr;
  plat::BoxCollider* collider = nullptr;
  plat::Vec3 size;  // the collider's size
  int places = 0;   // number of cup places
};

// The shape of the box on `object`; nothing, with one log line naming the
// object and what it lacks, when it has no box, no box collider or no places.
// `command` opens the log line.
std::optional<BoxShape> ReadBoxShape(plat::GameObject* object, std::string_view command);
