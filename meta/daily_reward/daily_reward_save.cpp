/*
 * Loads, repairs and stores the day to claim next and the time of the last claim.
 * LoadDailyRewardState checks both values against their ranges and the clock, and writes them back
 * through SaveDailyRewardClaim if either was changed. Waiting then works on the repaired state.
 */
#include "meta/daily_reward/daily_reward_save.h"

#include <algorithm>
#include <string>

#include "meta/daily_reward/box_daily_reward.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"

namespace Qorv::Tazzle {

// The comparison is strict: once exactly DailyTime seconds have passed, the wait is over. A state
// that was never claimed does not wait at all.
bool DailyRewardState::Waiting(plat::DateTime now) const {
  return everClaimed() && SinceClaim(now) < plat::TimeSpan::FromSeconds(BoxDailyReward::DailyTime);
}

DailyRewardState LoadDailyRewardState(plat::DateTime now) {
  DailyRewardState state;
  state.day = plat::SaveStore::Load(kSaveDailyRewardKey, kFirstDailyDay);
  state.lastClaimTicks = plat::SaveStore::Load(kSaveDailyRewardTimeKey, int64_t{0});
  bool repaired = false;
  if (state.day < kFirstDailyDay || state.day > kLastDailyDay) {
    const int32_t stored = state.day;
    // A stored 0 becomes 1 and a stored 12 becomes 8, which leaves nothing to claim.
    state.day = std::clamp(state.day, kFirstDailyDay, kLastDailyDay);
    plat::Log::Warning("BoxDailyReward: stored day " + std::to_string(stored) + " is outside " +
                       std::to_string(kFirstDailyDay) + "-" + std::to_string(kLastDailyDay) + "; day " +
                       std::to_string(state.day) + " is kept");
    repaired = true;
  }
  if (state.lastClaimTicks < 0) {
    plat::Log::Warning("BoxDailyReward: stored claim time " + std::to_string(state.lastClaimTicks) +
                       " is negative; read as never claimed");
    state.lastClaimTicks = 0;
    repaired = true;
  } else if (state.lastClaimTicks > now.Ticks()) {
    plat::Log::Warning("BoxDailyReward: the last claim lies " +
                       std::to_string(static_cast<int64_t>(
                           (plat::DateTime::FromTicks(state.lastClaimTicks) - now).TotalSeconds())) +
                       " s after the device clock's now (the clock was set back); restamped to now");
    // A claim stamped two days ahead would otherwise keep Waiting true for those two days plus the
    // normal wait; now one normal wait remains.
    state.lastClaimTicks = now.Ticks();
    repaired = true;
  }
  // The restamp must be stored: otherwise each load under the set-back clock would stamp its own
  // `now` and start the wait again.
  if (repaired) SaveDailyRewardClaim(state.day, plat::DateTime::FromTicks(state.lastClaimTicks));
  return state;
}

bool SaveDailyRewardClaim(int32_t nextDay, plat::DateTime now) {
  return plat::SaveStore::SaveAll(
      {{kSaveDailyRewardKey, plat::ToJson(nextDay)}, {kSaveDailyRewardTimeKey, plat::ToJson(now.Ticks())}});
}

}  // namespace Qorv::Tazzle
