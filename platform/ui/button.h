#pragma once
// A push button. A click (from the pointer, or Click() from code and input)
// runs its listeners when the button is active, enabled and interactable.
#include "platform/events/scene_event.h"
#include "platform/ui/selectable.h"

namespace plat {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  SceneEvent<>& onClick() { return on_click_; }
  void Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }

 private:
  SceneEvent<> on_click_;
};

}  // namespace plat
