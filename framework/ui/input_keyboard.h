#pragma once
// Scene events on keyboard keys, tested every frame in the listed order.
#include <deque>

#include "platform/events/scene_event.h"
#include "platform/input/key_code.h"
#include "platform/scene/component.h"

class _InputKeyBoard : public plat::Component {
 public:
  enum class PressType { GetKey = 0, GetKeyDown = 1, GetKeyUp = 2 };
  struct KeyCodeEvent {
    plat::KeyCode keyCode = plat::KeyCode::None;
    plat::SceneEvent<> function;
  };

  PressType pressType = PressType::GetKeyDown;
  // A deque, so entries keep their place as more are added.
  std::deque<KeyCodeEvent> keyBoardGetKey;

  // Held, pressed this frame or released this frame; false for any other value.
  static bool KeyBoardIsPressed(PressType _pressType, plat::KeyCode keycode);

 protected:
  void Update() override;
};
