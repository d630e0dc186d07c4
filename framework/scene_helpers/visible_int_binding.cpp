/*
 * Each change notice makes the binding read the number again and hand one shared flag to every
 * listed panel.
 */
#include "framework/scene_helpers/visible_int_binding.h"

#include "framework/ui/ui_element.h"
#include "platform/scene/game_object.h"

namespace Qorv::Loftra {

void VisibleIntBinding::OnEnable() {
  if (!visibleMark) return;
  subscription_ = visibleMark->AddListener([this](const int&) { CheckVisible(); });
  // Listeners hear nothing while disabled, so the panels catch up here.
  CheckVisible();
}

void VisibleIntBinding::CheckVisible() {
  // A missing number counts as not visible.
  const bool visible = visibleMark && visibleMark->Value() > 0;
  for (const auto& ref : objs)
    if (plat::GameObject* object = ref.Get())
      if (auto* panel = object->GetComponent<VeltoEngine::UI::UIElement>()) panel->ToggleValue(visible);
}

}  // namespace Qorv::Loftra
