#pragma once
// Plays an input script through the window's own input path: each scripted
// press, release, move, key or wheel turn is pushed onto SDL's event queue
// as the event a person's mouse or keyboard would have made, so it travels
// the same translation into the engine as real input does. Timing and
// object taps follow the engine's scripted input exactly.
#include <vector>

#include "platform/desktop/sdl_input.h"
#include "platform/input/input_script.h"
#include "platform/input/scripted_input.h"

namespace plat::desktop {

class ScriptedWindowInput {
 public:
  explicit ScriptedWindowInput(std::vector<ScriptedEvent> events) : script_(std::move(events)) {}

  // Pushes the events due by `now` (unscaled seconds of the frame about to
  // run) for the window `window_id`.
  void PushDue(double now, const WindowMetrics& metrics, uint32_t window_id);
  bool Finished() const { return script_.Finished(); }

  // Scripted mouse events carry this device id. While a script plays, the
  // real mouse is set aside: a pointer resting over the window (or the window
  // opening under it) would otherwise move the scripted pointer between a
  // scripted move and its press.
  static constexpr uint32_t kMouseId = 0x53435250u;
  static bool FromRealMouse(const SDL_Event& event);

  // The SDL events that stand for one engine event; none for touches (the
  // script has none) and keys SDL has no code for.
  static std::vector<SDL_Event> ToSdlEvents(const InputEvent& event, const WindowMetrics& metrics, uint32_t window_id);

 private:
  ScriptedInput script_;
};

}  // namespace plat::desktop
