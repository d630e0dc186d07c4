#pragma once
// Gameplay prototype: a fan that blows bodies about through trigger zones.
// Each zone (a FanElement with a trigger collider below the fan) reports
// bodies entering and staying to the nearest FanScript above it, which sets
// (not adds) the body's velocity by the zone's kind: up in the centre,
// outwards in the upper zone, down in the lower zones, inwards at the sides.
#include <vector>

#include "platform/physics/trigger_handler.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class FanScript final : public plat::Component {
 public:
  plat::Ref<plat::GameObject> center;
  plat::Ref<plat::GameObject> upper;
  std::vector<plat::Ref<plat::GameObject>> boders;
  std::vector<plat::Ref<plat::GameObject>> downboders;
  float forceCenter = 0;
  float forceBorder = 0;

  // True while a fan is enabled (one flag for the program).
  static bool IsFanning() { return is_fanning_; }

  // A body of `other` (or its nearest ancestor with one) in zone `child`;
  // nothing when `other` has no rigid body.
  void OnZoneEnterFromChild(plat::GameObject& child, plat::GameObject& other);
  void OnZoneExitFromChild(plat::GameObject& /*child*/, plat::GameObject& /*other*/) {}

 protected:
  void OnEnable() override { is_fanning_ = true; }
  void OnDisable() override { is_fanning_ = false; }

 private:
  static inline bool is_fanning_ = false;
};

class FanElement final : public plat::Component, public plat::TriggerHandler {
 public:
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerStay(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;
};

}  // namespace Qorv::Tazzle
