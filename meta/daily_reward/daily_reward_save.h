#pragma once
// The daily reward's stored state: the next claimable day and the moment of
// the last claim, in local clock ticks. Reads repair what a damaged store or a
// clock set back would make of them, and a claim writes both keys in one
// transaction, so a kill never advances the day without the time.
#include <cstdint>

#include "platform/storage/date_time.h"

namespace Qorv::Tazzle {

inline constexpr const char* kSaveDailyRewardKey = "SaveDailyReward";
inline constexpr const char* kSaveDailyRewardTimeKey = "SaveDailyRewardTime";
inline constexpr const char* kFirstTimeReceiveDailyRewardKey = "FirstTimeReceiveDailyReward";
inline constexpr int32_t kFirstDailyDay = 1;
inline constexpr int32_t kLastDailyDay = 8;  // after day 7: nothing left to claim

struct DailyRewardState {
  int32_t day = kFirstDailyDay;  // the day that can be claimed next, 1 to 8
  int64_t lastClaimTicks = 0;    // 0: never claimed

  bool everClaimed() const { return lastClaimTicks != 0; }
  // Time since the last claim (never negative after LoadDailyRewardState).
  plat::TimeSpan SinceClaim(plat::DateTime now) const { return now - plat::DateTime::FromTicks(lastClaimTicks); }
  // A claim happened and the 24-hour wait after it is not over.
  bool Waiting(plat::DateTime now) const;
};

// The stored state as of `now`. A day outside 1 to 8 is brought into it, a
// negative tick count reads as never claimed, and a last claim later than
// `now` (the clock was set back) is restamped to `now`; each repair is saved,
// with one log line.
DailyRewardState LoadDailyRewardState(plat::DateTime now);

// Stores the next day and the claim moment together; false (logged) when the
// store refused, and then neither is changed.
bool SaveDailyRewardClaim(int32_t nextDay, plat::DateTime now);

}  // namespace Qorv::Tazzle
