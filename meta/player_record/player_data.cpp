/*
 * Changes the heart count together with its side effects, and finds booster stock by a linear
 * search.
 */
#include "meta/player_record/player_data.h"

#include <algorithm>

#include "meta/player_record/energy_time.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/log/log.h"

namespace Qorv::Loftra {

void PlayerData::SetHeartCount(int32_t value) {
  // Compares with the old count, so it must run before the assignment: 5 to 4 stamps, 4 to 4 does
  // not.
  if (value <= 4 && value != heartCount) EnergyTimeReceiver::Stamp(plat::DateTime::Now());
  heartCount = std::max(value, 0);
  if (const auto live = PlayerDataVariable::Instance()) live->Raise();
  else plat::Log::Warning("PlayerData.HeartCount: no player record is loaded to announce the change");
}

ItemBoosterQuantity* PlayerData::FindBooster(int32_t id) {
  auto it = std::find_if(Boosters.begin(), Boosters.end(), [id](const ItemBoosterQuantity& b) { return b.id == id; });
  return it == Boosters.end() ? nullptr : &*it;
}

const ItemBoosterQuantity* PlayerData::FindBooster(int32_t id) const {
  // The cast only reuses the search above, which changes nothing; the result is const again.
  return const_cast<PlayerData*>(this)->FindBooster(id);
}

}  // namespace Qorv::Loftra
