#pragma once
// Scripted input for headless runs and tests: a text file of timed events,
// one per line, times in seconds of the run (unscaled), in order:
//
//   # comment; everything after '#' is ignored
//   0.50 tap Box_3        press and release on a named object: a UI rect at its centre, else aimed through the main camera
//   1.00 click 270 480    press and release at a screen point (pixels, bottom-left origin)
//   2.0  down 270 480     press the primary pointer button there
//   2.05 move 300 500     move the pointer
//   2.1  up 300 500       release it there
//   3.0  key Space        press and release a key; keydown / keyup hold and release it
//   4.0  scroll -1        turn the wheel by notches (positive away from the user)
//   5.0  clock +86400     move the device clock forwards (or, with "-", back) by whole seconds
//   6.0  type some text   type the rest of the line into the focused text field
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

namespace plat {

enum class ScriptedAction : uint8_t { TapObject, Click, Down, Up, Move, Key, KeyDown, KeyUp, Scroll, Clock, Type };

struct ScriptedEvent {
  double time = 0;
  ScriptedAction action = ScriptedAction::Click;
  Vec2 point;                // click, down, up, move
  std::string object;        // tap
  std::string text;          // type
  KeyCode key = KeyCode::None;
  float scroll = 0;          // notches
  int64_t clock_shift = 0;   // clock, seconds
  int line = 0;              // line in the script, for messages
};

struct InputScript {
  std::vector<ScriptedEvent> events;  // the lines that parsed
  std::vector<std::string> errors;    // one per bad line: "line 3: ..."
  bool ok() const { return errors.empty(); }
};

InputScript ParseInputScript(std::string_view text);
// A missing or unreadable file gives one error naming it.
InputScript LoadInputScript(const std::filesystem::path& path);

}  // namespace plat
