#pragma once
// A list of options with one chosen. Setting the value tells the listeners
// only when it changes; the caption shows the chosen option's text and
// image. A click opens the list: a child "Dropdown List" on a canvas of its
// own above every other, one row "Item <i>" per option, so the window paints
// it and a tap or click picks a row through the ordinary UI hit test. Picking
// a row chooses it and closes the list; a click on the drop-down again closes
// it unchanged.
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

  static constexpr int kListSortingOrder = 30000;
  static constexpr float kItemHeight = 56;

  bool IsExpanded() const { return expanded_; }
  GameObject* listObject() const { return list_.Get(); }
  void Show();
  void Hide();
  // The choice from the open list: chooses `index` and closes the list.
  void SelectOption(int index);
  void OnPointerClick(const PointerEventData&) override { expanded_ ? Hide() : Show(); }

 protected:
  void OnDisable() override;

 private:
  void Set(int index, bool notify);
  void BuildList();

  std::vector<DropdownOption> options_;
  int value_ = 0;
  bool expanded_ = false;
  Ref<GameObject> list_;
  Ref<Text> caption_text_;
  Ref<Image> caption_image_;
  SceneEvent<int> on_value_changed_;
};

// One row of an open drop-down's list.
class DropdownItem final : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> dropdown;
  int index = 0;
  void OnPointerClick(const PointerEventData&) override {
    if (Dropdown* d = dropdown.Get()) d->SelectOption(index);
  }
};

}  // namespace plat
