#pragma once
// The level's settings panel, opened by the gear in the HUD's top bar: the
// shared settings controls, plus retry and the way home through the level
// HUD.
#include "meta/settings/settings_panel_base.h"

namespace Qorv::Tazzle {

class PanelSetting final : public SettingsPanelBase {
 public:
  // The level HUD's retry and exit; with no HUD loaded, one log line.
  void Retry();
  void ExitGame();

 protected:
  int32_t CurrentLevel() const override;
  int32_t HeartCount() const override;
  bool Rated() const override;
};

}  // namespace Qorv::Tazzle
