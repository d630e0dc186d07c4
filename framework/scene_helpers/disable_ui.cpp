/*
 * Subscribes to the flag and also applies it at once, so a change made while the component was
 * disabled still takes effect.
 */
#include "framework/scene_helpers/disable_ui.h"

#include "platform/ui/canvas_group.h"

namespace Qorv::Loftra {

void DisableUI::OnEnable() {
  if (!disableUI) return;
  subscription_ = disableUI->AddListener([this](const bool&) { Action(); });
  Action();
}

void DisableUI::Action() {
  plat::CanvasGroup* group = GetComponent<plat::CanvasGroup>();
  if (group && disableUI) group->SetAlpha(disableUI->Value() ? 0.0f : 1.0f);
}

}  // namespace Qorv::Loftra
