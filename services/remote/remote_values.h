#pragma once
// Every remotely tunable value of the program as a plain field, and the one
// table that describes each key: its field, its built-in value, its cache
// default and whether it is cached.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat::sdk {
class SdkSettings;
}

namespace Qorv::Services {

struct RemoteValues {
  int32_t fullads_enable = 0;
  int32_t banner_enable = 0;
  int32_t startapp_enable = 0;
  int32_t level_no_ads = 0;
  int32_t first_startapp_enable = 0;
  int32_t time_load_startapp = 0;
  int32_t ads_interval = 0;  // seconds
  float taichi_threshold = 0;
  int32_t ios_verion_inreview = 0;
  int32_t time_showPopup = 0;
  int32_t time_Countdown_RewardItem = 0;
  int32_t time_show_itemReward = 0;
  int32_t time_CollectAds = 0;
  std::string ID_Admob_Bidding;
  int32_t time_force_mission = 0;
  int32_t reward_ads_break = 0;
  float exp_math_x = 0;
  float exp_math_y = 0;
  int32_t start_level_ads_inter = 0;
  int32_t start_level_ads_break = 0;
  int32_t rateStartLevel = 0;
  int32_t rateEachLevel = 0;
  std::string level_config;
  // The bidding list parsed from ID_Admob_Bidding.
  std::vector<std::string> IdsBiddingUnits;

  // The built-in values with the scene's (the settings file's) banner_enable,
  // level_config and bidding list; IdsBiddingUnits is left empty.
  static RemoteValues BuiltIn(const plat::sdk::SdkSettings& settings);
};

// Where a key's cached value lives and what it reads when there is none.
enum class RemoteCache {
  Fixed,       // a preference; `cacheDefault` when absent
  FieldValue,  // a preference; the field's current value when absent
  File,        // "levelconfig.json"; "{}" when there is no file
  None,        // not cached
};

struct RemoteKey {
  std::string_view key;
  std::variant<int32_t RemoteValues::*, float RemoteValues::*, std::string RemoteValues::*> field;
  double builtIn;  // numbers only; the texts' built-ins come from the settings
  RemoteCache cache;
  double cacheDefault;  // RemoteCache::Fixed only
};

// Every key, in the order of the table of keys.
std::span<const RemoteKey> RemoteKeys();
// The keys in the order their defaults are registered with the service.
std::span<const std::string_view> RemoteDefaultsOrder();
const RemoteKey* FindRemoteKey(std::string_view key);

inline constexpr std::string_view kLevelConfigFile = "levelconfig.json";

}  // namespace Qorv::Services
