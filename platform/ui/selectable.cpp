/*
 * Decides whether a widget can be used, tracks its press and picks its tint from both.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"

namespace plat {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_graphic_.Get()) return g;
  return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
  // Checked first, so a widget disabled during a press shows as disabled.
  if (!IsInteractable()) return colors_.disabledColor;
  return pressed_ ? colors_.pressedColor : colors_.normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

// Clears without a check, so a widget disabled while held does not stay pressed.
void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

}  // namespace plat
