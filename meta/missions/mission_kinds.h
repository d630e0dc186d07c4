#pragma once
// The six mission kinds, each counting its one event.
#include "board/board_events.h"
#include "board/ports/level_revive.h"
#include "meta/missions/base_mission.h"
#include "meta/player_record/shell_events.h"

namespace Qorv::Tazzle {

// Coins gained through the record's Money setter.
class MissionCollectCoin final
    : public EventMission<MissionCollectCoin, CollectMoneyEvent, MissionKind::CollectCoin> {
 public:
  int32_t Amount(const CollectMoneyEvent& e) const { return e.changeCollect; }
};

// Cup places of the full boxes that leave the bar.
class MissionCollectCoffee final
    : public EventMission<MissionCollectCoffee, CollectCoffeeEvent, MissionKind::CollectCoffee> {
 public:
  int32_t Amount(const CollectCoffeeEvent& e) const { return e.quantity; }
};

class MissionRevive final : public EventMission<MissionRevive, ReviveEvent, MissionKind::Revive> {
 public:
  int32_t Amount(const ReviveEvent&) const { return 1; }
};

// Uses of one booster type, bought ones included (a purchase announces a use).
class MissionUseBooster final
    : public EventMission<MissionUseBooster, UseBoosterEvent, MissionKind::UseBooster> {
 public:
  BoosterType booster = BoosterType::SORT_LINE;
  int32_t Amount(const UseBoosterEvent& e) const { return e.boosterType == booster ? 1 : 0; }
};

// Bar slots unlocked by a rewarded ad.
class MissionUnlockSlot final
    : public EventMission<MissionUnlockSlot, UnlockAdsSlotEvent, MissionKind::UnlockSlot> {
 public:
  int32_t Amount(const UnlockAdsSlotEvent&) const { return 1; }
};

// Levels won.
class MissionCompleteLevel final
    : public EventMission<MissionCompleteLevel, CompleteEvent, MissionKind::CompleteLevel> {
 public:
  int32_t Amount(const CompleteEvent&) const { return 1; }
};

// A template of `kind`; `booster` is read by the booster-use kind only.
std::unique_ptr<BaseMission> MakeMission(MissionKind kind, int32_t require, BoosterType booster);

}  // namespace Qorv::Tazzle
