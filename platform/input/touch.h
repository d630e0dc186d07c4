#pragma once
// One finger on the screen, as seen in the current frame.
#include <cstdint>

#include "platform/math/vector.h"

namespace plat {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 deltaPosition;  // moved since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace plat
