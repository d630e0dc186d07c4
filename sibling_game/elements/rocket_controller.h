#pragma once
// The rocket booster: a launcher over each column fires that column's
// rocket, which flies from the near row to the far one smashing each cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/input/mouse_handler.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class RocketButton final : public plat::Component, public plat::MouseHandler {
 public:
  int32_t index = 0;  // the column
  std::shared_ptr<plat::IntGameEvent> rocketFireEvent;
  std::shared_ptr<plat::BoolGameEvent> rocketShowEvent;

  void Press();
  // Fires, then the launchers hide.
  void OnMouseDown() override;
};

class RocketController final : public plat::Component {
 public:
  static constexpr float kFlight = 30;
  static constexpr float kFlightTime = 2;
  static constexpr float kFirstHit = 1.3f;
  static constexpr float kHitStep = 0.03f;
  static constexpr int32_t kRows = 6;

  std::vector<plat::Ref<plat::GameObject>> rockets;  // per column
  std::shared_ptr<plat::IntGameEvent> rocketEvent;
  std::vector<plat::Vec3> defaultPosition;

  void OnRocketFire(int32_t indexRocket);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription fire_;
};

}  // namespace Qorv::Loftra
