#pragma once
// The feature-unlock animation: after 3 s the container closes and a copy of
// the icon flies from the global canvas to a target (0.8 s along `curve`,
// shrinking to half size over 0.5 s); on arrival the copy goes, the target's
// first toggle switches on and its first particle system plays, and with
// `dailyReward` the home screen runs its daily-reward check 1 s later.
#include <memory>

#include "framework/ui/ui_element.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/animation_curve.h"

class TutorialController final : public plat::Component {
 public:
  static constexpr float kDelaySeconds = 3;
  static constexpr float kMoveSeconds = 0.8f;
  static constexpr float kScaleSeconds = 0.5f;
  static constexpr float kDailyRewardDelay = 1;
  static constexpr const char* kShowDailyReward = "ShowDailyReward";

  plat::TemplateRef icon;  // instantiated under the global canvas
  plat::Ref<VeltoEngine::UI::UIElement> container;
  std::shared_ptr<const plat::AnimationCurve> curve;
  bool dailyReward = false;

  plat::Routine DelayAnimation(plat::Ref<plat::GameObject> pos);
  // Asks the home screen to run its daily-reward check.
  void ShowDailyReward();
  bool CheckTutorial() const { return false; }

 protected:
  void Awake() override;

 private:
  void Arrive(plat::GameObject& copy, plat::GameObject& target);
};
