/*
 * Reads the game configuration document into a GameConfig. ReadGameConfig goes through the
 * top-level members and hands each entry of the group, booster and theme arrays, with its path, to
 * a helper that reads the nested values. One JsonFieldReader is shared by them all, and the paths
 * let it name the place of a failure. A helper that is refused its object returns a default value,
 * which is still appended, so the returned configuration alone does not show that the document was
 * good.
 */
#include <string>

#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

ThemeConfig ReadTheme(const json& value, std::string_view path, JsonFieldReader& reader) {
  ThemeConfig theme;
  if (!reader.ExpectObject(value, path, {"map", "boxes", "cup"})) return theme;
  reader.String(value, "map", path, theme.map, Presence::Required);
  if (const json* boxes = reader.Array(value, "boxes", path, Presence::Required)) {
    for (size_t i = 0; i < boxes->size(); ++i) {
      // The path names the single entry: the second name of the first theme is themes[0].boxes[1].
      if (auto name = reader.StringValue((*boxes)[i], IndexPath(FieldPath(path, "boxes"), i))) {
        theme.boxes.push_back(std::move(*name));
      }
    }
  }
  reader.String(value, "cup", path, theme.cup, Presence::Required);
  return theme;
}

// Reads only the table and key of a text; the text itself is not looked up here.
plat::LocalizedString ReadLocalizedString(const json& object, std::string_view key, std::string_view path,
                                          JsonFieldReader& reader) {
  plat::LocalizedString reference;
  const json* value = reader.Member(object, key, path, Presence::Required);
  const std::string fieldPath = FieldPath(path, key);
  // The null test has to come first, since value is dereferenced by the calls after it.
  if (!value || !reader.ExpectObject(*value, fieldPath, {"table", "key"})) return reference;
  reader.String(*value, "table", fieldPath, reference.table, Presence::Required);
  reader.String(*value, "key", fieldPath, reference.key, Presence::Required);
  return reference;
}

BoosterConfig ReadBooster(const json& value, std::string_view path, JsonFieldReader& reader) {
  BoosterConfig row;
  if (!reader.ExpectObject(value, path,
                           {"type", "nameBooster", "banner", "levelUnlock", "price", "price1", "des"})) {
    return row;
  }
  // The type is read as text first and then matched to the enumeration: "CLEAR" is accepted, while
  // "Clear" is reported and the row keeps its default, SORT_LINE.
  std::string typeName;
  reader.String(value, "type", path, typeName, Presence::Required);
  if (auto type = ParseBoosterType(typeName)) {
    // An empty name is not reported here, because typeName also stays empty when the field could
    // not be read as text.
    row.type = *type;
  } else if (!typeName.empty()) {
    reader.Fail(FieldPath(path, "type"), "\"" + typeName + "\" is no booster type");
  }
  row.nameBooster = ReadLocalizedString(value, "nameBooster", path, reader);
  reader.String(value, "banner", path, row.banner, Presence::Required);
  reader.Int32(value, "levelUnlock", path, row.levelUnlock, Presence::Required);
  reader.Int32(value, "price", path, row.price, Presence::Optional);
  reader.Int32(value, "price1", path, row.price1, Presence::Optional);
  row.des = ReadLocalizedString(value, "des", path, reader);
  return row;
}

ColorGroup ReadColorGroup(const json& value, std::string_view path, JsonFieldReader& reader) {
  ColorGroup group;
  if (!reader.ExpectObject(value, path, {"colors"})) return group;
  if (const json* colors = reader.Array(value, "colors", path, Presence::Required)) {
    for (size_t i = 0; i < colors->size(); ++i) {
      const std::string elementPath = IndexPath(FieldPath(path, "colors"), i);
      // Added before the check, so a refused entry still holds its place in the group, with
      // palette index 0.
      ColorElement& element = group.colors.emplace_back();
      if (reader.ExpectObject((*colors)[i], elementPath, {"typeColor"})) {
        reader.Int32((*colors)[i], "typeColor", elementPath, element.typeColor, Presence::Required);
      }
    }
  }
  return group;
}

}  // namespace

std::shared_ptr<GameConfig> ReadGameConfig(const json& document, JsonFieldReader& reader) {
  // Starts from the defaults, so reviveCash is already 100 before the document's own value is
  // looked for.
  auto config = std::make_shared<GameConfig>();
  if (!reader.ExpectObject(document, "",
                           {"currentLeve", "colors", "ColorGroup", "boosterConfig", "reviveCash", "themes"})) {
    return config;
  }
  reader.String(document, "currentLeve", "", config->currentLeve, Presence::Optional);
  if (const json* colors = reader.Array(document, "colors", "", Presence::Required)) {
    for (size_t i = 0; i < colors->size(); ++i) {
      // A bad entry keeps its place so that later colour ids stay put.
      config->colors.push_back(reader.ColorValue((*colors)[i], IndexPath("colors", i)).value_or(plat::Color::White()));
    }
  }
  // Without an array to read, the loop is skipped and the group list stays empty.
  if (const json* groups = reader.Array(document, "ColorGroup", "", Presence::Optional)) {
    for (size_t i = 0; i < groups->size(); ++i) {
      config->ColorGroup.push_back(ReadColorGroup((*groups)[i], IndexPath("ColorGroup", i), reader));
    }
  }
  // LoadedBooster searches by type, so the order of the rows matters only between two rows of one
  // type, where the first is found.
  if (const json* rows = reader.Array(document, "boosterConfig", "", Presence::Required)) {
    for (size_t i = 0; i < rows->size(); ++i) {
      config->boosterConfig.push_back(ReadBooster((*rows)[i], IndexPath("boosterConfig", i), reader));
    }
  }
  reader.Int32(document, "reviveCash", "", config->reviveCash, Presence::Optional);
  if (const json* themes = reader.Array(document, "themes", "", Presence::Required)) {
    for (size_t i = 0; i < themes->size(); ++i) {
      config->themes.push_back(ReadTheme((*themes)[i], IndexPath("themes", i), reader));
    }
  }
  return config;
}

}  // namespace Qorv::Tazzle
