#include "platform/ui/dropdown.h"

#include "platform/math/mathf.h"

namespace plat {

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  options_ = std::move(options);
  value_ = options_.empty() ? 0 : Mathf::Clamp(value_, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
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
  if (next == value_) return;
  value_ = next;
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
  const DropdownOption* chosen =
      value_ >= 0 && static_cast<size_t>(value_) < options_.size() ? &options_[static_cast<size_t>(value_)] : nullptr;
  if (Text* t = caption_text_.Get()) t->SetText(chosen ? chosen->text : std::string());
  if (Image* i = caption_image_.Get()) i->SetSprite(chosen ? chosen->image : nullptr);
}

void Dropdown::Show() {
  if (IsActiveAndEnabled() && IsInteractable() && !options_.empty()) expanded_ = true;
}

void Dropdown::SelectOption(int index) {
  Hide();
  SetValue(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace plat
