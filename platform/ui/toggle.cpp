/*
 * Funnels clicks and both setters through Set, which drops unchanged values before listeners hear
 * of them.
 */
#include "platform/ui/toggle.h"

namespace plat {

void Toggle::Set(bool value, bool notify) {
  if (is_on_ == value) return;
  is_on_ = value;
  if (notify) on_value_changed_.Invoke(is_on_);
}

void Toggle::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

}  // namespace plat
