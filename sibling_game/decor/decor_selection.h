#pragma once
// What the decor room shares between its slots, its list and its cameras:
// the slot being edited and the item being tried on (each notifies only on
// a different value), and the event of an item placed.
#include <optional>

#include "platform/events/value_holder.h"
#include "platform/scene/object.h"
#include "sibling_game/decor/decor_catalogue.h"

namespace Qorv::Tazzle {

class ItemDecorBehavior;

struct DecorEvent {
  ItemDecor decor;
};

struct DecorSelection {
  static inline plat::ValueHolder<plat::Ref<ItemDecorBehavior>> slotSelecting;
  static inline plat::ValueHolder<std::optional<ItemDecor>> previewItem;
};

}  // namespace Qorv::Tazzle
