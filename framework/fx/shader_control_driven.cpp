/*
 * Tweens from the level the controller has when Play is called. The callbacks hold a weak
 * reference, so after the controller is destroyed they read 0 and write nothing.
 */
#include "framework/fx/shader_control_driven.h"

#include "platform/tween/tweens.h"

void ShaderControlDriven::Play(plat::Vec3 /*position*/, float /*intensity*/) {
  ShaderController* controller = target.Get();
  if (!controller) return;
  plat::Ref<ShaderController> ref(controller);
  plat::Tweens::FloatTo([ref] { return ref ? ref->drivenLevel : 0.0f; },
                        [ref](float v) {
                          if (ShaderController* c = ref.Get()) c->drivenLevel = v;
                        },
                        destination, duration)
      .SetTarget(*controller);
}
