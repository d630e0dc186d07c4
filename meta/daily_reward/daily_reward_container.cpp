/*
 * Reads the daily reward lines from JSON, checks them and installs them as an asset. ReadLine
 * handles one entry and ReadLines the list; the public functions put text, a check or a load
 * around them. Problems are collected in an error list instead of stopping the read, so lines
 * returned along with errors may be incomplete. The load then drops them all for the built-in
 * rewards.
 */
#include "meta/daily_reward/daily_reward_container.h"

#include <string>

#include "board/level_data/booster_type.h"
#include "board/level_data/json_field_reader.h"
#include "board/level_data/level_data_files.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

// Limits the single messages only; the closing message still gives the full number of errors.
constexpr size_t kMaxLoggedErrors = 50;

// Returns a line even after a failure, with the fields that were read, so callers must look at the
// errors before using it.
ItemWithQuantity ReadLine(const json& value, const std::string& path, JsonFieldReader& reader) {
  ItemWithQuantity line;
  if (!reader.ExpectObject(value, path, {"isEnergyHour", "isBooster", "booster", "quantity"})) return line;
  reader.Bool(value, "isEnergyHour", path, line.isEnergyHour, Presence::Optional);
  reader.Bool(value, "isBooster", path, line.isBooster, Presence::Optional);
  std::string booster;
  // isBooster has to be read first, since it decides whether the name is required. A name that is
  // present must be a known type even on a coin line.
  reader.String(value, "booster", path, booster, line.isBooster ? Presence::Required : Presence::Optional);
  if (!booster.empty()) {
    if (const auto type = ParseBoosterType(booster)) line.booster = static_cast<int32_t>(*type);
    else reader.Fail(FieldPath(path, "booster"), "\"" + booster + "\" is no booster type");
  }
  reader.Int32(value, "quantity", path, line.quantity, Presence::Required);
  if (line.quantity < 0) reader.Fail(FieldPath(path, "quantity"), "a reward cannot be negative");
  return line;
}

// An empty list is no error here; whether there are enough lines is left to the callers.
std::vector<ItemWithQuantity> ReadLines(const std::optional<json>& document, std::vector<DataError>& errors) {
  std::vector<ItemWithQuantity> lines;
  if (!document) return lines;
  JsonFieldReader reader(kDailyRewardFile, errors);
  if (!reader.ExpectObject(*document, "", {"listItemReward"})) return lines;
  const json* list = reader.Array(*document, "listItemReward", "", Presence::Required);
  if (!list) return lines;
  for (size_t i = 0; i < list->size(); ++i) lines.push_back(ReadLine((*list)[i], IndexPath("listItemReward", i), reader));
  return lines;
}

std::vector<ItemWithQuantity> ReadLines(const std::filesystem::path& dataDir, std::vector<DataError>& errors) {
  return ReadLines(ReadJsonDocument(dataDir, kDailyRewardFile, errors), errors);
}

std::string TooFewLines(size_t count) {
  return "holds " + std::to_string(count) + " lines; the box offers " + std::to_string(kDailyRewardDays) + " days";
}

}  // namespace

// The order is the order of days: coins on days 1, 3, 5 and 7 (50, 100, 200, 1000), boosters on
// days 2, 4 and 6.
std::vector<ItemWithQuantity> BuiltinDailyRewards() {
  auto booster = [](BoosterType type, int32_t quantity) {
    return ItemWithQuantity{.isBooster = true, .booster = static_cast<int32_t>(type), .quantity = quantity};
  };
  return {{.quantity = 50},  booster(BoosterType::CLEAR, 2),      {.quantity = 100}, booster(BoosterType::SORT_LINE, 2),
          {.quantity = 200}, booster(BoosterType::REFRES_BOX, 3), {.quantity = 1000}};
}

std::vector<ItemWithQuantity> ReadDailyRewardLines(std::string_view text, std::vector<DataError>& errors) {
  return ReadLines(ParseJsonDocument(text, kDailyRewardFile, errors), errors);
}

std::vector<DataError> CheckDailyRewardData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  const std::vector<ItemWithQuantity> lines = ReadLines(dataDir, errors);
  // The count is checked only when the read had no errors, because a failed read can itself leave
  // the list short. Too few lines is an error here but just a warning in LoadDailyRewardData.
  if (errors.empty() && lines.size() < kDailyRewardDays)
    errors.push_back({kDailyRewardFile, std::nullopt, "listItemReward", TooFewLines(lines.size())});
  return errors;
}

// The result is never null. One error refuses the whole list, while a short list without errors is
// kept: with 5 lines, days 6 and 7 are not offered.
std::shared_ptr<DailyRewardContainer> LoadDailyRewardData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  auto container = std::make_shared<DailyRewardContainer>();
  container->listItemReward = ReadLines(dataDir, errors);
  if (!errors.empty()) {
    for (size_t i = 0; i < errors.size() && i < kMaxLoggedErrors; ++i) plat::Log::Error(errors[i].ToString());
    plat::Log::Error("Daily reward data in " + dataDir.string() + " refused (" + std::to_string(errors.size()) +
                     " errors); the built-in rewards are offered");
    container->listItemReward = BuiltinDailyRewards();
  } else if (container->listItemReward.size() < kDailyRewardDays) {
    plat::Log::Warning(std::string(kDailyRewardFile) + " " + TooFewLines(container->listItemReward.size()) +
                       "; the days without a line are not offered");
  }
  // Registered last, once the lines are final, and in both cases: those from the file or the
  // built-in ones.
  plat::AssetDatabase::Load(kDailyRewardAsset, container);
  return container;
}

}  // namespace Qorv::Tazzle
