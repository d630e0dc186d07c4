/*
 * Shows one furniture slot: at most one of its child pieces is active, either the placed item or
 * the one being tried on. OnEnable draws the slot and subscribes to edit mode, the selection, the
 * preview and placed items; these lead back to UpdateView, which reads the player's record, or to
 * ChangePreview. A tap in edit mode selects the slot, and that change makes the listening slots
 * redraw.
 */
#include "sibling_game/decor/item_decor_behavior.h"

#include "meta/player_record/player_data_variable.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {

int ItemDecorBehavior::IndexOf(const std::string& id) const {
  const std::shared_ptr<DecorItemContainer> catalogue = DecorItemContainer::Instance();
  if (!catalogue) return -1;
  const std::vector<const ItemDecor*> list = catalogue->ItemsOf(category);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->id == id) return static_cast<int>(i);
  return -1;
}

// An index of -1 matches no child and hides all of them.
void ItemDecorBehavior::ShowOnly(int index) {
  for (size_t i = 0; i < config.size(); ++i)
    if (plat::GameObject* child = config[i].Get()) child->SetActive(static_cast<int>(i) == index);
}

int ItemDecorBehavior::ActiveIndex() const {
  for (size_t i = 0; i < config.size(); ++i)
    if (config[i] && config[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

void ItemDecorBehavior::UpdateView() {
  const auto record = Loftra::PlayerDataVariable::Instance();
  // Index 0, the free item, also serves a player without a record or with nothing placed in this
  // category.
  int index = 0;
  if (record) {
    const auto placed = record->Value().decors.find(category);
    if (placed != record->Value().decors.end()) {
      index = IndexOf(placed->second);
      // A record from another catalogue keeps its id; the slot shows the free item.
      if (index < 0) {
        // The id is remembered, so repeated redraws do not log the same warning again.
        if (unknown_logged_ != placed->second)
          plat::Log::Warning("ItemDecorBehavior: the placed " + std::string(Loftra::CategoryDecorateName(category)) +
                             " \"" + placed->second + "\" is not in the catalogue; showing the free item");
        unknown_logged_ = placed->second;
        index = 0;
      }
    }
  }
  ShowOnly(index);
  // The highlight goes out once a slot is selected, because Select then ignores further taps until
  // the selection is cleared.
  const bool highlight = editMode && editMode->Value() && !DecorSelection::slotSelecting.Value();
  for (plat::Renderer* renderer : gameObject().GetComponentsInChildren<plat::Renderer>(true))
    renderer->highlighted = highlight;
}

void ItemDecorBehavior::ChangePreview() {
  const std::optional<ItemDecor>& preview = DecorSelection::previewItem.Value();
  // The end of a preview brings back the placed item.
  if (!preview) return UpdateView();
  if (preview->category != category) return;
  ShowOnly(IndexOf(preview->id));
}

void ItemDecorBehavior::Select() {
  if (editMode && editMode->Value() && !DecorSelection::slotSelecting.Value()) DecorSelection::slotSelecting.SetValue(this);
}

void ItemDecorBehavior::OnMouseUpAsButton() {
  if (!plat::Input::IsPointerOverUi()) Select();
}

void ItemDecorBehavior::OnBusEvent(const DecorEvent& event) {
  if (event.decor.category == category) UpdateView();
}

void ItemDecorBehavior::OnEnable() {
  UpdateView();
  if (editMode) edit_changed_ = editMode->AddListener([this](const bool&) { UpdateView(); });
  slot_changed_ = DecorSelection::slotSelecting.AddListener([this](const auto&) { UpdateView(); });
  preview_changed_ = DecorSelection::previewItem.AddListener([this](const auto&) { ChangePreview(); });
  placed_ = plat::EventBus::Listen<DecorEvent>(*this);
}

void ItemDecorBehavior::OnDisable() {
  // The callbacks hold a raw this, so they are cancelled before the slot can go away.
  edit_changed_.Cancel();
  slot_changed_.Cancel();
  preview_changed_.Cancel();
  placed_.Cancel();
}

}  // namespace Qorv::Tazzle
