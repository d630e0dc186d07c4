/*
 * Builds the settings panel and the gear that opens it, then hands both back by reference. The
 * panel starts inactive and comes up through its UIElement's Show.
 */
#include "meta/hud/hud_settings.h"

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "meta/settings/click_sound.h"
#include "meta/settings/panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Qorv::Tazzle {

HudSettings AddHudSettings(plat::GameObject& bar, plat::GameObject& canvas, plat::Vec2 at, plat::Vec2 size,
                           const std::string& label) {
  plat::Button& gear = VeltoEngine::UI::AddButton(bar, kHudSettingsButton, at, size, label, nullptr);
  AddClickSound(gear);
  PanelSetting& panel = BuildLevelSettingsPanel(canvas);
  panel.gameObject().SetActive(false);
  // The listener holds a Ref, not a raw pointer, so a click with no panel left behind it does
  // nothing.
  gear.onClick().AddListener(gear, [ref = plat::Ref<PanelSetting>(&panel)] {
    if (PanelSetting* p = ref.Get())
      if (auto* element = p->GetComponent<VeltoEngine::UI::UIElement>()) element->Show();
  });
  return {gear, panel};
}

}  // namespace Qorv::Tazzle
