#pragma once
// A pack: six places on a tray or a cell, holding items.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "sibling_game/pieces/slot_in_pack.h"

namespace plat {
class FeedbackPlayer;
class SpringAnimator;
}  // namespace plat

namespace Qorv::Loftra {

class GridComponent;
class ItemObject;

class PackObject final : public plat::Component, public plat::IPoolable {
 public:
  static constexpr int32_t kSlotCount = 6;

  std::vector<SlotInPack> slots;  // in slot order
  plat::Ref<plat::FeedbackPlayer> dragPlayer, dropPlayer, explosionCash, collectPlayer;
  plat::Ref<plat::GameObject> tray;                  // the base model
  std::vector<plat::Ref<plat::GameObject>> pointRayCast;
  plat::Ref<plat::SpringAnimator> springComponent;
  plat::LayerMask maskRayGrid;
  bool IsDragging = false;
  plat::Ref<plat::GameObject> CurrentParent;  // its tray's or its cell's object
  plat::Ref<plat::GameObject> LastParent;
  plat::Ref<GridComponent> SelectGrid;
  std::vector<plat::Ref<ItemObject>> tweenObject;
  plat::Ref<plat::ObjectPool> pool;
  bool IsCollecting = false;
  bool PackCombo = false;
  bool IsDestroyed = false;
  int32_t StrikeIndex = 0;
  std::function<void()> OnExplosionExecute;
  float zCoordinate = 0;  // not used

  static inline plat::Ref<GridComponent> lastSpring;

  // The first free place takes the item directly; a full pack ignores it.
  void AddItem(ItemObject& item);
  bool IsEmpty() const;
  // The item type in each place, -1 for a free one.
  std::vector<int32_t> SlotTypes() const;
  int32_t ItemCount() const;

  void OnSpawned() override;
  void OnDespawned() override;

 protected:
  void Awake() override;
};

}  // namespace Qorv::Loftra
