#pragma once
// One raw input happening, as a backend reports it. Positions are screen
// pixels from the bottom-left corner.
#include <cstdint>
#include <string>

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

namespace plat {

enum class InputEventType : uint8_t {
  PointerMove,
  PointerDown,
  PointerUp,
  Scroll,
  KeyDown,
  KeyUp,
  TouchBegin,
  TouchMove,
  TouchEnd,
  TouchCancel,
  Text,  // typed characters (UTF-8), for the focused text field
};

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vec2 position;             // pointer and touch events
  int button = 0;            // pointer down and up: 0 primary, 1 secondary, 2 middle
  KeyCode key = KeyCode::None;
  int touch_id = 0;          // touch events: the finger
  Vec2 scroll;               // scroll: wheel notches, positive y away from the user
  std::string text;          // text: what was typed

  static InputEvent PointerMove(Vec2 p) { return Make(InputEventType::PointerMove, p); }
  static InputEvent PointerDown(Vec2 p, int button = 0) { return Make(InputEventType::PointerDown, p, button); }
  static InputEvent PointerUp(Vec2 p, int button = 0) { return Make(InputEventType::PointerUp, p, button); }
  static InputEvent Scroll(Vec2 notches) {
    InputEvent e = Make(InputEventType::Scroll, {});
    e.scroll = notches;
    return e;
  }
  static InputEvent KeyDown(KeyCode k) { return Make(InputEventType::KeyDown, {}, 0, k); }
  static InputEvent KeyUp(KeyCode k) { return Make(InputEventType::KeyUp, {}, 0, k); }
  static InputEvent TextInput(std::string typed) {
    InputEvent e = Make(InputEventType::Text, {});
    e.text = std::move(typed);
    return e;
  }
  static InputEvent Touch(InputEventType type, int id, Vec2 p) { return Make(type, p, 0, KeyCode::None, id); }

 private:
  static InputEvent Make(InputEventType type, Vec2 p, int button = 0, KeyCode key = KeyCode::None, int touch = 0) {
    InputEvent e;
    e.type = type;
    e.position = p;
    e.button = button;
    e.key = key;
    e.touch_id = touch;
    return e;
  }
};

}  // namespace plat
