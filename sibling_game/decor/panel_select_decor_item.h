#pragma once
// The decor list: in edit mode, the catalogue items of the slot being
// edited, as ItemDecorUI cells. It owns the room's edit mode and the hint
// that asks for a slot.
#include <memory>

#include "framework/ui/base_box.h"
#include "framework/ui/ui_element.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "sibling_game/decor/item_decor_ui.h"

namespace plat {
class ScrollRect;
}

namespace Qorv::Tazzle {

class PanelSelectDecorItem final : public VeltoEngine::UI::BaseBox<ItemDecorUI, ItemDecor> {
 public:
  std::shared_ptr<DecorItemContainer> itemDatabase;
  plat::Ref<VeltoEngine::UI::UIElement> containerSelect;
  std::shared_ptr<plat::BoolVariable> editMode;
  plat::Ref<VeltoEngine::UI::UIElement> tutorialLayer;
  plat::Ref<plat::GameObject> btnEdit;
  std::shared_ptr<plat::GameEvent> stopSelectEvent;

  void ChangeEditMode(bool value);
  void SelectItem();
  void StopSelect();
  void ExitEdit();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowEditButton(bool show);
  plat::Ref<plat::ScrollRect> scroll_;  // the list's scroll view, when it has one
  plat::Subscription edit_changed_;
  plat::Subscription slot_changed_;
  plat::Subscription stop_select_;
};

}  // namespace Qorv::Tazzle
