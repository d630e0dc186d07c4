/*
 * Static front for the input state: each call looks up the InputSystem of the current World, so
 * nothing is stored here and answers follow a change of World. The UI queries ask UiHitRegistry
 * instead, with that system's pointer position.
 */
#include "platform/input/input.h"

#include <string>

#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace plat {

bool Input::GetMouseButton(int button) { return InputSystem::Get().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return InputSystem::Get().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return InputSystem::Get().GetMouseButtonUp(button); }

Vec3 Input::mousePosition() { return Vec3(InputSystem::Get().pointerPosition(), 0); }

Vec2 Input::mouseScrollDelta() { return InputSystem::Get().scrollDelta(); }

// Includes touches that ended or were cancelled this frame; they are dropped when the next frame
// starts.
int Input::touchCount() { return static_cast<int>(InputSystem::Get().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = InputSystem::Get().touches();
  // With 2 touches, 0 and 1 pass, while -1 and 2 log an error on each call.
  if (index < 0 || static_cast<size_t>(index) >= touches.size()) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
               std::to_string(touches.size()) + " touches)");
    return {};
  }
  return touches[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode key) { return InputSystem::Get().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return InputSystem::Get().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Get().GetKeyUp(key); }

float Input::GetAxis(std::string_view name) { return InputSystem::Get().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return InputSystem::Get().GetAxisRaw(name); }

// Touch events do not move this position, so a finger alone is not tested.
bool Input::IsPointerOverUi() { return UiHitRegistry::Get().IsOverUi(InputSystem::Get().pointerPosition()); }

std::vector<UiHit> Input::RaycastUi() { return UiHitRegistry::Get().RaycastAll(InputSystem::Get().pointerPosition()); }

}  // namespace plat
