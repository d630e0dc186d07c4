/*
 * Opens overlay boxes on request and carries out the debug panel's actions. The shop opens through
 * an event heard only while the canvas is enabled, the rating box through a static call. Debug
 * actions go to three places: coins straight into the live record, the level through the game
 * manager's variable, and the two switches into preferences that waking reads back.
 */
#include "meta/shell/global_canvas.h"

#include <algorithm>

#include "board/level_data/level_container.h"
#include "framework/util/string_utils.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/game_manager.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/storage/preferences.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

// Gives the record for editing in place, or logs which action found none and returns null, so the
// caller does nothing.
Loftra::PlayerData* LiveRecord(const char* action) {
  const auto asset = Loftra::PlayerDataVariable::Instance();
  if (!asset) {
    plat::Log::Warning(std::string("GlobalCanvas.") + action + ": no player record is loaded");
    return nullptr;
  }
  return &asset->MutableValue();
}

}  // namespace

void GlobalCanvas::Awake() {
  PersistentSingleton::Awake();
  if (InstanceRaw() != this) return;
  // Shows the stored choice without notifying, so restoring a toggle doesn't run its change
  // handlers. An unset preference reads as 0, which is off.
  if (plat::Toggle* toggle = attributionSandbox.Get())
    toggle->SetIsOnWithoutNotify(plat::Preferences::GetInt(kAttributionSandboxPreference, 0) == 1);
  if (plat::Toggle* toggle = automation.Get())
    toggle->SetIsOnWithoutNotify(plat::Preferences::GetInt(kAutomationPreference, 0) == 1);
}

void GlobalCanvas::OnEnable() { show_shop_ = plat::EventBus::Listen<ShowShopEvent>(*this); }
void GlobalCanvas::OnDisable() { show_shop_.Cancel(); }

void GlobalCanvas::ShowRate() {
  // Checked first, so a player who has rated never causes the canvas to be looked up.
  if (GameManager::IsRated()) return;
  GlobalCanvas* canvas = Instance();
  if (VeltoEngine::UI::UIElement* box = canvas ? canvas->boxRate.Get() : nullptr) box->Show();
}

void GlobalCanvas::OnBusEvent(const ShowShopEvent&) {
  if (VeltoEngine::UI::UIElement* shop = shopPanel.Get()) shop->Show();
}

void GlobalCanvas::AddMoney() {
  if (Loftra::PlayerData* record = LiveRecord("AddMoney"))
    record->money = plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(record->money) + kDebugCoins);
}

// Stops at zero: 40 coins less 100 gives -60, which becomes 0.
void GlobalCanvas::RemoveMoney() {
  if (Loftra::PlayerData* record = LiveRecord("RemoveMoney"))
    record->money = std::max(plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(record->money) - kDebugCoins), 0);
}

void GlobalCanvas::ChangeLevel(const std::string& text) {
  const int32_t level = StringUtils::toInt(text);
  const auto table = LevelContainer::Instance();
  // Without a level table the count is 0, so every number is refused.
  const auto count = table ? static_cast<int64_t>(table->levels.size()) : 0;
  if (level < 1 || level > count) {
    plat::Log::Warning("GlobalCanvas.ChangeLevel: \"" + text + "\" is not a level from 1 to " + std::to_string(count) +
                       "; level unchanged");
    return;
  }
  GameManager* manager = GameManager::Instance();
  // Set through the variable rather than the record, because its listener copies the level into
  // the record and saves it.
  if (manager && manager->currentLevel) manager->currentLevel->SetValue(level);
}

void GlobalCanvas::ChangeAttributionEnvironment(bool on) {
  plat::Preferences::SetInt(kAttributionSandboxPreference, on ? 1 : 0);
}

void GlobalCanvas::AutomationMode(bool on) { plat::Preferences::SetInt(kAutomationPreference, on ? 1 : 0); }

}  // namespace Qorv::Tazzle
