#pragma once
// One of a pack's six places, and a handle naming a place by its pack and
// position (so an item never holds a pointer into a pack's slot list).
#include <cstdint>

#include "platform/scene/object.h"

namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

class ItemObject;
class PackObject;
struct SlotInPack;

struct SlotHandle {
  plat::Ref<class PackObject> pack;
  int32_t slot = -1;

  // The place, nothing when the pack is gone or the position is bad.
  SlotInPack* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const SlotHandle&) const = default;
};

struct SlotInPack {
  plat::Ref<plat::GameObject> slotObject;  // the place's anchor
  plat::Ref<ItemObject> Item;              // none when free
  plat::Ref<class PackObject> PackObject;  // the owner, set before its first frame

  // Takes the item from the place it is in, keeping its world position; its
  // settling jump later brings it home.
  void SetItem(ItemObject& item);
  // Frees the place when it holds this item.
  void RemoveItem(ItemObject& item);
  // This place as a handle (nothing when it has no owner).
  SlotHandle Handle() const;
};

}  // namespace Qorv::Loftra
