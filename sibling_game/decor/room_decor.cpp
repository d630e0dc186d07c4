/*
 * Gives each slot its starting item from the record and the catalogue, then steers the cameras by
 * priority alone. While enabled, it sets the priorities again at each change of the selected slot.
 */
#include "sibling_game/decor/room_decor.h"

#include "meta/player_record/player_data_variable.h"

namespace Qorv::Tazzle {

void RoomDecor::Start() {
  const auto catalogue = DecorItemContainer::Instance();
  const auto record = Loftra::PlayerDataVariable::Instance();
  for (const auto& entry : items) {
    ItemDecorBehavior* slot = entry.Get();
    if (!slot) continue;
    const ItemDecor* item = catalogue ? catalogue->FirstOf(slot->category) : nullptr;
    if (catalogue && record) {
      const auto placed = record->Value().decors.find(slot->category);
      // A placed id the catalogue does not know leaves the category's first item in force.
      if (placed != record->Value().decors.end())
        if (const ItemDecor* found = catalogue->Find(placed->second)) item = found;
    }
    // The decor list opens only for a slot that has Data.
    if (item) slot->Data = *item;
    slot->UpdateView();
  }
  ChangeSlot();
}

void RoomDecor::ChangeSlot() {
  if (mainCamera) mainCamera->priority = kOverviewPriority;
  const ItemDecorBehavior* edited = DecorSelection::slotSelecting.Value().Get();
  // The edited slot's camera gets 20 against the overview's 10; with no slot edited, all of these
  // drop to 0 and the overview leads.
  for (const CameraSetup& setup : configCamera)
    if (setup.camera) setup.camera->priority = edited && edited->category == setup.category ? kEditedPriority : 0;
}

void RoomDecor::OnEnable() {
  slot_changed_ = DecorSelection::slotSelecting.AddListener([this](const auto&) { ChangeSlot(); });
}

void RoomDecor::OnDisable() { slot_changed_.Cancel(); }

}  // namespace Qorv::Tazzle
