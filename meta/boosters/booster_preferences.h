#pragma once
// Preferences of the booster buttons and popups: one per booster type,
// keyed by the type's name (1 once its first-use arrow has served), and
// "Claim" followed by the type's number (1 once its free booster is taken).
#include <string>

#include "board/level_data/booster_type.h"

namespace Qorv::Tazzle {

inline constexpr const char* kPaidMatchPreference = "PaidMatch";  // 1 once a win was taken without the ad

inline std::string BoosterPreference(BoosterType type) { return std::string(BoosterTypeName(type)); }
inline std::string ClaimPreference(BoosterType type) { return "Claim" + std::to_string(static_cast<int>(type)); }

}  // namespace Qorv::Tazzle
