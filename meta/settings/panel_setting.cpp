/*
 * Forwards retry and exit to the level HUD, looked up through its port at each press, and answers
 * the shared panel's questions on level, hearts and rating from the game manager and the player
 * record.
 */
#include "meta/settings/panel_setting.h"

#include "meta/player_record/player_data_variable.h"
#include "meta/settings/shell_ports.h"
#include "meta/shell/game_manager.h"
#include "platform/log/log.h"

namespace Qorv::Tazzle {

void PanelSetting::Retry() {
  if (ILevelHudActions* hud = FindPort<ILevelHudActions>()) hud->Retry();
  else plat::Log::Info("PanelSetting: no level HUD to retry with");
}

void PanelSetting::ExitGame() {
  if (ILevelHudActions* hud = FindPort<ILevelHudActions>()) hud->BackHome();
  else plat::Log::Info("PanelSetting: no level HUD to exit with");
}

int32_t PanelSetting::CurrentLevel() const {
  GameManager* manager = GameManager::Instance();
  // A missing manager or variable reads as level 0, which makes OnEnable switch off home and
  // retry.
  return manager && manager->currentLevel ? manager->currentLevel->Value() : 0;
}

int32_t PanelSetting::HeartCount() const {
  const auto record = Loftra::PlayerDataVariable::Instance();
  return record ? record->Value().heartCount : 0;
}

bool PanelSetting::Rated() const { return GameManager::IsRated(); }

}  // namespace Qorv::Tazzle
