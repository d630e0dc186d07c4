#pragma once
// One object of one item type in one pack place.
#include <cstdint>

#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "sibling_game/elements/slot_in_pack.h"

namespace plat {
class FeedbackPlayer;
class SpringAnimator;
class TweenPlayer;
}  // namespace plat

namespace Qorv::Loftra {

class PackObject;

class ItemObject final : public plat::Component, public plat::IPoolable {
 public:
  int32_t Index = 0;           // the item type
  SlotHandle Parent;           // the place it is in
  SlotHandle PreviousParent;   // the place it last settled in
  bool IsChanged = false;      // put into a place, not settled there yet
  plat::Ref<plat::Transform> spring;
  plat::Ref<plat::TweenPlayer> collectPlayer, collectBoxPlayer;
  plat::Ref<plat::FeedbackPlayer> collectFeedbackPlayer, collectBoxFeedbackPlayer, sortPlayer;
  plat::Ref<plat::GameObject> lid;
  plat::Ref<plat::ObjectPool> pool;
  plat::Ref<plat::SpringAnimator> SpringComponent;  // not used
  plat::Ref<plat::TweenPlayer> tweenJump;           // not used
  plat::Ref<PackObject> listedBy;  // the pack whose settling list holds this item

  // Settles into its place after `delay` with a small jump; false when it is
  // already home. A jump still running is stopped first.
  bool BackHome(float delay);
  void Collect();
  void CollectBox();
  // Announces the flight to its goal (the goal cells take it from there).
  void StartFly();
  void DestroyItem();
  bool IsJumping() const { return jumping_; }

  void OnSpawned() override;
  void OnDespawned() override;

 private:
  void Land(uint32_t jump);
  // A settling jump ended before landing: its count and listing are undone;
  // `leaving` when the item goes for good.
  void StopJump(bool leaving);

  bool jumping_ = false;
  uint32_t jumpSerial_ = 0;
};

// An item of a clearing pack starts its flight to a goal (on the event bus).
struct CollectItemEvent {
  plat::Ref<ItemObject> item;
};

}  // namespace Qorv::Loftra
