/*
 * Pointer clicks and direct calls pass the same gate in Click.
 */
#include "platform/ui/button.h"

namespace plat {

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  on_click_.Invoke();
}

}  // namespace plat
