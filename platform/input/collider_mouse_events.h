#pragma once
// Turns the primary pointer button into MouseHandler calls on the collider
// under the pointer (see mouse_handler.h). The input system runs it at the
// start of every frame, after the frame's events are applied.
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace plat {

class InputSystem;

class ColliderMouseEvents {
 public:
  void Dispatch(const InputSystem& input);

 private:
  // The collider under the pointer now, through the main camera.
  static Collider* ColliderUnderPointer(const InputSystem& input);
  enum class Call { Down, Drag, Up, UpAsButton };
  static void Send(const Ref<Collider>& target, Call call);

  Ref<Collider> pressed_;
};

}  // namespace plat
