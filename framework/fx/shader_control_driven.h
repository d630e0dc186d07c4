#pragma once
// A feedback step that moves a shader controller's driven level to a
// destination over a duration (the tween engine's default easing).
#include "framework/fx/shader_controller.h"
#include "platform/fx/feedback_step.h"
#include "platform/scene/object.h"

class ShaderControlDriven final : public plat::FeedbackStep {
 public:
  plat::Ref<ShaderController> target;
  float destination = 0;
  float duration = 0;

  // Position and intensity play no part.
  void Play(plat::Vec3 position, float intensity) override;
};
