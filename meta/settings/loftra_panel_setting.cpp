/*
 * Counts taps on a hidden area, opens the code box, and opens the debug panel once a typed code is
 * accepted. What the shared panel code asks for comes from elsewhere: level and hearts from the
 * running game's port, the rated state from a shared flag.
 */
#include "meta/settings/loftra_panel_setting.h"

#include <string>

#include "meta/settings/debug_access_code.h"
#include "meta/settings/shell_ports.h"
#include "meta/shell/global_canvas.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/input_field.h"
#include "services/rating/rated_flag.h"

namespace Qorv::Loftra {

bool PanelSetting::IsRated() { return Tazzle::RatedFlag::IsRated(); }
void PanelSetting::SetIsRated(bool rated) { Tazzle::RatedFlag::SetRated(rated); }

void PanelSetting::OnEnable() {
  indexClick = 0;
  SettingsPanelBase::OnEnable();
}

int32_t PanelSetting::CurrentLevel() const {
  const auto* game = Tazzle::FindPort<Tazzle::IRunningGame>();
  return game ? game->RunningLevel() : 0;
}

int32_t PanelSetting::HeartCount() const {
  const auto* game = Tazzle::FindPort<Tazzle::IRunningGame>();
  return game ? game->RunningHeartCount() : 0;
}

void PanelSetting::ClickClick() {
  // Stops at INT32_MAX, where one more increment would overflow. Taps 1 to 6 return at the next
  // line; tap 7 goes on.
  if (indexClick < INT32_MAX) ++indexClick;
  if (indexClick < kTapsToCodeBox) return;
  if (VeltoEngine::UI::UIElement* box = passCheat.Get()) box->Show();
  plat::sdk::Sdk::Get().analytics().RecordNonFatal(kCheatReport);
}

void PanelSetting::InsertPass() {
  std::string typed;
  if (plat::InputField* field = passField.Get()) {
    typed = field->text();
    // Cleared before the check, so the text leaves the field whether or not the code is accepted.
    field->SetTextWithoutNotify({});
  }
  if (VeltoEngine::UI::UIElement* box = passCheat.Get()) box->Close();
  const bool granted = Tazzle::DebugAccessCode::Matches(typed, plat::sdk::Sdk::Get().settings().game.debugAccessCodeSha256);
  if (!granted) return;
  // The overlay port has priority; the global canvas is used only when no such port is found.
  if (auto* overlay = Tazzle::FindPort<Tazzle::IShellOverlay>()) return overlay->ShowDebugPanel();
  Tazzle::GlobalCanvas* canvas = Tazzle::GlobalCanvas::Instance();
  if (canvas && canvas->debugPanel) canvas->debugPanel->Show();
  else plat::Log::Info("PanelSetting: no debug panel to show");
}

}  // namespace Qorv::Loftra
