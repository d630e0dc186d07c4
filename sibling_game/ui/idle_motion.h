#pragma once
// An idle motion of the home screen on its object's clock (a time-scale
// element, "Global" unless scene data gives the object its own): the
// current level node's pulse or the room's sway, one cycle of `period`
// seconds, then a rest of `rest` seconds, without end.
#include "framework/timer/time_control_behavior.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/routine/routine.h"

namespace Qorv::Loftra {

class IdleMotion final : public VeltoEngine::Timer::TimeControlBehavior {
 public:
  enum class Kind { Pulse, Sway };

  Kind kind = Kind::Pulse;
  float period = 1.2f;
  float rest = 0.8f;
  float amount = 0.08f;  // a pulse's extra scale; a sway's angle in degrees

  // Where the motion stands in its cycle, 0 at rest.
  float Phase() const { return phase_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Routine Run();
  void Pose(float phase);

  plat::Vec3 restScale_{1, 1, 1};
  plat::Quat restRotation_;
  float phase_ = 0;
};

}  // namespace Qorv::Loftra
