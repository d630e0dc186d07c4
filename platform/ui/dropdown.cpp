/*
 * Keeps the options, the chosen index and the caption in step, and builds the pop-up list out of
 * scene objects each time it opens. Show calls BuildList, whose rows carry their index back
 * through SelectOption, which closes the list and then sets the value. Changing the options does
 * not rebuild a list that is already open.
 */
#include "platform/ui/dropdown.h"

#include <string>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace plat {

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  options_ = std::move(options);
  // Keeps the old index where it still fits: 4 becomes 2 when only three options remain. Listeners
  // are not told.
  value_ = options_.empty() ? 0 : Mathf::Clamp(value_, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  // The index stays put, but the caption may still change: the first option added to an empty list
  // becomes the shown choice at index 0.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  const int next = options_.empty() ? 0 : Mathf::Clamp(index, 0, static_cast<int>(options_.size()) - 1);
  // Compared after clamping, so asking for 9 when the last of three options is already chosen does
  // nothing.
  if (next == value_) return;
  value_ = next;
  // Value and caption are both updated before the listeners run, so they read the new choice.
  RefreshShownValue();
  if (notify) on_value_changed_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
  caption_text_ = text;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  caption_image_ = image;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Points into options_, so it must not be kept beyond this call. Null, as for an empty list,
  // blanks the caption.
  const DropdownOption* chosen =
      value_ >= 0 && static_cast<size_t>(value_) < options_.size() ? &options_[static_cast<size_t>(value_)] : nullptr;
  if (Text* t = caption_text_.Get()) t->SetText(chosen ? chosen->text : std::string());
  if (Image* i = caption_image_.Get()) i->SetSprite(chosen ? chosen->image : nullptr);
}

void Dropdown::Show() {
  if (expanded_ || !IsActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
  expanded_ = true;
  BuildList();
}

// Also works when nothing is open, which OnDisable relies on.
void Dropdown::Hide() {
  expanded_ = false;
  if (GameObject* list = list_.Get()) gameObject().world().Destroy(list);
  list_ = nullptr;
}

void Dropdown::BuildList() {
  World& world = gameObject().world();
  const auto* own = GetComponent<RectTransform>();
  const float width = own ? own->sizeDelta().x : 300.0f;
  const float height = own ? own->sizeDelta().y : kItemHeight;
  const float listHeight = kItemHeight * static_cast<float>(options_.size());

  GameObject* list = world.CreateGameObject("Dropdown List", &transform());
  auto* rect = list->AddComponent<RectTransform>();
  rect->SetSizeDelta({width, listHeight});
  // Puts the list's top edge against the drop-down's bottom edge, given centred pivots: height 56
  // and three rows (168) give y = -112, so the top is at -28.
  rect->SetAnchoredPosition({0, -(height + listHeight) / 2});
  auto* canvas = list->AddComponent<Canvas>();
  // Without the override, EffectiveSortingOrder would return the parent canvas's order and ignore
  // the one set next.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);
  list->AddComponent<GraphicRaycaster>();
  list->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.92f, 1});

  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = world.CreateGameObject("Item " + std::to_string(i), &list->transform());
    auto* itemRect = item->AddComponent<RectTransform>();
    itemRect->SetSizeDelta({width, kItemHeight});
    // Row centres run downwards from the top: three rows land at 56, 0 and -56.
    itemRect->SetAnchoredPosition({0, listHeight / 2 - kItemHeight * (static_cast<float>(i) + 0.5f)});
    const bool chosen = static_cast<int>(i) == value_;
    item->AddComponent<Image>()->SetColor(chosen ? Color{0.75f, 0.85f, 1, 1} : Color{0.95f, 0.95f, 0.97f, 1});
    auto* row = item->AddComponent<DropdownItem>();
    row->dropdown = this;
    row->index = static_cast<int>(i);

    GameObject* label = world.CreateGameObject("Label", &item->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({width - 20, kItemHeight});
    auto* text = label->AddComponent<Text>();
    text->SetText(options_[i].text);
    text->SetFontSize(28);
    text->SetAlignment(TextAlignment::Center);
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    // Leaves the hit to the row's image, whose object holds the DropdownItem.
    text->SetRaycastTarget(false);
  }
  list_ = list;
}

void Dropdown::SelectOption(int index) {
  // Closing first means listeners see a closed list, and one that calls Show again does not have
  // it closed behind it.
  Hide();
  SetValue(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // Clears expanded_ too, so the drop-down is closed when enabled again.
  Hide();
}

}  // namespace plat
