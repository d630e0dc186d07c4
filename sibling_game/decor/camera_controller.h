#pragma once
// The decor room's overview camera: on the decor tab outside edit mode a
// horizontal drag turns it; elsewhere it turns back to its rest yaw.
#include <memory>
#include <string>

#include "platform/assets/variable.h"
#include "platform/scene/component.h"

class VeltoGroupTabNGUI;

namespace Qorv::Tazzle {

// One input axis driving a value within [min, max], wrapping or clamping.
class Qorv_AxisState {
 public:
  std::string axisKey;
  float sensitivity = 0.5f;
  float value = 0;
  float min = 0;
  float max = 360;
  bool wrap = true;
  bool invert = false;
  float decelTime = 0;

  float Multiple = 1;
  float Factor = 1;
  float LastSpeed = 0;
  float CurrentDecelTime = 0;
  float Velocity = 0;

  // One input step. A multiple or sensitivity of 0 moves nothing (one log line).
  void Advance();
  float Value() const { return value; }
  void SetValue(float v);  // through the range rule
  void Init(float multiple) { Multiple = multiple; }

 private:
  float InRange(float v) const;
  bool zero_logged_ = false;
};

class CameraController final : public plat::Component {
 public:
  static constexpr int kDecorTab = 2;
  static constexpr float kRestYaw = 27;

  Qorv_AxisState xAxis = Axis("Mouse X", true);
  Qorv_AxisState yAxis = Axis("Mouse Y", false);  // kept for scene data; its value is not used
  std::shared_ptr<plat::BoolVariable> editMode;
  plat::Ref<::VeltoGroupTabNGUI> tab;  // tab index 2 is the decor tab

 protected:
  void Start() override;
  void Update() override;

 private:
  static Qorv_AxisState Axis(const char* key, bool wrap) {
    Qorv_AxisState axis;
    axis.axisKey = key;
    axis.wrap = wrap;
    return axis;
  }
  bool OnDecorTab() const;
};

}  // namespace Qorv::Tazzle
