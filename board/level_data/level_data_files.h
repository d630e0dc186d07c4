#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "board/level_data/data_error.h"
#include "board/level_data/level_data_set.h"

namespace Qorv::Tazzle {

// Reads every file of the data folder. A file that is missing or does not
// parse is reported and its asset left empty; fields that cannot be read are
// reported and keep their defaults. Template paths in the layout lists must
// stay inside the layouts folder.
LevelDataSet ReadLevelDataFiles(const std::filesystem::path& dataDir, std::vector<DataError>& errors);

// The document in `dataDir / file`; nothing (reported) when it is missing or
// does not parse.
std::optional<nlohmann::json> ReadJsonDocument(const std::filesystem::path& dataDir, std::string_view file,
                                               std::vector<DataError>& errors);
// The document of `text`, the content of `file`; nothing (reported, naming
// where reading stopped) when it does not parse or nests too deep.
std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string_view file,
                                                std::vector<DataError>& errors);

}  // namespace Qorv::Tazzle
