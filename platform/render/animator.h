#pragma once
// Plays an animator controller on its object: one current state whose clip
// time advances in the frame loop (after Update, routines and delayed calls),
// triggers that stay set until a transition uses them, and clip events fired
// as the clip time passes them. Transitions are instant; a backend may blend.
// Disabling the animator returns it to the entry state and clears triggers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animator_controller.h"
#include "platform/scene/component.h"

namespace plat {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  float normalizedTime = 0;  // loops count up past 1; a held clip stays at 1
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator final : public Component {
 public:
  const AnimatorControllerRef& runtimeAnimatorController() const { return controller_; }
  // Enters the controller's entry state.
  void SetController(AnimatorControllerRef controller);

  // Ignored while the animator is not active and enabled.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Enters `state` at once; events at the start time fire on the next step.
  // Nothing for a state the controller does not have.
  void Play(std::string_view state, float normalized_time = 0);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0.0f; }
  AnimatorUpdateMode updateMode() const { return update_mode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { update_mode_ = mode; }

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  const AnimatorState* currentState() const { return state_; }

  // One step of `dt` seconds (the frame loop calls it).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(const AnimatorState* state, float time);
  bool TakeTransition();
  // Fires the events of the current clip in (from, to], or [from, to] right
  // after entering. False when an event changed the state or ended the animator.
  bool FireEvents(float from, float to);

  AnimatorControllerRef controller_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;       // seconds into the current pass of the clip
  int64_t loops_ = 0;    // passes of a looping clip completed
  bool fresh_ = false;  // entered and no event window run yet
  uint64_t epoch_ = 0;  // moves on with every state entry
  std::vector<std::string> triggers_;
  float speed_ = 1;
  AnimatorUpdateMode update_mode_ = AnimatorUpdateMode::Normal;
};

}  // namespace plat
