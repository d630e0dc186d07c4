/*
 * Holds the mission logic shared by the kinds: kind names, the count and its stored ratio, and a
 * factory for templates. A bus event reaches Count through EventMission; Count writes the ratio
 * into the week's record, tells the owner through onCounted and raises MissionChangeEvent when the
 * target is met.
 */
#include "meta/missions/base_mission.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "meta/missions/mission_kinds.h"
#include "meta/missions/mission_records.h"
#include "meta/player_record/shell_events.h"
#include "platform/math/mathf.h"

namespace Qorv::Tazzle {
namespace {

// Both name lookups read this one table, so a new kind needs a row here and a case in MakeMission.
constexpr std::array<std::pair<MissionKind, std::string_view>, 6> kKindNames = {{
    {MissionKind::CollectCoin, "CollectCoin"},
    {MissionKind::CollectCoffee, "CollectCoffee"},
    {MissionKind::Revive, "Revive"},
    {MissionKind::UseBooster, "UseBooster"},
    {MissionKind::UnlockSlot, "UnlockSlot"},
    {MissionKind::CompleteLevel, "CompleteLevel"},
}};

}  // namespace

std::string_view MissionKindName(MissionKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return {};
}

std::optional<MissionKind> ParseMissionKind(std::string_view name) {
  for (const auto& [kind, n] : kKindNames)
    if (n == name) return kind;
  return std::nullopt;
}

bool BaseMission::Done() const { return missionData && missionData->progress >= 1; }

// Needs missionData set first; without it the count becomes 0. A stored 0.3 with a target of 10
// gives 3, and a negative ratio is lifted to 0.
void BaseMission::Init() {
  const double progress = missionData ? missionData->progress : 0.0;
  SetCurrent(std::max(0, plat::Mathf::SaturatingCast<int32_t>(std::nearbyint(progress * static_cast<double>(Require())))));
}

// With 3 of 10 counted, an amount of 2 gives a count of 5 and a ratio of 0.5. The sum is made in
// double so that it cannot overflow before the cast.
void BaseMission::Count(int32_t amount) {
  SetCurrent(plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(Current()) + amount));
  if (!missionData) return;
  // The data check refuses targets below 1; a zero target still divides nothing.
  const int32_t target = Require() > 0 ? Require() : 1;
  const float before = missionData->progress;
  missionData->progress = static_cast<float>(static_cast<double>(Current()) / target);
  if (missionData->progress != before && onCounted) onCounted();
  // Raised after the ratio is stored, so listeners that call Done see the new state. Counts beyond
  // the target raise it again.
  if (missionData->progress >= 1) plat::EventBus::Raise(MissionChangeEvent{});
}

std::unique_ptr<BaseMission> MakeMission(MissionKind kind, int32_t require, BoosterType booster) {
  std::unique_ptr<BaseMission> mission;
  switch (kind) {
    case MissionKind::CollectCoin: mission = std::make_unique<MissionCollectCoin>(); break;
    case MissionKind::CollectCoffee: mission = std::make_unique<MissionCollectCoffee>(); break;
    case MissionKind::Revive: mission = std::make_unique<MissionRevive>(); break;
    case MissionKind::UseBooster: {
      auto use = std::make_unique<MissionUseBooster>();
      use->booster = booster;
      mission = std::move(use);
      break;
    }
    case MissionKind::UnlockSlot: mission = std::make_unique<MissionUnlockSlot>(); break;
    case MissionKind::CompleteLevel: mission = std::make_unique<MissionCompleteLevel>(); break;
  }
  // A kind that matches no case leaves the pointer null, hence the test.
  if (mission) mission->require = require;
  return mission;
}

}  // namespace Qorv::Tazzle
