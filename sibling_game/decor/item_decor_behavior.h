#pragma once
// One furniture slot of the decor room: one child per catalogue item of its
// category, exactly one active (the placed item, or the one tried on). A
// release on its collider, outside the UI, picks it for editing.
#include <memory>
#include <optional>
#include <vector>

#include "meta/player_record/category_decorate.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/input/mouse_handler.h"
#include "platform/scene/component.h"
#include "sibling_game/decor/decor_selection.h"

namespace Qorv::Tazzle {

class ItemDecorBehavior final : public plat::Component,
                                public plat::MouseHandler,
                                public plat::IBusListener<DecorEvent> {
 public:
  std::vector<plat::Ref<plat::GameObject>> config;  // one per catalogue item of the category, in order
  Loftra::CategoryDecorate category = Loftra::CategoryDecorate::Window;
  std::shared_ptr<plat::BoolVariable> editMode;
  std::optional<ItemDecor> Data;  // set when the room starts; only its category is read

  // Shows the placed item (the category's first when none is placed or the
  // placed id is unknown) and the highlight while a slot may be picked.
  void UpdateView();
  // Shows the item tried on when it is of this category.
  void ChangePreview();
  // Picked for editing when edit mode is on and no slot is being edited.
  void Select();

  // The active child's index, -1 when none: what the dumps show.
  int ActiveIndex() const;

  void OnMouseUpAsButton() override;
  void OnBusEvent(const DecorEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOnly(int index);
  int IndexOf(const std::string& id) const;

  plat::Subscription edit_changed_;
  plat::Subscription slot_changed_;
  plat::Subscription preview_changed_;
  plat::Subscription placed_;
  std::string unknown_logged_;
};

}  // namespace Qorv::Tazzle
