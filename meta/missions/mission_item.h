#pragma once
// One mission of the board as data: its saved id, icon, texts and the
// template of its kind with the target.
#include <memory>
#include <string>
#include <vector>

#include "meta/missions/base_mission.h"
#include "meta/missions/localize_string.h"
#include "platform/render/sprite.h"
#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

struct MissionItem {
  std::string id;
  plat::SpriteRef iconMission;
  LocalizeString nameMission;
  LocalizeString description;  // a format text; {0} is the target
  std::shared_ptr<const BaseMission> mission;
};

// The board's missions in display order and its two gifts.
struct MissionBoardData {
  std::vector<std::shared_ptr<const MissionItem>> missions;
  std::vector<ItemWithQuantity> reward1;
  std::vector<ItemWithQuantity> reward2;
};

}  // namespace Qorv::Tazzle
