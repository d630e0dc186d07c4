/*
 * Serves the overlay canvas: the rating box, the black cover and the debug handlers. The static
 * calls find the running canvas through InstanceRaw, so other code can use them without holding a
 * pointer, and they cope with there being no canvas. The debug switches are kept in preferences
 * and Awake puts them back on the toggles. Other handlers pass the work on to the ad facade, the
 * player record or the game manager's audio source.
 */
#include "sibling_game/ui/global_canvas.h"

#include <string>

#include "framework/util/string_utils.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/global_canvas.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/preferences.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "services/rating/rated_flag.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_start.h"

namespace Qorv::Loftra {

void GlobalCanvas::Awake() {
  PersistentSingleton::Awake();
  // A second canvas is not the instance and stops here, before it touches its toggles.
  if (InstanceRaw() != this) return;
  // Set without notifying, so restoring the saved state does not run the toggle's handler as if
  // the player had tapped it.
  if (plat::Toggle* toggle = ToggleEnableLog.Get())
    toggle->SetIsOnWithoutNotify(plat::Preferences::GetInt(kEnableLogPreference, 0) == 1);
  if (plat::Toggle* toggle = attributionSandbox.Get())
    toggle->SetIsOnWithoutNotify(plat::Preferences::GetInt(Tazzle::kAttributionSandboxPreference, 0) == 1);
}

void GlobalCanvas::ShowRate() {
  // Checked first, so a player who has rated causes no warning when the box is missing.
  if (Tazzle::RatedFlag::IsRated()) return;
  GlobalCanvas* canvas = InstanceRaw();
  VeltoEngine::UI::UIElement* box = canvas ? canvas->boxRate.Get() : nullptr;
  if (!box) {
    plat::Log::Warning("GlobalCanvas.ShowRate: no rating box to open");
    return;
  }
  box->Show();
}

void GlobalCanvas::SetCover(bool on) {
  GlobalCanvas* canvas = InstanceRaw();
  if (plat::GameObject* cover = canvas ? canvas->blackPanel.Get() : nullptr) cover->SetActive(on);
}

void GlobalCanvas::ShowDebugPanel() {
  if (VeltoEngine::UI::UIElement* panel = debugPanel.Get()) panel->Show();
  else plat::Log::Info("GlobalCanvas: no debug panel to show");
}

void GlobalCanvas::SetAdBypass(bool on) { ADSManagerAPI::DevMove = on; }

void GlobalCanvas::DestroyBanner() { ADSManagerAPI::DestroyBanner(); }

void GlobalCanvas::EnableDebug(bool on) {
  plat::Preferences::SetInt(kEnableLogPreference, on ? 1 : 0);
  // Reads the stored value back instead of using `on`, so the log switch matches what the
  // preference really holds.
  plat::Log::SetInfoEnabled(plat::Preferences::GetInt(kEnableLogPreference, 0) == 1);
}

void GlobalCanvas::ChangeAttributionEnvironment(bool on) {
  plat::Preferences::SetInt(Tazzle::kAttributionSandboxPreference, on ? 1 : 0);
}

// The panel opens even when there are no lines; the text is then cleared, so nothing old is left
// on show.
void GlobalCanvas::ShowDebugMediation() {
  std::string lines;
  for (const std::string& line : plat::sdk::Sdk::Get().ads().DebuggerLines()) lines += line + "\n";
  if (plat::Text* text = mediationDebuggerText.Get()) text->SetText(lines);
  if (VeltoEngine::UI::UIElement* panel = mediationDebugger.Get()) panel->Show();
}

void GlobalCanvas::ChangeLevel() {
  const std::string text = textLevel ? textLevel->text() : std::string();
  const int32_t level = StringUtils::toInt(text);
  const auto table = LevelContainer::Instance();
  const auto count = table ? static_cast<int64_t>(table->levels.size()) : 0;
  // With 200 levels, 1 and 200 pass while 0 and 201 are refused. Without a table the count is 0,
  // so every number is refused.
  if (level < 1 || level > count) {
    plat::Log::Warning("GlobalCanvas.ChangeLevel: \"" + text + "\" is not a level from 1 to " + std::to_string(count) +
                       "; level unchanged");
    return;
  }
  if (currentLevel) currentLevel->SetValue(level);
}

void GlobalCanvas::AddMoney() {
  // Checked before anything else, so that no currency event is sent for coins that had no record
  // to go to.
  if (!PlayerDataVariable::Instance()) {
    plat::Log::Warning("GlobalCanvas.AddMoney: no player record is loaded");
    return;
  }
  PlayerDataVariable::AddMoney(kDebugCoins);
  AppEventTracker::Currency(kDebugCoins, "Cheat", "cash");
}

void GlobalCanvas::TurnMusic(bool play) {
  GameManager* manager = GameManager::InstanceRaw();
  plat::AudioSource* music = manager ? manager->gameObject().GetComponent<plat::AudioSource>() : nullptr;
  if (!music) {
    plat::Log::Warning("GlobalCanvas.TurnMusic: the game manager has no music source");
    return;
  }
  // A paused source resumes where it stopped. Play is kept for music that is not paused, where
  // UnPause would start nothing.
  if (!play)
    music->Pause();
  else if (music->isPaused())
    music->UnPause();
  else
    music->Play();
}

// Tells whether a network is there, not whether a server answers, so a request can still fail
// after true.
bool Constants::CheckInternet() {
  return plat::DeviceInfo::Reachability() != plat::InternetReachability::NotReachable;
}

}  // namespace Qorv::Loftra
