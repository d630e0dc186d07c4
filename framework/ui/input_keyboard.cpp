/*
 * Polls the listed keys each frame with one shared press type and invokes the event of each match,
 * so a key listed twice fires both its entries.
 */
#include "framework/ui/input_keyboard.h"

#include "platform/input/input.h"

bool _InputKeyBoard::KeyBoardIsPressed(PressType _pressType, plat::KeyCode keycode) {
  switch (_pressType) {
    case PressType::GetKey: return plat::Input::GetKey(keycode);
    case PressType::GetKeyDown: return plat::Input::GetKeyDown(keycode);
    case PressType::GetKeyUp: return plat::Input::GetKeyUp(keycode);
  }
  return false;
}

void _InputKeyBoard::Update() {
  for (KeyCodeEvent& entry : keyBoardGetKey) {
    if (KeyBoardIsPressed(pressType, entry.keyCode)) entry.function.Invoke();
  }
}
