/*
 * Turns a catalogue item and the player's record into the look of one decor cell, and taps on that
 * cell into changes of the record. setData leads to UpdateView, which paints from the record but
 * never writes to it; Buy and Select do the writing. Buy takes the stars and adds the item, then
 * relies on Select to place it and announce the change, so the two steps must stay in that order.
 * While enabled, the cell repaints on each DecorEvent, which lets the "placed" mark leave the cell
 * that had it before.
 */
#include "sibling_game/decor/item_decor_ui.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "meta/player_record/player_data_variable.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/analytics/app_event_tracker.h"
#include "sibling_game/decor/decor_selection.h"
#include "sibling_game/decor/item_decor_behavior.h"

namespace Qorv::Tazzle {
namespace {

void SetActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Named "<prefix><id>"; a cell shown again for its item keeps its name
// without building it anew.
void NameFor(plat::GameObject& object, std::string_view prefix, const std::string& id) {
  // Equal length with matching head and tail proves the whole name equal without a temporary
  // string: for "DecorItem_" and id "a", only "DecorItem_a", 11 characters, passes.
  const std::string& name = object.name();
  if (name.size() == prefix.size() + id.size() && name.starts_with(prefix) && name.ends_with(id)) return;
  object.SetName(std::string(prefix) + id);
}

}  // namespace

void ItemDecorUI::setData(DataRef data) {
  // The argument is moved from here, so the lines below must read the item through Data().
  BaseItem::setData(std::move(data));
  // Scripts and tests tap cells by their item's id.
  if (Data() && btnBuy) NameFor(btnBuy->gameObject(), "DecorBuy_", Data()->id);
  if (Data() && btnSelect) NameFor(btnSelect->gameObject(), "DecorItem_", Data()->id);
  UpdateView();
}

bool ItemDecorUI::Owned() const {
  const auto record = Loftra::PlayerDataVariable::Instance();
  if (!record || !Data()) return false;
  const auto& items = record->Value().items;
  return std::find(items.begin(), items.end(), Data()->id) != items.end();
}

bool ItemDecorUI::Locked() const {
  // The unlock level itself is open: with levelUnlock 5, level 4 is locked and level 5 is not.
  // Without a currentLevel no item counts as locked.
  return Data() && currentLevel && currentLevel->Value() < Data()->levelUnlock;
}

bool ItemDecorUI::OnOffer() const { return Data() && !Owned() && !Locked() && !Data()->isComingSoon && Index != 0; }

void ItemDecorUI::UpdateView() {
  const DataRef& data = Data();
  const auto record = Loftra::PlayerDataVariable::Instance();
  if (!data || !record) return;
  const bool owned = Owned();
  if (price) price->SetText(std::to_string(data->price));
  bool locked = Locked();
  const ItemDecorBehavior* slot = DecorSelection::slotSelecting.Value().Get();
  // The placed item is looked up under the category of the slot being edited, with Chair standing
  // in while no slot with data is selected.
  const Loftra::CategoryDecorate key =
      slot && slot->Data ? slot->Data->category : Loftra::CategoryDecorate::Chair;
  const auto& decors = record->Value().decors;
  const auto placed = decors.find(key);
  // With no placement recorded, the first cell carries the mark, matching the room, which then
  // shows the category's first item. A recorded id must also be owned, unless it is the first
  // item's.
  SetActive(selectObject, placed != decors.end() ? placed->second == data->id && (owned || Index == 0) : Index == 0);
  if (levelUnlock) levelUnlock->SetText("Lv " + std::to_string(data->levelUnlock));
  bool buy = !owned && !locked;
  // Set without notifying, so a repaint does not run the toggle's change listeners as a tap would.
  if (toggleBuy) toggleBuy->SetIsOnWithoutNotify(record->Value().countStar >= data->price);
  if (icon) icon->SetSprite(data->icon);
  // The first item is neither locked nor for sale, whatever its level or price. The coming-soon
  // branch comes later and so can still lock it.
  if (Index == 0) locked = buy = false;
  // Clears the black tint that a coming-soon item shown earlier in this cell would leave behind.
  if (icon) icon->SetColor(plat::Color::White());
  if (data->isComingSoon) {
    locked = true;
    if (levelUnlock) levelUnlock->SetText("COMING SOON");
    if (icon) icon->SetColor(plat::Color::Black());
    if (btnBuy) btnBuy->gameObject().SetActive(false);
  }
  SetActive(lockObject, locked);
  SetActive(buyObject, buy);
}

void ItemDecorUI::Buy() {
  const auto record = Loftra::PlayerDataVariable::Instance();
  if (!record || !OnOffer()) return;
  const ItemDecor item = *Data();
  Loftra::PlayerData& data = record->MutableValue();
  if (data.countStar < item.price) {
    notEnoughStarEvent.Invoke();
    return;
  }
  // Saturating, as the record's setters are: a damaged negative count cannot wrap.
  const int64_t left = static_cast<int64_t>(data.countStar) - item.price;
  data.countStar = static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max()));
  AppEventTracker::Currency(-item.price, "star", "cash");
  // Ownership has to be recorded before Select runs: while the item is still on offer, Select
  // would only try it on.
  data.items.push_back(item.id);
  UpdateView();
  Select();  // places it: the one record change saves stars, ownership and placement together
}

void ItemDecorUI::Select() {
  const auto record = Loftra::PlayerDataVariable::Instance();
  if (!record || !Data()) return;
  const ItemDecor item = *Data();
  if (OnOffer()) {
    DecorSelection::previewItem.SetValue(item);
    return;
  }
  if (Index != 0 && !Owned()) return;  // locked or coming soon
  DecorSelection::previewItem.SetValue(std::nullopt);
  record->MutableValue().decors[item.category] = item.id;
  record->Raise();
  // Sent after the record is written, because listening cells read the placement from it when they
  // repaint.
  plat::EventBus::Raise(DecorEvent{item});
}

void ItemDecorUI::OnEnable() {
  placed_ = plat::EventBus::Listen<DecorEvent>([this](const DecorEvent&) { UpdateView(); });
}

void ItemDecorUI::OnDisable() { placed_.Cancel(); }

}  // namespace Qorv::Tazzle
