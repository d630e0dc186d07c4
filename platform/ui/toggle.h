#pragma once
// An on/off switch. A click flips it; setting it to a different value tells
// the listeners, unless set without notifying (as panels do when they redraw
// their toggles from saved settings). The backend shows `graphic` (the check
// mark) while it is on.
#include "platform/events/scene_event.h"
#include "platform/ui/selectable.h"

namespace plat {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return is_on_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  SceneEvent<bool>& onValueChanged() { return on_value_changed_; }

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic) { graphic_ = graphic; }

  // Flips the toggle when it is active, enabled and interactable.
  void Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }

 private:
  void Set(bool value, bool notify);

  bool is_on_ = true;
  Ref<Graphic> graphic_;
  SceneEvent<bool> on_value_changed_;
};

}  // namespace plat
