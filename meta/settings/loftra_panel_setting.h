#pragma once
// The home screen's settings panel (the tray puzzle's design, which the
// current game uses too): the shared settings controls and the hidden way
// to the debug panel. From the seventh tap on the hidden area since the
// panel was enabled, every tap opens the code box and reports "Cheat1" to
// the crash reporter; confirming a code whose digest matches the setting's
// opens the debug panel. The code box is a password field, emptied whenever
// the box closes; the code reaches no log line, dump or report.
#include <cstdint>

#include "framework/ui/ui_element.h"
#include "meta/settings/settings_panel_base.h"

namespace plat {
class InputField;
}

namespace Qorv::Loftra {

class PanelSetting final : public Tazzle::SettingsPanelBase {
 public:
  static constexpr int32_t kTapsToCodeBox = 7;
  static constexpr const char* kCheatReport = "Cheat1";

  int32_t indexClick = 0;
  plat::Ref<VeltoEngine::UI::UIElement> passCheat;  // the code box
  plat::Ref<plat::InputField> passField;

  // The rated flag ("Rate").
  static bool IsRated();
  static void SetIsRated(bool rated);

  void ClickClick();
  void InsertPass();

 protected:
  void OnEnable() override;
  int32_t CurrentLevel() const override;
  int32_t HeartCount() const override;
  bool Rated() const override { return IsRated(); }
};

}  // namespace Qorv::Loftra
