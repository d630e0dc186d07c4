// One data file of the level data, chosen at build time (TAZZLE_FUZZ_FILE:
// levels.json, game_config.json, level_difficulty.json or a layout template),
// read, put in place of its shipped asset and checked with the rest, as
// `tazzle --check-data` does; a set the check accepts is baked as a level
// start bakes it.
#include <cstdint>
#include <string>
#include <vector>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_data_json.h"
#include "board/level_data/level_data_validator.h"
#include "fuzz_support.h"

using namespace Qorv::Tazzle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  LevelDataSet data = tazzle_fuzz::ShippedSet();
  const std::string file = TAZZLE_FUZZ_FILE;
  std::vector<DataError> errors;
  const auto document = ParseJsonDocument(tazzle_fuzz::Text(bytes, size), file, errors);
  if (!document) return 0;
  JsonFieldReader reader(file, errors);
  if (file == kLevelTableFile) {
    data.levelTable = ReadLevelContainer(*document, reader);
  } else if (file == kGameConfigFile) {
    data.gameConfig = ReadGameConfig(*document, reader);
  } else if (file == kDifficultyFile) {
    data.difficulty = ReadLevelDifficultyConfig(*document, reader);
  } else {
    data.layouts.oldVisualLevel = {{file, ReadLayoutNode(*document, reader)}};
  }
  for (DataError& error : ValidateLevelData(data)) errors.push_back(std::move(error));
  for (const DataError& error : errors) (void)error.ToString();
  if (errors.empty() && data.levelTable) {
    LevelContainer table = *data.levelTable;
    BakeLayouts(table, data.layouts, std::nullopt);
  }
  return 0;
}
