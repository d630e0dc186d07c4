/*
 * Gates the reward-menu button by player level and sends its press to the mission controller found
 * in the world.
 */
#include "meta/missions/button_reward_menu.h"

#include "meta/missions/mission_controller.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

void ButtonRewardMenu::OnEnable() {
  const auto record = Loftra::PlayerDataVariable::Instance();
  // Read on each enabling only: level 2 leaves the button off, level 3 turns it on, and no player
  // record leaves it off.
  if (plat::Button* button = rwBtn.Get()) button->SetInteractable(record && record->Value().currentLevel > kAboveLevel);
}

void ButtonRewardMenu::OpenMissions() {
  if (auto* controller = plat::World::Current().FindObjectOfType<MissionController>()) controller->OpenBoard();
  else plat::Log::Warning("ButtonRewardMenu: no mission board is loaded");
}

}  // namespace Qorv::Tazzle
