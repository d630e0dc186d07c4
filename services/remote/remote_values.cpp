/*
 * Ties each remote key to a RemoteValues field through a pointer to member held in a variant, so
 * one table serves lookup, built-in values and caching rules alike. BuiltIn walks that table to
 * fill the numeric fields, then takes what the table cannot hold from the settings. The
 * registration order is a separate list of the same length. All of it is constant data, so the
 * spans and pointers handed out stay valid for the whole run.
 */
#include "services/remote/remote_values.h"

#include <algorithm>

#include "platform/sdk/sdk_settings.h"

namespace Qorv::Services {
namespace {

using R = RemoteValues;
using C = RemoteCache;

// The last column is independent of the built-in one: time_load_startapp starts at 7 in BuiltIn
// but carries 6 as its cache default. The key text is the outside name and need not match the
// field, as with "time_RewardItem" and time_Countdown_RewardItem.
constexpr RemoteKey kKeys[] = {
    {"fullads_enable", &R::fullads_enable, 1, C::Fixed, 1},
    {"banner_enable", &R::banner_enable, 0, C::FieldValue, 0},
    {"startapp_enable", &R::startapp_enable, 1, C::Fixed, 1},
    {"level_no_ads", &R::level_no_ads, 3, C::Fixed, 3},
    {"first_startapp_enable", &R::first_startapp_enable, 0, C::Fixed, 0},
    {"time_load_startapp", &R::time_load_startapp, 7, C::Fixed, 6},
    {"ads_interval", &R::ads_interval, 20, C::Fixed, 20},
    {"taichi_threshold", &R::taichi_threshold, 0.01, C::Fixed, 0.01},
    {"ios_verion_inreview", &R::ios_verion_inreview, 5, C::Fixed, 5},
    {"time_showPopup", &R::time_showPopup, 90, C::Fixed, 90},
    {"time_RewardItem", &R::time_Countdown_RewardItem, 60, C::Fixed, 60},
    {"time_show_itemReward", &R::time_show_itemReward, 20, C::Fixed, 20},
    {"time_CollectAds", &R::time_CollectAds, 120, C::Fixed, 120},
    {"ID_Admob_Bidding", &R::ID_Admob_Bidding, 0, C::FieldValue, 0},
    {"time_force_mission", &R::time_force_mission, 60, C::Fixed, 60},
    {"reward_ads_break", &R::reward_ads_break, 200, C::Fixed, 200},
    {"exp_math_x", &R::exp_math_x, 0.02, C::Fixed, 0.02},
    {"exp_math_y", &R::exp_math_y, 1.3, C::Fixed, 1.3},
    {"start_level_ads_inter", &R::start_level_ads_inter, 100, C::Fixed, 4},
    {"start_level_ads_break", &R::start_level_ads_break, 10, C::Fixed, 10},
    {"rate_start_level", &R::rateStartLevel, 2, C::None, 0},
    {"rate_each_Level", &R::rateEachLevel, 5, C::None, 0},
    {"level_config", &R::level_config, 0, C::File, 0},
};

// Not the order of kKeys: exp_math_y comes after start_level_ads_break here, but directly after
// exp_math_x there.
constexpr std::string_view kDefaultsOrder[] = {
    "fullads_enable",        "banner_enable",        "startapp_enable",       "level_no_ads",
    "first_startapp_enable", "time_load_startapp",   "ads_interval",          "taichi_threshold",
    "ios_verion_inreview",   "time_showPopup",       "time_RewardItem",       "time_show_itemReward",
    "time_CollectAds",       "ID_Admob_Bidding",     "time_force_mission",    "reward_ads_break",
    "exp_math_x",            "start_level_ads_inter", "start_level_ads_break", "exp_math_y",
    "rate_start_level",      "rate_each_Level",      "level_config",
};

// Compares lengths only, so a new key must go into both lists; a misspelt name would still
// compile.
static_assert(std::size(kDefaultsOrder) == std::size(kKeys));

}  // namespace

std::span<const RemoteKey> RemoteKeys() { return kKeys; }
std::span<const std::string_view> RemoteDefaultsOrder() { return kDefaultsOrder; }

// Exact, case-sensitive scan; an unknown key gives null, which the caller has to test.
const RemoteKey* FindRemoteKey(std::string_view key) {
  const auto it = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const RemoteKey& k) { return k.key == key; });
  return it == std::end(kKeys) ? nullptr : it;
}

RemoteValues RemoteValues::BuiltIn(const plat::sdk::SdkSettings& settings) {
  RemoteValues values;
  for (const RemoteKey& key : kKeys) {
    // The member type held by the variant picks the conversion from double. Text fields match
    // neither branch and stay empty here.
    if (const auto* i = std::get_if<int32_t R::*>(&key.field)) values.*(*i) = static_cast<int32_t>(key.builtIn);
    else if (const auto* f = std::get_if<float R::*>(&key.field)) values.*(*f) = static_cast<float>(key.builtIn);
  }
  // These assignments must follow the loop, which has just set banner_enable to the table's 0.
  values.ID_Admob_Bidding = settings.ads.biddingUnits;
  values.banner_enable = settings.remoteConfig.banner_enable;
  values.level_config = settings.remoteConfig.level_config;
  return values;
}

}  // namespace Qorv::Services
