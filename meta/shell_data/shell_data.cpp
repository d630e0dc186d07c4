/*
 * Reads the mission board and the free-coins rewards from their JSON files and publishes them as
 * config assets. Each document goes through a JsonFieldReader that collects errors in a shared
 * list, so one pass can report many faults instead of stopping at the first. The read functions
 * may therefore return partly filled data, and the caller must look at the errors before using it.
 * LoadShellData does so per file: a file with an error is dropped whole, while the other one still
 * takes effect.
 */
#include "meta/shell_data/shell_data.h"

#include <set>
#include <string>

#include "board/level_data/json_field_reader.h"
#include "board/level_data/level_data_files.h"
#include "framework/util/format_error.h"
#include "framework/util/string_utils.h"
#include "meta/missions/mission_kinds.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

// Limits the single error lines of one load; the refusal lines for the files come on top.
constexpr size_t kMaxLoggedErrors = 20;

// Makes a sprite that carries only a name and a fixed size of 96 by 96; no image is read here. An
// empty name gives null, so an optional icon can be left out.
plat::SpriteRef SpriteNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  auto sprite = std::make_shared<plat::Sprite>();
  sprite->name = name;
  sprite->size = {96, 96};
  return sprite;
}

// Returns nullopt for a missing or unknown name, and the callers then keep the value they already
// had. An unknown name is also recorded as an error.
std::optional<BoosterType> ReadBooster(const json& object, std::string_view path, JsonFieldReader& reader) {
  std::string name;
  reader.String(object, "booster", path, name, Presence::Required);
  if (name.empty()) return std::nullopt;
  const auto type = ParseBoosterType(name);
  if (!type) reader.Fail(FieldPath(path, "booster"), "\"" + name + "\" is no booster type");
  return type;
}

// {"isBooster": true, "booster": "CLEAR", "quantity": 2} or {"quantity": 100} (coins).
ItemWithQuantity ReadLine(const json& value, std::string_view path, JsonFieldReader& reader) {
  ItemWithQuantity line;
  // The listed names are the fields a line may have. A value that fails the check yields a default
  // line.
  if (!reader.ExpectObject(value, path, {"isBooster", "booster", "quantity"})) return line;
  reader.Bool(value, "isBooster", path, line.isBooster, Presence::Optional);
  // The booster field is read only for booster lines; for coins the line keeps its default
  // booster.
  if (line.isBooster) {
    if (const auto type = ReadBooster(value, path, reader)) line.booster = static_cast<int32_t>(*type);
  }
  reader.Int32(value, "quantity", path, line.quantity, Presence::Required);
  // Zero passes, since only negative amounts are refused.
  if (line.quantity < 0) reader.Fail(FieldPath(path, "quantity"), "a quantity below 0");
  return line;
}

// Keeps one entry per array element, even for an element that failed, so positions match the file.
// A missing array gives an empty list and an error from the reader.
std::vector<ItemWithQuantity> ReadLines(const json& document, std::string_view key, JsonFieldReader& reader) {
  std::vector<ItemWithQuantity> lines;
  if (const json* array = reader.Array(document, key, "", Presence::Required)) {
    for (size_t i = 0; i < array->size(); ++i) lines.push_back(ReadLine((*array)[i], IndexPath(key, i), reader));
  }
  return lines;
}

// The object itself is required, but its fields are optional and keep the LocalizeString defaults
// when absent. The one rule across fields is that useLocalize needs a key.
LocalizeString ReadText(const json& object, std::string_view key, std::string_view path, JsonFieldReader& reader) {
  LocalizeString text;
  const json* value = reader.Member(object, key, path, Presence::Required);
  const std::string fieldPath = FieldPath(path, key);
  if (!value || !reader.ExpectObject(*value, fieldPath, {"text", "useLocalize", "table", "key"})) return text;
  reader.String(*value, "text", fieldPath, text.text, Presence::Optional);
  reader.Bool(*value, "useLocalize", fieldPath, text.useLocalize, Presence::Optional);
  reader.String(*value, "table", fieldPath, text.localize.table, Presence::Optional);
  reader.String(*value, "key", fieldPath, text.localize.key, Presence::Optional);
  if (text.useLocalize && text.localize.key.empty()) reader.Fail(fieldPath, "a localized text without a key");
  return text;
}

