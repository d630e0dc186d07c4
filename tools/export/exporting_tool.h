#pragma once
// Writes one level's difficulty record, scrambled numbers as stored, to
// "KVBJson/LevelDiff<N>.json" in the project's data folder, for inspection or
// hand-over. The level is named by the tool's object: "Level 12" exports the
// first difficulty item whose levelIndex is 12.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "board/level_data/level_difficulty_config.h"
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

inline constexpr std::string_view kDifficultyExportFolder = "KVBJson";

class ExportingTool final : public plat::Component {
 public:
  // The editor command "Bake". False, with one error line and nothing
  // written, when the object's name has no whole-number second word, no item
  // has that level, there is no difficulty asset, or the file cannot be
  // written (the file is replaced atomically; its folder is created).
  bool BakeLevel();
};

// The level number in the second word of `name`, split at every single space.
std::optional<int32_t> LevelNumberFromName(std::string_view name);

// The item as one compact JSON line, keys in declaration order.
std::string DifficultyItemJson(const Runtime::Config::LevelDifficultyConfigItem& item);

// <project data>/KVBJson/LevelDiff<N>.json
std::filesystem::path DifficultyExportPath(int32_t level);

}  // namespace Qorv::Tazzle
