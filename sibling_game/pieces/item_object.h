#pragma once
// One object of one item type in one pack place.
#include <cstdint>

#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "sibling_game/pieces/slot_in_pack.h"

namespace plat {
class FeedbackPlayer;
class SpringAnimator;
class TweenPlayer;
}  // namespace plat

namespace Qorv::Loftra {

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

  void OnSpawned() override;
  void OnDespawned() override;
};

}  // namespace Qorv::Loftra
