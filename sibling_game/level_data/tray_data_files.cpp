/*
 * Turns the two JSON files of the data folder into a TrayDataSet, adding an error for each refused
 * part and going on instead of stopping at the first. ReadDocument yields a parsed tree or
 * nothing, then the record readers walk that tree from the root down, with ReadList as the shared
 * loop over arrays of objects. One JsonFieldReader per document carries the file name, the error
 * list and the current level through all of them. A reader that returns false or null drops its
 * entry, while a single bad field leaves the entry in place with that field's default.
 */
#include "sibling_game/level_data/tray_data_files.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "board/level_data/json_field_reader.h"

namespace Qorv::Loftra {
namespace {

using nlohmann::json;
using Qorv::Tazzle::FieldPath;
using Qorv::Tazzle::IndexPath;
using Qorv::Tazzle::JsonFieldReader;
using Qorv::Tazzle::Presence;
namespace fs = std::filesystem;

// The format nests six levels deep; anything much deeper is not ours.
constexpr int kMaxDepth = 16;

// An empty result means that an error has already been added, so the caller only has to skip the
// file. The names passed in already include the tray folder, so dataDir is the folder above it.
std::optional<json> ReadDocument(const fs::path& dataDir, std::string_view file, std::vector<DataError>& errors) {
  std::ifstream stream(dataDir / file, std::ios::binary);
  if (!stream) {
    errors.push_back({std::string(file), std::nullopt, "", "missing or unreadable"});
    return std::nullopt;
  }
  bool tooDeep = false;
  // Returning false makes the parser discard the value without throwing, so the flag is what tells
  // a cut document from a whole one. Once set it stays set, and everything that follows is
  // discarded too instead of being stored.
  auto limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    // A syntax error throws before the flag is looked at, so a file that is both too deep and
    // malformed is reported as one that does not parse.
    json document = json::parse(stream, limitDepth);
    if (tooDeep) {
      errors.push_back({std::string(file), std::nullopt, "", "nests deeper than " + std::to_string(kMaxDepth) + " levels"});
      return std::nullopt;
    }
    return document;
  } catch (const json::exception& error) {
    // The exception ends here as an ordinary error entry, which lets ReadTrayDataFiles go on to
    // the other file.
    errors.push_back({std::string(file), std::nullopt, "", std::string("does not parse: ") + error.what()});
    return std::nullopt;
  }
}

// [x, y] of two 32-bit integers.
void IntPair(JsonFieldReader& reader, const json& object, std::string_view key, std::string_view path,
             plat::Vec2Int& out) {
  // An absent key is no error, and out keeps the default its owner gave it.
  const json* member = reader.Member(object, key, path, Presence::Optional);
  if (!member) return;
  const std::string field = FieldPath(path, key);
  if (!member->is_array() || member->size() != 2) {
    reader.Fail(field, "must be an array of two integers [x, y]");
    return;
  }
  // Both numbers are read before either result is tested, so two bad coordinates give two errors
  // in one run. The pair is assigned only as a whole: [2, "a"] leaves out as it was, not half
  // changed.
  const auto x = reader.Int32Value((*member)[0], IndexPath(field, 0));
  const auto y = reader.Int32Value((*member)[1], IndexPath(field, 1));
  if (x && y) out = {*x, *y};
}

void IntArray(JsonFieldReader& reader, const json& object, std::string_view key, std::string_view path,
              std::vector<int32_t>& out, Presence presence) {
  const json* array = reader.Array(object, key, path, presence);
  if (!array) return;
  // The default is cleared only once an array has been found, so an absent list keeps it while a
  // present but empty one replaces it. Refused elements are skipped: [1, "x", 3] gives {1, 3} and
  // one error at index 1.
  out.clear();
  const std::string field = FieldPath(path, key);
  for (size_t i = 0; i < array->size(); ++i)
    if (auto value = reader.Int32Value((*array)[i], IndexPath(field, i))) out.push_back(*value);
}

std::optional<plat::Vec2> Vec2Value(JsonFieldReader& reader, const json& value, std::string_view field) {
  // The tests run left to right, so the elements are touched only after the value is known to be
  // an array of two. Integers count as numbers here as well.
  const bool shaped = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
  if (!shaped) {
    reader.Fail(std::string(field), "must be an array of two numbers [x, y]");
    return std::nullopt;
  }
  const plat::Vec2 v{value[0].get<float>(), value[1].get<float>()};
  // A number such as 1e300 fits the parser's double but turns infinite as a float, so the range
  // can only be judged after the conversion.
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    reader.Fail(std::string(field), "is outside the float range");
    return std::nullopt;
  }
  return v;
}

