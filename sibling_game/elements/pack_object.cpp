/*
 * Holds the contents of a pack: which item sits in which place, what the places add up to, and the
 * reset between two lives in the pool. Items and places refer to each other through a pack and a
 * slot number, resolved on demand. The queries read the places afresh and cache nothing, so they
 * are right straight after a change.
 */
#include "sibling_game/elements/pack_object.h"

#include <array>

#include "platform/fx/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"

namespace Qorv::Loftra {

// Yields null when the pack is gone or the number is out of range. The pointer leads into the
// vector, so it must not be kept across a change of its size.
SlotInPack* SlotHandle::Get() const {
  class PackObject* owner = pack.Get();
  if (!owner || slot < 0 || static_cast<size_t>(slot) >= owner->slots.size()) return nullptr;
  return &owner->slots[static_cast<size_t>(slot)];
}

void PackObject::Awake() {
  for (SlotInPack& slot : slots) slot.PackObject = this;
}

void PackObject::AddItem(ItemObject& item) {
  for (size_t i = 0; i < slots.size(); ++i) {
    SlotInPack& slot = slots[i];
    if (slot.Item) continue;
    plat::GameObject* anchor = slot.slotObject.Get();
    // A place without an anchor object is passed over, even when it is free.
    if (!anchor) continue;
    slot.Item = &item;
    // IsChanged is not raised here, so an item that was not already marked makes no settling jump
    // for this placement.
    item.Parent = {this, static_cast<int32_t>(i)};
    item.transform().SetParent(&anchor->transform(), false);
    item.transform().SetLocalPosition(plat::Vec3::Zero());
    item.transform().SetLocalRotation(plat::Quat::Identity());
    return;
  }
}

std::vector<plat::Ref<ItemObject>> PackObject::GetAllItem(int32_t index) const {
  std::vector<plat::Ref<ItemObject>> found;
  for (const SlotInPack& slot : slots)
    if (ItemObject* item = slot.Item.Get(); item && item->Index == index) found.emplace_back(item);
  return found;
}

int32_t PackObject::CountOf(int32_t index) const {
  int32_t count = 0;
  for (const SlotInPack& slot : slots)
    if (const ItemObject* item = slot.Item.Get(); item && item->Index == index) ++count;
  return count;
}

bool PackObject::IsAbleCollect() const {
  if (slots.empty()) return false;
  const ItemObject* first = slots.front().Item.Get();
  // Five items of type 2 and one of type 3 count 5 and fail; six of type 2 count 6 and pass.
  return first && CountOf(first->Index) >= kSlotCount;
}

void PackObject::Sort() {
  // All items are read before any place is written, so a write cannot disturb a place still to be
  // read. Places holding A, nothing, B give A, B for places 0 and 1.
  std::array<ItemObject*, kSlotCount> ordered{};
  size_t count = 0;
  for (const SlotInPack& slot : slots)
    if (ItemObject* item = slot.Item.Get(); item && count < ordered.size()) ordered[count++] = item;
  for (size_t k = 0; k < count && k < slots.size(); ++k) slots[k].SetItem(*ordered[k]);
}

void PackObject::RemoveItem(ItemObject& item) {
  for (SlotInPack& slot : slots) slot.RemoveItem(item);
}

// Null once a complete pack has given up its cell, since ChildHome empties CurrentParent then.
GridComponent* PackObject::Cell() const {
  plat::GameObject* parent = CurrentParent.Get();
  return parent ? parent->GetComponent<GridComponent>() : nullptr;
}

bool PackObject::IsEmpty() const {
  for (const SlotInPack& slot : slots)
    if (slot.Item) return false;
  return true;
}

std::vector<int32_t> PackObject::SlotTypes() const {
  std::vector<int32_t> types;
  types.reserve(slots.size());
  for (const SlotInPack& slot : slots) {
    const ItemObject* item = slot.Item.Get();
    types.push_back(item ? item->Index : -1);
  }
  return types;
}

int32_t PackObject::ItemCount() const {
  int32_t count = 0;
  for (const SlotInPack& slot : slots) count += slot.Item ? 1 : 0;
  return count;
}

void PackObject::OnSpawned() {
  pool = plat::ObjectPool::FindByTemplate(gameObject().sourceTemplate());
  transform().SetLocalScale(plat::Vec3::One());
}

void PackObject::OnDespawned() {
  CurrentParent = {};
  LastParent = {};
  SelectGrid = {};
  // A reused pack must start with these down; a leftover IsDestroyed would make DestroyPack return
  // at once.
  IsDragging = IsCollecting = PackCombo = IsDestroyed = false;
  plat::Tweens::Kill(transform());
  // Gives back the board count of a clearing cut short; if the kill above has already closed it,
  // this does nothing.
  FinishClearing(false);
  clearingStarted_ = false;
  // Items still listed land in other packs or have gone with this one.
  for (const auto& moving : tweenObject)
    if (ItemObject* item = moving.Get(); item && item->listedBy.Get() == this) item->listedBy = {};
  tweenObject.clear();
  if (plat::FeedbackPlayer* player = dropPlayer.Get()) player->StopFeedbacks();
}

}  // namespace Qorv::Loftra
