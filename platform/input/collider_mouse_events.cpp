/*
 * Follows one press of mouse button 0 and passes it to the handlers on the collider that was hit.
 * Dispatch raycasts when the button goes down, remembers the collider in pressed_, and keeps
 * sending to it until release, even when the pointer has left it. Send finds the handler
 * components on the collider's object and calls the method for the step.
 */
#include "platform/input/collider_mouse_events.h"

#include <vector>

#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/input/mouse_handler.h"
#include "platform/physics/physics_system.h"
#include "platform/world/world.h"

namespace plat {

Collider* ColliderMouseEvents::ColliderUnderPointer(const InputSystem& input) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  auto& physics = PhysicsSystem::Get();
  // Transforms may have moved since the last fixed step; pointer picks must see them.
  physics.MarkStale();
  const Ray ray = camera->ScreenPointToRay(Vec3(input.pointerPosition(), 0));
  const float reach = camera->farClipPlane() - camera->nearClipPlane();
  const auto hit = physics.Raycast(ray, reach, LayerMask::DefaultRaycastLayers(), QueryTriggers::Collide);
  return hit ? hit->collider.Get() : nullptr;
}

void ColliderMouseEvents::Send(const Ref<Collider>& target, Call call) {
  Collider* collider = target.Get();
  if (!collider) return;
  // Handlers are collected as refs first, since a call may destroy or disable components or change
  // the list; each ref is looked up again before its call.
  std::vector<Ref<Component>> handlers;
  for (const auto& component : collider->gameObject().components())
    if (dynamic_cast<MouseHandler*>(component.get())) handlers.emplace_back(component.get());
  // Indexed by Call, so the order must match the enum.
  static constexpr const char* kStepNames[] = {"OnMouseDown", "OnMouseDrag", "OnMouseUp", "OnMouseUpAsButton"};
  for (const auto& ref : handlers) {
    Component* component = ref.Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<MouseHandler*>(component);
    World::Guard(component, kStepNames[static_cast<int>(call)], [&] {
      switch (call) {
        case Call::Down: handler->OnMouseDown(); break;
        case Call::Drag: handler->OnMouseDrag(); break;
        case Call::Up: handler->OnMouseUp(); break;
        case Call::UpAsButton: handler->OnMouseUpAsButton(); break;
      }
    });
  }
}

void ColliderMouseEvents::Dispatch(const InputSystem& input) {
  const bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
  if (!down && !up && !pressed_) return;
  if (down) {
    pressed_ = Ref<Collider>(ColliderUnderPointer(input));
    Send(pressed_, Call::Down);
  } else if (pressed_ && input.GetMouseButton(0)) {
    Send(pressed_, Call::Drag);
  }
  if (up && pressed_) {
    const Ref<Collider> released = pressed_;
    // Cleared before Send, with a copy kept, so no press is left over whatever the handlers do.
    pressed_.Reset();
    Send(released, Call::Up);
    // Testing released first keeps a collider lost during Up from matching an empty hit, null to
    // null.
    if (released && ColliderUnderPointer(input) == released.Get()) Send(released, Call::UpAsButton);
  }
}

}  // namespace plat
