/*
 * Runs the decor list from two shared values, the selected slot and the edit mode. Picking a slot
 * leads to SelectItem, which fills the list with that category's items and opens it; clearing the
 * slot while edit mode is on brings back the hint. A change of either value also ends the current
 * try-on.
 */
#include "sibling_game/decor/panel_select_decor_item.h"

#include "platform/scene/game_object.h"
#include "platform/ui/scroll_rect.h"
#include "sibling_game/decor/item_decor_behavior.h"

namespace Qorv::Tazzle {

void PanelSelectDecorItem::ShowEditButton(bool show) {
  if (btnEdit) btnEdit->SetActive(show);
}

void PanelSelectDecorItem::OnEnable() {
  // Found once per enable: a search through every cell at each selection
  // would cost more than the repaint.
  scroll_ = containerSelect ? containerSelect->GetComponentInChildren<plat::ScrollRect>(true) : nullptr;
  // Reset before the listeners are attached, so ChangeEditMode does not run for it; the edit
  // button is therefore set by hand at the end.
  if (editMode) editMode->SetValue(false);
  if (containerSelect) containerSelect->Close(true);
  if (editMode) edit_changed_ = editMode->AddListener([this](const bool& on) { ChangeEditMode(on); });
  slot_changed_ = DecorSelection::slotSelecting.AddListener([this](const auto&) { SelectItem(); });
  if (stopSelectEvent) stop_select_ = stopSelectEvent->AddListener([this] { StopSelect(); });
  ShowEditButton(!editMode || !editMode->Value());
}

void PanelSelectDecorItem::OnDisable() {
  // Edit mode goes off before the slot is cleared, otherwise SelectItem would show the hint on a
  // closing panel. The listeners are cancelled last so they can still react to both changes.
  if (editMode) editMode->SetValue(false);
  DecorSelection::slotSelecting.SetValue(nullptr);
  if (containerSelect) containerSelect->Close(true);
  edit_changed_.Cancel();
  slot_changed_.Cancel();
  stop_select_.Cancel();
}

void PanelSelectDecorItem::ChangeEditMode(bool value) {
  DecorSelection::previewItem.SetValue(std::nullopt);
  if (tutorialLayer) tutorialLayer->ShowBool(value && !DecorSelection::slotSelecting.Value(), false);
  ShowEditButton(!value);
}

void PanelSelectDecorItem::SelectItem() {
  DecorSelection::previewItem.SetValue(std::nullopt);
  const ItemDecorBehavior* slot = DecorSelection::slotSelecting.Value().Get();
  if (slot && slot->Data && itemDatabase) {
    auto list = std::make_shared<DataList>();
    // The list gets its own copies, so the cells do not share ownership of the database's items.
    for (const ItemDecor* item : itemDatabase->ItemsOf(slot->Data->category))
      list->push_back(std::make_shared<ItemDecor>(*item));
    SetDataSource(list);
    if (tutorialLayer) tutorialLayer->Close();
    if (containerSelect) {
      containerSelect->Show();
      // Without this, a new category would open at the scroll position left by the previous one.
      if (plat::ScrollRect* scroll = scroll_.Get()) scroll->SetNormalizedPosition({0, 0});
    }
  }
  if (tutorialLayer && !DecorSelection::slotSelecting.Value() && editMode && editMode->Value()) tutorialLayer->Show();
}

void PanelSelectDecorItem::StopSelect() {
  DecorSelection::slotSelecting.SetValue(nullptr);
  if (containerSelect) containerSelect->Close();
}

void PanelSelectDecorItem::ExitEdit() {
  DecorSelection::previewItem.SetValue(std::nullopt);
  if (tutorialLayer) tutorialLayer->Close();
  // Clearing the slot can make SelectItem show the hint again; edit mode goes off afterwards so
  // that ChangeEditMode settles the hint last.
  DecorSelection::slotSelecting.SetValue(nullptr);
  if (editMode) editMode->SetValue(false);
}

}  // namespace Qorv::Tazzle
