/*
 * Turns a drag into a yaw and eases the camera's transform toward it. Start gives the horizontal
 * axis the screen width as its multiple. In Update a press on the decor tab outside edit mode
 * advances both axes, a release there ends the frame early, and edit mode or another tab resets
 * the yaw to rest.
 */
#include "sibling_game/decor/camera_controller.h"

#include "framework/ui/velto_group_tab_ngui.h"
#include <algorithm>

#include "platform/camera/screen.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {

float Qorv_AxisState::InRange(float v) const {
  // One range is subtracted at most once: in 0 to 360, 370 becomes 10, while exactly 360 stays
  // 360.
  if (v > max) v = wrap ? v - (max - min) : max;
  if (v < min) v = wrap ? v + (max - min) : min;
  return v;
}

void Qorv_AxisState::SetValue(float v) { value = InRange(v); }

void Qorv_AxisState::Advance() {
  Velocity = 0;
  CurrentDecelTime = decelTime;
  float a = plat::Input::GetAxis(axisKey);
  if (a == 0) return;
  // A minimised window reports a width of 0 at start: nothing to divide by.
  if (Multiple == 0 || sensitivity == 0) {
    if (!zero_logged_) plat::Log::Warning("Qorv_AxisState: \"" + axisKey + "\" has a multiple or sensitivity of 0; it does not move");
    zero_logged_ = true;
    return;
  }
  a *= Multiple;
  if (invert) a = -a;
  // The multiple cancels out, so an input of 0.1 at sensitivity 0.5 over 360 degrees moves 72; a
  // multiple of 0 would still give 0/0.
  const float d = (max - min) * a / (sensitivity * Multiple);
  Velocity = d;
  LastSpeed = d;
  value = InRange(value + Factor * d);
}

bool CameraController::OnDecorTab() const { return tab && tab->CurrentTab() == kDecorTab; }

void CameraController::Start() { xAxis.Init(static_cast<float>(plat::Screen::width())); }

void CameraController::Update() {
  const bool editing = editMode && editMode->Value();
  const bool pressed = plat::Input::GetMouseButton(0) || plat::Input::touchCount() > 0;
  if (pressed && !editing && OnDecorTab()) {
    xAxis.Advance();
    yAxis.Advance();
  } else if (!editing && OnDecorTab()) {
    return;  // the drag is over: the camera keeps its angle
  } else {
    xAxis.value = kRestYaw;
  }
  const plat::Vec3 euler = transform().eulerAngles();
  const plat::Quat target = plat::Quat::Euler(euler.x, xAxis.value, euler.z);
  // The cap keeps a long frame from overshooting: 0.016 s covers 16% of the remaining turn, 0.1 s
  // or more covers all of it.
  const float step = std::min(plat::Time::deltaTime() * 10, 1.0f);
  transform().SetRotation(plat::Quat::Slerp(transform().rotation(), target, step));
}

}  // namespace Qorv::Tazzle
