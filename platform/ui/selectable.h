#pragma once
// Base of the widgets a player operates. A widget can be used when it is
// interactable itself and every canvas group above it allows interaction;
// the backend tints its target graphic by the state it is in.
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace plat {

struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;

  // The graphic tinted by state; the graphic on this object when unset.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { target_graphic_ = graphic; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(ColorBlock colors) { colors_ = colors; }
  bool isPressed() const { return pressed_; }
  // The tint for the current state.
  Color CurrentTint() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 protected:
  Selectable() = default;
  void OnDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  Ref<Graphic> target_graphic_;
  ColorBlock colors_;
  bool pressed_ = false;
};

}  // namespace plat
