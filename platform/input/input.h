#pragma once
// Input of the current frame on the current World, in the engine's usual
// spelling (see InputSystem for how a frame's state is made).
#include <string_view>

#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/math/vector.h"

namespace plat {

class Input {
 public:
  // Button 0 is the primary (left) one, 1 the secondary, 2 the middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels from the bottom-left corner; z is 0.
  static Vec3 mousePosition();
  // Wheel notches this frame.
  static Vec2 mouseScrollDelta();

  static int touchCount();
  // An index outside 0..touchCount()-1 gives a cancelled touch and one logged error.
  static Touch GetTouch(int index);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Whether a UI element lies under the mouse position.
  static bool IsPointerOverUi();
  // The UI elements under the mouse position, topmost first.
  static std::vector<UiHit> RaycastUi();
};

}  // namespace plat
