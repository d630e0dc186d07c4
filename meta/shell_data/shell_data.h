#pragma once
// The shell's reward data, read from the data folder: the weekly missions
// with their two gifts (missions.json) and the free-coins grant
// (free_coins.json). Each is a configuration asset, its type's Instance()
// once loaded.
#include <filesystem>
#include <vector>

#include "board/level_data/data_error.h"
#include "board/level_data/json_field_reader.h"
#include "framework/core/global_config.h"
#include "meta/missions/mission_item.h"
#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

inline constexpr const char* kMissionsFile = "missions.json";
inline constexpr const char* kFreeCoinsFile = "free_coins.json";
inline constexpr const char* kMissionConfigAsset = "MissionConfig";
inline constexpr const char* kFreeCoinsConfigAsset = "FreeCoinsConfig";

class MissionConfig final : public VeltoEngine::Core::GlobalConfig<MissionConfig> {
 public:
  MissionBoardData board;
};

class FreeCoinsConfig final : public VeltoEngine::Core::GlobalConfig<FreeCoinsConfig> {
 public:
  std::vector<ItemIconWithQuantity> rewards;
};

struct ShellDataSet {
  MissionBoardData missions;
  std::vector<ItemIconWithQuantity> freeCoins;
};

// Reads both files; every field that cannot be read and every rule the data
// breaks (a target below 1, a repeated mission id, a description that does
// not format, a negative quantity) is reported.
// The documents of missions.json and free_coins.json.
MissionBoardData ReadMissions(const nlohmann::json& document, JsonFieldReader& reader);
std::vector<ItemIconWithQuantity> ReadFreeCoins(const nlohmann::json& document, JsonFieldReader& reader);
ShellDataSet ReadShellData(const std::filesystem::path& dataDir, std::vector<DataError>& errors);
std::vector<DataError> CheckShellData(const std::filesystem::path& dataDir);
// Reads and registers the data; a refused file is logged and leaves its part
// empty (no missions, no free-coins lines), so nothing is granted on a guess.
void LoadShellData(const std::filesystem::path& dataDir);

}  // namespace Qorv::Tazzle
