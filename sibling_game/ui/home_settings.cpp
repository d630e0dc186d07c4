/*
 * Creates the gear button and the settings panel, then connects them. The button is made with no
 * handler, because the panel it must open does not exist until after it.
 */
#include "sibling_game/ui/home_settings.h"

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Qorv::Loftra {

void AddHomeSettings(plat::GameObject& root) {
  // The button before the panel, so the open panel lies over it.
  plat::Button& gear = VeltoEngine::UI::AddButton(root, "HomeSettings", {300, 460}, {80, 80}, "=", nullptr);
  PanelSetting& panel = Tazzle::BuildHomeSettingsPanel(root);
  gear.onClick().AddListener(gear, [ref = plat::Ref<PanelSetting>(&panel)] {
    // Both lookups may give null, in which case the press does nothing.
    if (PanelSetting* p = ref.Get())
      if (auto* element = p->GetComponent<VeltoEngine::UI::UIElement>()) element->Show();
  });
}

}  // namespace Qorv::Loftra