// {"name", "color", "texture"?, "textureScale"?}: a material of the scene.
plat::MaterialRef ReadMaterial(JsonFieldReader& reader, const json& value, const std::string& path) {
  // Null is returned only for a value refused as an object. A missing name or colour is reported,
  // but the material is still built with what could be read.
  if (!reader.ExpectObject(value, path, {"name", "color", "texture", "textureScale"})) return nullptr;
  std::string name;
  reader.String(value, "name", path, name, Presence::Required);
  auto material = std::make_shared<plat::Material>();
  material->SetName(name);
  if (const json* color = reader.Member(value, "color", path, Presence::Required))
    if (auto c = reader.ColorValue(*color, FieldPath(path, "color"))) material->SetColor(*c);
  std::string texture;
  reader.String(value, "texture", path, texture, Presence::Optional);
  // An absent texture and an empty name are treated alike: no texture is set on the material.
  if (!texture.empty()) material->SetTexture("_MainTex", texture);
  if (const json* scale = reader.Member(value, "textureScale", path, Presence::Optional))
    if (auto s = Vec2Value(reader, *scale, FieldPath(path, "textureScale"))) material->SetTextureScale("_MainTex", *s);
  return material;
}

// Refused entries are left out rather than stored as null, so callers can use every element of the
// result. A shortened list may then also fall under the validator's minimum size.
std::vector<plat::MaterialRef> ReadMaterials(JsonFieldReader& reader, const json& object, std::string_view key) {
  std::vector<plat::MaterialRef> materials;
  const json* array = reader.Array(object, key, "", Presence::Required);
  if (!array) return materials;
  for (size_t i = 0; i < array->size(); ++i)
    if (auto material = ReadMaterial(reader, (*array)[i], IndexPath(key, i))) materials.push_back(std::move(material));
  return materials;
}

