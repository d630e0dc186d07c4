#pragma once
// What the store hands a completed purchase to: the shell grants the reward
// lines (its game manager's claim, which leaves the record saved) and shows
// the display rows in its reward panel. Services cannot see the shell, so
// the shell installs the hand-off for the run; without one nothing is
// granted and the purchase stays unconfirmed.
#include <functional>
#include <span>
#include <string_view>

#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

struct PurchaseHandOff {
  // Grants the lines with the placement; the grant is saved when it returns.
  std::function<void(std::span<const ItemWithQuantity> lines, std::string_view placement)> claim;
  std::function<void(std::span<const RewardInfo> rows)> showRewards;

  explicit operator bool() const { return static_cast<bool>(claim); }

  // The hand-off of this run; empty until the shell installs one.
  static PurchaseHandOff& Current();
  static void Install(PurchaseHandOff handOff) { Current() = std::move(handOff); }
};

}  // namespace Qorv::Tazzle
