#pragma once
// Readers of the level data's JSON documents (format: docs/data-format.md).
// Each reports what it cannot read through the field reader and returns what
// it could.
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "board/level_data/game_config.h"
#include "board/level_data/json_field_reader.h"
#include "board/level_data/layout_node.h"
#include "board/level_data/level_container.h"
#include "board/level_data/level_difficulty_config.h"

namespace Qorv::Tazzle {

std::optional<ChainTunnelData> ReadChainTunnelData(const nlohmann::json& value, std::string_view path,
                                                  JsonFieldReader& reader);
BoxInfo ReadBoxInfo(const nlohmann::json& value, std::string_view path, JsonFieldReader& reader);
ObstacleInfo ReadObstacleInfo(const nlohmann::json& value, std::string_view path, JsonFieldReader& reader);
std::shared_ptr<LevelContainer> ReadLevelContainer(const nlohmann::json& document, JsonFieldReader& reader);

std::shared_ptr<GameConfig> ReadGameConfig(const nlohmann::json& document, JsonFieldReader& reader);

std::shared_ptr<Runtime::Config::LevelDifficultyConfig> ReadLevelDifficultyConfig(
    const nlohmann::json& document, JsonFieldReader& reader);

// Template node trees nest at most this deep (the root is level 1); real
// templates use 3 or 4.
inline constexpr size_t kMaxLayoutDepth = 32;

// A template node tree; errors name nodes by their path of names ("Root/Layer1/Box3").
LayoutNode ReadLayoutNode(const nlohmann::json& value, JsonFieldReader& reader);
// "parent/name"; the name alone at the root.
std::string NodePath(std::string_view parentPath, std::string_view name);

}  // namespace Qorv::Tazzle
