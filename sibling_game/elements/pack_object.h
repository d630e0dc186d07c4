#pragma once
// A pack: six places on a tray or a cell, holding items.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "sibling_game/elements/slot_in_pack.h"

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
  static constexpr float kRayLength = 20;

  // The first free place takes the item directly; a full pack ignores it.
  void AddItem(ItemObject& item);
  // The pack's items of one type, in slot order.
  std::vector<plat::Ref<ItemObject>> GetAllItem(int32_t index) const;
  int32_t CountOf(int32_t index) const;
  bool IsEmpty() const;
  // Slot 0 holds an item and all six hold its type.
  bool IsAbleCollect() const;
  // The items move to the front places in their order.
  void Sort();
  void RemoveItem(ItemObject& item);

  // After a merge pass: a complete pack reserves its goal and frees its cell;
  // the items that moved settle with jumps 0.1 s apart.
  void ChildHome();
  // An item of this pack has landed.
  void ChildHomeComplete(ItemObject& item);
  // Clears a complete pack item by item along the board's routes.
  void Collect();
  void BackHome(bool drop, std::function<void()> onCompleteTween);
  void DestroyPack();
  void DestroyChild();
  void DestroyPackImmediately();
  void CheckEmptyDestroy();
  void ExplosionCash(std::function<void()> callback);
  void ExplosionCashExecute();
  void StartDrag();
  void StopDrag();
  bool Drop();
  // An item listed here stopped before landing: it leaves the list and the
  // pack may clear.
  void ChildStopped(ItemObject& item);
  // The cell the pack stands on, if it stands on one.
  GridComponent* Cell() const;
  // The item type in each place, -1 for a free one.
  std::vector<int32_t> SlotTypes() const;
  int32_t ItemCount() const;

  void OnSpawned() override;
  void OnDespawned() override;

 protected:
  void Awake() override;
  // While dragged: the cell beneath the pack (pack_object_drag.cpp).
  void Update() override;

 private:
  // The clearing's last step (strike coin, the board's counter lowered), once.
  void FinishClearing(bool paid);
  bool clearingOpen_ = false;
  bool clearingStarted_ = false;
};

}  // namespace Qorv::Loftra
