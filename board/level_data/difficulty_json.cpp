/*
 * Reads the difficulty document into a LevelDifficultyConfig, with one item per array entry and
 * two lists of bands in each item. The shared JsonFieldReader is given the path of each value and
 * whether it is required. The functions return what they could fill in, so a non-null result does
 * not show that the document was good.
 */
#include <string>

#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;
using Runtime::Config::LevelDifficultyConfig;
using Runtime::Config::LevelDifficultyConfigItem;
using Runtime::Config::ProgressColorCodeData;
using Runtime::Config::ProgressGroupCountData;

LevelDifficultyConfigItem ReadItem(const json& value, std::string_view path, JsonFieldReader& reader) {
  LevelDifficultyConfigItem item;
  // An entry refused here still comes back as a default item, which the caller appends, so later
  // items keep their index.
  if (!reader.ExpectObject(value, path, {"levelIndex", "pccData", "pgcData"})) return item;
  reader.Int32(value, "levelIndex", path, item.levelIndex, Presence::Required);
  if (const json* bands = reader.Array(value, "pccData", path, Presence::Required)) {
    for (size_t i = 0; i < bands->size(); ++i) {
      const std::string bandPath = IndexPath(FieldPath(path, "pccData"), i);
      // The band is added before its shape is checked, so band i always stands for entry i of the
      // array.
      ProgressColorCodeData& band = item.pccData.emplace_back();
      if (!reader.ExpectObject((*bands)[i], bandPath, {"lppValue", "ccsValue", "maxColor"})) continue;
      reader.Int32((*bands)[i], "lppValue", bandPath, band.lppValue, Presence::Required);
      reader.String((*bands)[i], "ccsValue", bandPath, band.ccsValue, Presence::Required);
      // The one field of this document that may be left out.
      reader.Int32((*bands)[i], "maxColor", bandPath, band.maxColor, Presence::Optional);
    }
  }
  if (const json* bands = reader.Array(value, "pgcData", path, Presence::Required)) {
    for (size_t i = 0; i < bands->size(); ++i) {
      const std::string bandPath = IndexPath(FieldPath(path, "pgcData"), i);
      ProgressGroupCountData& band = item.pgcData.emplace_back();
      if (!reader.ExpectObject((*bands)[i], bandPath, {"lppValue", "gcValue"})) continue;
      reader.Int32((*bands)[i], "lppValue", bandPath, band.lppValue, Presence::Required);
      reader.Int32((*bands)[i], "gcValue", bandPath, band.gcValue, Presence::Required);
    }
  }
  return item;
}

}  // namespace

std::shared_ptr<LevelDifficultyConfig> ReadLevelDifficultyConfig(const json& document, JsonFieldReader& reader) {
  auto config = std::make_shared<LevelDifficultyConfig>();
  if (!reader.ExpectObject(document, "", {"items"})) return config;
  if (const json* items = reader.Array(document, "items", "", Presence::Required)) {
    for (size_t i = 0; i < items->size(); ++i) {
      // The level is the entry's position counted from 1, not its levelIndex: entry 0 is level 1.
      reader.SetLevel(static_cast<int32_t>(i + 1));
      config->items.push_back(ReadItem((*items)[i], IndexPath("items", i), reader));
    }
    // Without this, a later failure on the same reader would be put down to the last item.
    reader.SetLevel(std::nullopt);
  }
  return config;
}

}  // namespace Qorv::Tazzle
