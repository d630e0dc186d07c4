/*
 * Keeps the two links between a pack place and its item in step: the place refers to the item, the
 * item names the place by handle, and a move clears the old pair before it writes the new one.
 */
#include "sibling_game/elements/slot_in_pack.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {

SlotHandle SlotInPack::Handle() const {
  class PackObject* owner = PackObject.Get();
  if (!owner) return {};
  for (size_t i = 0; i < owner->slots.size(); ++i)
    if (&owner->slots[i] == this) return {owner, static_cast<int32_t>(i)};
  return {};
}

void SlotInPack::SetItem(ItemObject& item) {
  const SlotHandle self = Handle();
  // Two empty handles compare equal, so the second test keeps an ownerless place from passing as
  // the item's current one.
  if (item.Parent == self && self) return;
  if (SlotInPack* previous = item.Parent.Get()) previous->RemoveItem(item);
  Item = &item;
  if (plat::GameObject* anchor = slotObject.Get()) item.transform().SetParent(&anchor->transform(), true);
  item.Parent = self;
  item.IsChanged = true;
  item.transform().SetLocalRotation(plat::Quat::Identity());
}

void SlotInPack::RemoveItem(ItemObject& item) {
  if (Item.Get() != &item) return;
  item.Parent = {};
  Item = {};
}

}  // namespace Qorv::Loftra