// Checks one mission and builds it. The ids set is shared by all missions of the document, which
// is how a repeated id is found. Null comes back only when the value is not a valid object or its
// kind is not recognised; other errors are recorded and the item is still built, so that further
// faults in it are reported too.
std::shared_ptr<const MissionItem> ReadMission(const json& value, std::string_view path, JsonFieldReader& reader,
                                               std::set<std::string>& ids) {
  if (!reader.ExpectObject(value, path, {"id", "icon", "name", "description", "kind", "require", "booster"}))
    return nullptr;
  auto item = std::make_shared<MissionItem>();
  reader.String(value, "id", path, item->id, Presence::Required);
  // An empty id stays out of the set, so two missions without ids are not also reported as
  // repeats.
  if (!item->id.empty() && !ids.insert(item->id).second)
    reader.Fail(FieldPath(path, "id"), "mission id \"" + item->id + "\" is repeated");
  std::string icon;
  reader.String(value, "icon", path, icon, Presence::Optional);
  item->iconMission = SpriteNamed(icon);
  item->nameMission = ReadText(value, "name", path, reader);
  item->description = ReadText(value, "description", path, reader);
  int32_t require = 0;
  reader.Int32(value, "require", path, require, Presence::Required);
  if (require < 1) reader.Fail(FieldPath(path, "require"), "a target below 1");
  std::string kindName;
  reader.String(value, "kind", path, kindName, Presence::Required);
  const auto kind = ParseMissionKind(kindName);
  if (!kind) {
    if (!kindName.empty()) reader.Fail(FieldPath(path, "kind"), "\"" + kindName + "\" is no mission kind");
    // MakeMission needs a kind, so reading ends here and the booster and description checks are
    // not reached for this mission.
    return nullptr;
  }
  // MakeMission takes a booster for every kind, so the other kinds pass this starting value. It
  // also stands in when a booster name is invalid, in which case an error has been recorded.
  BoosterType booster = BoosterType::SORT_LINE;
  if (*kind == MissionKind::UseBooster) {
    if (const auto type = ReadBooster(value, path, reader)) booster = *type;
  } else if (value.contains("booster")) {
    reader.Fail(FieldPath(path, "booster"), "only a booster-use mission names a booster");
  }
  // The row formats the description with the target; a text that does not
  // format would show nothing.
  try {
    (void)StringUtils::FormartString(item->description.text, {int64_t{require}});
  } catch (const FormatError& error) {
    // Only the plain text is tried, with the mission's own target as the argument. Catching the
    // exception turns it into an ordinary data error, and the remaining missions are still read.
    reader.Fail(FieldPath(FieldPath(path, "description"), "text"), std::string("does not format: ") + error.what());
  }
  item->mission = MakeMission(*kind, require, booster);
  return item;
}

}  // namespace

// Missions that come back null are left out, so the board can be shorter than the array in the
// file. The two reward lists are read even when missions had errors.
MissionBoardData ReadMissions(const json& document, JsonFieldReader& reader) {
  MissionBoardData board;
  if (!reader.ExpectObject(document, "", {"missions", "reward1", "reward2"})) return board;
  std::set<std::string> ids;
  if (const json* missions = reader.Array(document, "missions", "", Presence::Required)) {
    for (size_t i = 0; i < missions->size(); ++i)
      if (auto item = ReadMission((*missions)[i], IndexPath("missions", i), reader, ids))
        board.missions.push_back(std::move(item));
  }
  board.reward1 = ReadLines(document, "reward1", reader);
  board.reward2 = ReadLines(document, "reward2", reader);
  return board;
}

