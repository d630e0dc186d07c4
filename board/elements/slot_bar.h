#pragma once
// One place of the bar below the pile: it holds at most one box, plays the
// box's landing and leaving feedback, carries the exit path a full box flies
// away along, and may be locked. A locked slot opens for a rewarded ad when
// the player taps it.
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class SplineComponent;
}  // namespace plat

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;

class SlotBar final : public plat::Component {
 public:
  // The ad placement of a locked slot's unlock.
  static constexpr const char* kAdPlacement = "SlotADS";
  // The booster-use name the unlock reports.
  static constexpr const char* kUnlockBoosterName = "UnlockSpace";

  // ---- Fields, in the order the slot declares them.
  plat::Ref<plat::GameObject> adsLayer;  // the lock cover, shown exactly while locked
  plat::Ref<plat::FeedbackPlayer> dropPlayer;
  plat::Ref<plat::FeedbackPlayer> collectPlayer;
  plat::Ref<plat::SplineComponent> spline;  // the exit path
  bool IsLock = false;
  plat::LayerMask maskBar;  // layers of the slots' colliders for the tap ray

  // The box sent to this slot: set when the board sends it, cleared when it
  // starts to leave. Nothing once that box is gone.
  Qorv::Tazzle::BoxCoffeeBehavior* BoxCoffeeBehavior() const;
  void SetBoxCoffeeBehavior(Qorv::Tazzle::BoxCoffeeBehavior* box);

  plat::SplineComponent* ExitPath() const;

  void UpdateView();
  // The rewarded-ad unlock; a slot that is open already asks for no ad.
  void OnMouseDownCustom();
  void Collect();  // the slot's full box starts to leave
  void Place();    // a box lands

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;  // the tap watch of a locked slot

 private:
  void Unlock();

  plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior> box_;
};

}  // namespace Qorv::Tazzle