// Reads a required array of records, with readEntry filling one default-built Entry at a time and
// returning false to drop it. Optional fields that are absent therefore keep the defaults of the
// struct. Paths use the position in the file, not in the result: if the second of three entries is
// refused, the third lands at index 1 but its errors still name index 2.
template <typename Entry, typename ReadEntry>
std::vector<Entry> ReadList(JsonFieldReader& reader, const json& object, std::string_view key, std::string_view path,
                            ReadEntry&& readEntry) {
  std::vector<Entry> entries;
  const json* array = reader.Array(object, key, path, Presence::Required);
  if (!array) return entries;
  entries.reserve(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    Entry entry;
    if (readEntry((*array)[i], IndexPath(FieldPath(path, key), i), entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

// The goal comes back by value, so ok tells a refused object from a goal of plain defaults. Both
// type and itemTile are optional here because collectTileItem decides which one names the target;
// the validator checks them against the configuration.
RequireData ReadGoal(JsonFieldReader& reader, const json& value, const std::string& path, bool& ok) {
  RequireData goal;
  ok = reader.ExpectObject(value, path, {"collectTileItem", "type", "itemTile", "count"});
  if (!ok) return goal;
  reader.Bool(value, "collectTileItem", path, goal.collectTileItem, Presence::Optional);
  reader.Int32(value, "type", path, goal.type, Presence::Optional);
  reader.Int32(value, "itemTile", path, goal.itemTile, Presence::Optional);
  reader.Int32(value, "count", path, goal.count, Presence::Required);
  return goal;
}

// Returns false only when the value is refused as an object. Bad fields inside it are reported one
// by one and the stage is kept, so one run shows all of them.
bool ReadStage(JsonFieldReader& reader, const json& value, const std::string& path, Stage& stage) {
  if (!reader.ExpectObject(value, path,
                           {"types", "require", "elementTypePerTray", "amountRandom", "randomBoardWeight1",
                            "randomBoardWeight2", "randomBoardWeight3"}))
    return false;
  IntArray(reader, value, "types", path, stage.types, Presence::Required);
  stage.require = ReadList<RequireData>(reader, value, "require", path,
                                        [&](const json& v, const std::string& p, RequireData& goal) {
                                          // ReadList expects a yes or no from its callback, so the
                                          // flag that ReadGoal sets is handed back as the result.
                                          bool ok = false;
                                          goal = ReadGoal(reader, v, p, ok);
                                          return ok;
                                        });
  IntPair(reader, value, "elementTypePerTray", path, stage.elementTypePerTray);
  IntPair(reader, value, "amountRandom", path, stage.amountRandom);
  IntArray(reader, value, "randomBoardWeight1", path, stage.randomBoardWeight1, Presence::Optional);
  IntArray(reader, value, "randomBoardWeight2", path, stage.randomBoardWeight2, Presence::Optional);
  IntArray(reader, value, "randomBoardWeight3", path, stage.randomBoardWeight3, Presence::Optional);
  return true;
}

// A row is an object around its own "tiles" array, so the key appears twice in a cell's path: once
// for the row list and once for the cells.
bool ReadRow(JsonFieldReader& reader, const json& value, const std::string& path, TileRow& row) {
  if (!reader.ExpectObject(value, path, {"tiles"})) return false;
  row.tiles = ReadList<TileData>(reader, value, "tiles", path, [&](const json& v, const std::string& p, TileData& cell) {
    if (!reader.ExpectObject(v, p, {"tile"})) return false;
    reader.Int32(v, "tile", p, cell.tile, Presence::Required);
    return true;
  });
  return true;
}

// The level number is not passed in. It must have been set on the reader beforehand, or the errors
// raised below would name the wrong level.
bool ReadLevel(JsonFieldReader& reader, const json& value, LevelData& level) {
  if (!reader.ExpectObject(value, "", {"stages", "tiles", "isHardLevel"})) return false;
  level.stages = ReadList<Stage>(reader, value, "stages", "",
                                 [&](const json& v, const std::string& p, Stage& s) { return ReadStage(reader, v, p, s); });
  level.tiles = ReadList<TileRow>(reader, value, "tiles", "",
                                  [&](const json& v, const std::string& p, TileRow& r) { return ReadRow(reader, v, p, r); });
  reader.Bool(value, "isHardLevel", "", level.isHardLevel, Presence::Optional);
  return true;
}

}  // namespace

// The result is never null. A root that is refused gives a configuration of defaults, and the
// error list is what tells the caller not to use it.
std::shared_ptr<GameConfig> ReadTrayGameConfig(const json& document, std::vector<DataError>& errors) {
  JsonFieldReader reader(std::string(kTrayGameConfigFile), errors);
  auto config = std::make_shared<GameConfig>();
  if (!reader.ExpectObject(document, "",
                           {"items", "itemTiles", "tiles", "boosterConfig", "materialSkin", "offsetTexture",
                            "planeMaterial", "gridMaterial"}))
    return config;
  config->items = ReadList<TypeItem>(reader, document, "items", "", [&](const json& v, const std::string& p, TypeItem& e) {
    if (!reader.ExpectObject(v, p, {"name", "template", "icon"})) return false;
    reader.String(v, "name", p, e.name, Presence::Required);
    // The member has a trailing underscore because template is a C++ keyword; the key in the file
    // has none.
    reader.String(v, "template", p, e.template_, Presence::Required);
    reader.String(v, "icon", p, e.icon, Presence::Required);
    return true;
  });
  config->itemTiles =
      ReadList<ItemOnTiles>(reader, document, "itemTiles", "", [&](const json& v, const std::string& p, ItemOnTiles& e) {
        if (!reader.ExpectObject(v, p, {"IndexID", "name", "template", "icon"})) return false;
        reader.Int32(v, "IndexID", p, e.IndexID, Presence::Optional);  // rewritten at load
        reader.String(v, "name", p, e.name, Presence::Required);
        reader.String(v, "template", p, e.template_, Presence::Required);
        reader.String(v, "icon", p, e.icon, Presence::Required);
        return true;
      });
  config->tiles = ReadList<TypeTiles>(reader, document, "tiles", "", [&](const json& v, const std::string& p, TypeTiles& e) {
    if (!reader.ExpectObject(v, p, {"name", "isHole", "haveItem", "nameItem"})) return false;
    reader.String(v, "name", p, e.name, Presence::Required);
    reader.Bool(v, "isHole", p, e.isHole, Presence::Optional);
    reader.Bool(v, "haveItem", p, e.haveItem, Presence::Optional);
    reader.String(v, "nameItem", p, e.nameItem, Presence::Optional);
    return true;
  });
  config->boosterConfig = ReadList<BoosterConfig>(
      reader, document, "boosterConfig", "", [&](const json& v, const std::string& p, BoosterConfig& e) {
        if (!reader.ExpectObject(v, p, {"type", "levelUnlock", "prrice"})) return false;
        std::string type;
        reader.String(v, "type", p, type, Presence::Required);
        const auto item = BoosterItemFromName(type);
        if (!item) {
          // The name stays empty when String has refused the field, and that is already reported,
          // so this error is added only for a name that was read but not recognised. The row is
          // dropped either way, as there is no booster to store in it.
          if (!type.empty()) reader.Fail(FieldPath(p, "type"), "\"" + type + "\" is not a booster (NEW_TRAYS, HAMER, ROCKET, SWAP_TRAY)");
          return false;
        }
        e.type = *item;
        reader.Int32(v, "levelUnlock", p, e.levelUnlock, Presence::Required);
        reader.Int32(v, "prrice", p, e.prrice, Presence::Required);
        return true;
      });
  if (const json* skin = reader.Member(document, "materialSkin", "", Presence::Required))
    config->materialSkin = ReadMaterial(reader, *skin, "materialSkin");
  // The elements are bare [x, y] arrays, not objects, so they go through Vec2Value instead of
  // ReadList. A refused pair is left out, which shortens the list that the validator measures.
  if (const json* offsets = reader.Array(document, "offsetTexture", "", Presence::Required)) {
    for (size_t i = 0; i < offsets->size(); ++i)
      if (auto offset = Vec2Value(reader, (*offsets)[i], IndexPath("offsetTexture", i)))
        config->offsetTexture.push_back(*offset);
  }
  config->planeMaterial = ReadMaterials(reader, document, "planeMaterial");
  config->gridMaterial = ReadMaterials(reader, document, "gridMaterial");
  return config;
}

// Like the configuration reader, this never returns null; a refused root or a missing array gives
// a table without levels.
std::shared_ptr<LevelContainer> ReadTrayLevelTable(const json& document, std::vector<DataError>& errors) {
  JsonFieldReader reader(std::string(kTrayLevelTableFile), errors);
  auto table = std::make_shared<LevelContainer>();
  if (!reader.ExpectObject(document, "", {"levels"})) return table;
  const json* levels = reader.Array(document, "levels", "", Presence::Required);
  if (!levels) return table;
  table->levels.reserve(levels->size());
  for (size_t i = 0; i < levels->size(); ++i) {
    // Has to come before ReadLevel, since errors take their level number from the reader. Levels
    // count from 1, so index 0 is reported as level 1.
    reader.SetLevel(static_cast<int32_t>(i + 1));
    LevelData level;
    if (ReadLevel(reader, (*levels)[i], level)) table->levels.push_back(std::move(level));
  }
  return table;
}

// The files are read independently, so a fault in one does not hide the errors of the other. A
// pointer left null always comes with at least one entry in errors, which LoadTrayData relies on.
TrayDataSet ReadTrayDataFiles(const fs::path& dataDir, std::vector<DataError>& errors) {
  TrayDataSet data;
  if (auto document = ReadDocument(dataDir, kTrayGameConfigFile, errors))
    data.gameConfig = ReadTrayGameConfig(*document, errors);
  if (auto document = ReadDocument(dataDir, kTrayLevelTableFile, errors))
    data.levelTable = ReadTrayLevelTable(*document, errors);
  return data;
}

}  // namespace Qorv::Loftra
