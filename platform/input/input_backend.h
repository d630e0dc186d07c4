#pragma once
// A source of raw input: the desktop window, or a script in headless runs.
// The input system polls every backend once at the start of each frame.
#include <vector>

#include "platform/input/input_event.h"

namespace plat {

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Appends, in order, the events that have happened by `now` (unscaled
  // seconds of the run) and were not reported yet.
  virtual void Poll(double now, std::vector<InputEvent>& events) = 0;
};

}  // namespace plat
