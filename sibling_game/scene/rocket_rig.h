#pragma once
// The rocket booster's rig: one launcher and one rocket per column, placed
// over the columns the first time the launchers are shown.
#include <memory>
#include <vector>

#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace plat {
class World;
}

namespace Qorv::Loftra {

class LevelManager;
class RocketController;

class RocketRig final : public plat::Component {
 public:
  std::shared_ptr<plat::BoolGameEvent> rocketShowEvent;
  std::shared_ptr<plat::IntGameEvent> rocketFireEvent;
  plat::Ref<RocketController> controller;

  // The launchers, one per column of the board (built on first show).
  const std::vector<plat::Ref<plat::GameObject>>& Launchers() const { return launchers_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
  void Build();

  std::vector<plat::Ref<plat::GameObject>> launchers_;
  bool built_ = false;
  plat::Subscription show_;
};

// Builds the rig under the board; it also clears a swap armed in an earlier level.
void BuildRocketRig(plat::World& world, LevelManager& board);

}  // namespace Qorv::Loftra
