#pragma once
// The seven-day reward lines, one per day in order, from
// data/daily_reward.json. The daily-reward box reads the first seven.
#include <filesystem>
#include <string_view>
#include <vector>

#include "board/level_data/data_error.h"
#include "framework/core/global_config.h"
#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

inline constexpr const char* kDailyRewardFile = "daily_reward.json";
inline constexpr const char* kDailyRewardAsset = "DailyRewardContainer";
inline constexpr size_t kDailyRewardDays = 7;

class DailyRewardContainer : public VeltoEngine::Core::GlobalConfig<DailyRewardContainer> {
 public:
  std::vector<ItemWithQuantity> listItemReward;
};

// The lines of a file's text; every fault of the text and its fields is
// reported (the lines are kept as far as they read).
std::vector<ItemWithQuantity> ReadDailyRewardLines(std::string_view text, std::vector<DataError>& errors);

// Every refusal of DIR/daily_reward.json: a missing or unparsable file,
// unknown keys, fields of the wrong type, unknown boosters, negative
// quantities, and fewer than seven lines.
std::vector<DataError> CheckDailyRewardData(const std::filesystem::path& dataDir);

// Reads DIR/daily_reward.json and registers it as the container asset. A file
// that cannot be read (its errors logged) gives the built-in lines; one of
// fewer than seven lines is kept with one log line, its missing days offered
// by no cell.
std::shared_ptr<DailyRewardContainer> LoadDailyRewardData(const std::filesystem::path& dataDir);

// The shipped seven lines.
std::vector<ItemWithQuantity> BuiltinDailyRewards();

}  // namespace Qorv::Tazzle
