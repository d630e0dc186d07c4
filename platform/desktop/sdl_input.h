#pragma once
// The window's input for the engine: SDL events become engine input events
// (the mouse as the pointer, fingers as touches, keys), with positions in
// drawable pixels from the bottom-left corner as the engine's screen has
// them. The events reach the World's input system through a backend it
// polls at the start of every frame.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/input_backend.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace plat {
class InputSystem;
}

namespace plat::desktop {

// How window coordinates (points, top-left origin) map onto the drawable.
struct WindowMetrics {
  int window_width = 1, window_height = 1;      // points
  int drawable_width = 1, drawable_height = 1;  // pixels
};

class SdlEventTranslator {
 public:
  // The engine's form of one SDL event; nothing for events it has no use
  // for. Fingers get small ids, the lowest free one when they touch down.
  std::optional<InputEvent> Translate(const SDL_Event& event, const WindowMetrics& metrics);

  static std::optional<KeyCode> KeyFromSdl(int32_t sdl_keycode);
  static std::optional<int32_t> SdlFromKey(KeyCode key);

 private:
  int FingerId(int64_t sdl_finger, bool starting);

  std::map<int64_t, int> fingers_;
};

// Collects translated events between frames and hands them to the input
// system when it polls.
class SdlInput {
 public:
  // Adds the backend that reports this input to `input`.
  explicit SdlInput(InputSystem& input);

  // Queues the engine's form of the event, if it has one.
  void Handle(const SDL_Event& event, const WindowMetrics& metrics);

 private:
  using Queue = std::vector<InputEvent>;
  class Backend;

  SdlEventTranslator translator_;
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace plat::desktop
