#pragma once
// The first level's pointing hand: it shows the player where to drop three
// trays, one after another, following the board's drag events, and runs
// once per installation. Beside it, TutorialObject shows an object while the
// numbered tutorial stands at its index.
#include <cstdint>
#include <string>

#include "platform/events/event_bus.h"
#include "platform/json/json.h"
#include "platform/math/vector.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace plat {
class World;
}

namespace Qorv::Loftra {

class TrayBehavior;

inline constexpr const char* kFirstTutorialPreference = "FirstTutorial";

class FirstTutorial final : public plat::Component {
 public:
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kMoveSeconds = 1;
  static constexpr float kHandDepth = 80;  // in front of the board, 90 to 110 away

  plat::Ref<plat::GameObject> hand;
  int32_t step = 0;
  // The cell of the first drop.
  plat::Vec2Int FirstPosition;

  // `pos` projected to the screen by the main camera and back at the hand's depth.
  static plat::Vec3 ConvertPosCamera(plat::Vec3 pos);

  // {"step", "hand", "source", "target"}: the hint's ends by object name.
  plat::Json Report() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Routine Begin();
  void OnStopDrag(const TrayBehavior* released);
  void MoveHand(const plat::GameObject& source, const plat::GameObject& target);

  plat::Subscription startDrag_, stopDrag_;
  std::string source_, target_;
};

class TutorialObject final : public plat::Component {
 public:
  int32_t indexTutorial = 0;
  plat::Ref<plat::GameObject> objectTutorial;

  void Redraw();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription next_;
};

// The hand and its tutorial in the level scene.
void BuildFirstTutorial(plat::World& world);
// The level's hand tutorial; null in a scene without it.
plat::Json FirstTutorialReport();

}  // namespace Qorv::Loftra
