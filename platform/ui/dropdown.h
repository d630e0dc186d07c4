#pragma once
// A list of options with one chosen. Setting the value tells the listeners
// only when it changes; the caption shows the chosen option's text and
// image. A click opens the list; the backend draws it while expanded and
// calls SelectOption with the option picked.
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/events/scene_event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace plat {

struct DropdownOption {
  std::string text;
  SpriteRef image;
};

class Dropdown final : public Selectable, public IPointerClickHandler {
 public:
  const std::vector<DropdownOption>& options() const { return options_; }
  void SetOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<DropdownOption>& options);
  // Empties the list and chooses 0 without telling the listeners.
  void ClearOptions();

  // Index of the chosen option; 0 for an empty list.
  int value() const { return value_; }
  // Clamped to the options; tells the listeners when it differs.
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  SceneEvent<int>& onValueChanged() { return on_value_changed_; }

  Text* captionText() const { return caption_text_.Get(); }
  void SetCaptionText(Text* text);
  Image* captionImage() const { return caption_image_.Get(); }
  void SetCaptionImage(Image* image);
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  // The choice from the open list: chooses `index` and closes the list.
  void SelectOption(int index);
  void OnPointerClick(const PointerEventData&) override { Show(); }

 protected:
  void OnDisable() override;

 private:
  void Set(int index, bool notify);

  std::vector<DropdownOption> options_;
  int value_ = 0;
  bool expanded_ = false;
  Ref<Text> caption_text_;
  Ref<Image> caption_image_;
  SceneEvent<int> on_value_changed_;
};

}  // namespace plat