std::vector<ItemIconWithQuantity> ReadFreeCoins(const json& document, JsonFieldReader& reader) {
  std::vector<ItemIconWithQuantity> rewards;
  if (!reader.ExpectObject(document, "", {"rewards"})) return rewards;
  const json* array = reader.Array(document, "rewards", "", Presence::Required);
  if (!array) return rewards;
  for (size_t i = 0; i < array->size(); ++i) {
    const std::string path = IndexPath("rewards", i);
    const json& value = (*array)[i];
    // An entry that fails the check is skipped before emplace_back, so it leaves no blank reward
    // behind.
    if (!reader.ExpectObject(value, path, {"icon", "text", "item"})) continue;
    // This reference is valid only until the next emplace_back may move the vector's storage; each
    // round takes a new one.
    ItemIconWithQuantity& entry = rewards.emplace_back();
    std::string icon;
    reader.String(value, "icon", path, icon, Presence::Optional);
    entry.icon = SpriteNamed(icon);
    reader.String(value, "text", path, entry.text, Presence::Optional);
    if (const json* item = reader.Member(value, "item", path, Presence::Required))
      entry.item = ReadLine(*item, FieldPath(path, "item"), reader);
  }
  return rewards;
}

namespace {

// Shared frame for both files: a document that cannot be read gives a default T, and
// ReadJsonDocument gets the same error list as the field reader.
template <typename T, typename Read>
T ReadFile(const std::filesystem::path& dataDir, const char* file, std::vector<DataError>& errors, Read read) {
  auto document = ReadJsonDocument(dataDir, file, errors);
  if (!document) return T{};
  JsonFieldReader reader(file, errors);
  return read(*document, reader);
}

}  // namespace

// Reads both files regardless of errors in the first, so the list covers them together.
ShellDataSet ReadShellData(const std::filesystem::path& dataDir, std::vector<DataError>& errors) {
  ShellDataSet data;
  data.missions = ReadFile<MissionBoardData>(dataDir, kMissionsFile, errors, ReadMissions);
  data.freeCoins = ReadFile<std::vector<ItemIconWithQuantity>>(dataDir, kFreeCoinsFile, errors, ReadFreeCoins);
  return data;
}

// Runs the same reading as LoadShellData but discards the data and publishes nothing, so a check
// and a load apply the same rules.
std::vector<DataError> CheckShellData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  (void)ReadShellData(dataDir, errors);
  return errors;
}

void LoadShellData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  ShellDataSet data = ReadShellData(dataDir, errors);
  auto missions = std::make_shared<MissionConfig>();
  auto freeCoins = std::make_shared<FreeCoinsConfig>();
  bool missionsRefused = false;
  bool freeCoinsRefused = false;
  // Goes through all errors even past the logging limit, because each one also marks its file as
  // refused. With 25 errors, 20 are logged and the last 5 still count. An error from a file other
  // than kMissionsFile falls to free coins, so a third data file would need its own case.
  for (size_t i = 0; i < errors.size(); ++i) {
    (errors[i].file == kMissionsFile ? missionsRefused : freeCoinsRefused) = true;
    if (i < kMaxLoggedErrors) plat::Log::Error(errors[i].ToString());
  }
  // One error refuses the whole file: valid missions beside a faulty one are dropped too, rather
  // than showing a partial board.
  if (missionsRefused) plat::Log::Error(std::string(kMissionsFile) + " refused: the mission board stays empty");
  else missions->board = std::move(data.missions);
  if (freeCoinsRefused) plat::Log::Error(std::string(kFreeCoinsFile) + " refused: free coins grant nothing");
  else freeCoins->rewards = std::move(data.freeCoins);
  // Both assets are registered even when refused, so a lookup finds a config with the default
  // contents instead of none.
  plat::AssetDatabase::Load(kMissionConfigAsset, missions);
  plat::AssetDatabase::Load(kFreeCoinsConfigAsset, freeCoins);
}

}  // namespace Qorv::Tazzle
