/*
 * Builds the service settings in layers: compiled-in defaults first, then whatever a JSON file
 * validly supplies, then single KEY=VALUE overrides applied by the caller. Entries are checked one
 * by one, so a bad one is logged and leaves its default while its neighbours still load. Simulator
 * settings are different: they are stored as unchecked text and interpreted only when a Sim*
 * getter reads them, which is also when a malformed value is reported.
 */
#include "platform/sdk/sdk_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"

namespace plat::sdk {
namespace {

// Test values only: every id and token below has the shape of a real one and
// reaches no account.
constexpr std::string_view kTestSdkKey =
    "testonly_A1b2C3d4E5-f6G7h8I9j0A1b2C3d4E5-f6G7h8I9j0A1b2C3d4E5-f6G7h8I9j0A1b2C3d4E5-f6G";

// The digest of the shipped debug access code "tazzledebug01".
constexpr std::string_view kDefaultDebugAccessDigest =
    "fb3d5425df4cd89ea7672935d872b3fae37ee3a1805a08448cd2a63ef6e219b8";

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsLowerAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }
bool IsKeyChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

// Takes the key and a reason but not the value, so settings such as keys and tokens stay out of
// the log.
void LogBadEntry(std::string_view source, std::string_view key, std::string_view why) {
  Log::Warning("settings: " + std::string(source) + ": \"" + std::string(key) + "\" " + std::string(why) +
               "; the default is kept");
}

// Sets `out` from a string member of the shape `valid`, else logs the key.
void ReadText(const Json& section, std::string_view sectionName, std::string_view key, std::string_view source,
              bool (*valid)(std::string_view), std::string& out) {
  const auto it = section.find(key);
  // A missing key is normal and leaves the default without a log line.
  if (it == section.end()) return;
  const std::string path = std::string(sectionName) + "." + std::string(key);
  if (!it->is_string()) return LogBadEntry(source, path, "is not a text");
  const auto& text = it->get_ref<const std::string&>();
  // A null `valid` accepts any text, the empty one included.
  if (valid && !valid(text)) return LogBadEntry(source, path, "does not have the expected shape");
  out = text;
}

// Gives nullptr both for a missing section, silently, and for one of the wrong type, with a log
// line; callers skip the section either way. The result points into `root`, which must outlive it.
const Json* Section(const Json& root, std::string_view name, std::string_view source) {
  const auto it = root.find(name);
  if (it == root.end()) return nullptr;
  if (!it->is_object()) {
    LogBadEntry(source, name, "is not an object");
    return nullptr;
  }
  return &*it;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed: "3s" stops at the 's' and is refused, as is an empty text.
  // from_chars accepts "inf" and "nan", so finiteness is tested separately.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool IsSdkKey(std::string_view text) { return text.size() == 86 && std::all_of(text.begin(), text.end(), IsKeyChar); }
bool IsAdUnitId(std::string_view text) {
  return text.size() == 16 && std::all_of(text.begin(), text.end(), IsLowerHex);
}
bool IsEventToken(std::string_view text) {
  return text.size() == 6 && std::all_of(text.begin(), text.end(), IsLowerAlnum);
}

// Fields not assigned here keep their member initialisers, for example banner_enable at 1 and no
// simulator settings at all.
SdkSettings SdkSettings::Defaults() {
  SdkSettings s;
  s.ads.sdkKey = kTestSdkKey;
  s.ads.interstitialUnit = "0a1b2c3d4e5f6071";
  s.ads.rewardedUnit = "1b2c3d4e5f607182";
  s.ads.bannerUnit = "2c3d4e5f60718293";
  s.ads.biddingUnits = "3d4e5f6071829304|4e5f607182930415|5f60718293041526";
  s.attribution.appToken = "tst0ap";
  s.attribution.adEventToken = "tst1ad";
  s.attribution.purchaseEventToken = "tst2pe";
  s.attribution.purchaseRevenueToken = "tst3pr";
  s.attribution.environment = AttributionEnvironment::Sandbox;
  s.game.debugAccessCodeSha256 = kDefaultDebugAccessDigest;
  return s;
}

void SdkSettings::SetSimulator(std::string_view key, std::string_view value) {
  // The last value set for a key wins, which is what lets an override replace a value loaded from
  // the file.
  simulators_.insert_or_assign(std::string(key), std::string(value));
}

// True even when the stored value is malformed, because nothing is parsed here.
bool SdkSettings::HasSimulator(std::string_view key) const { return simulators_.find(key) != simulators_.end(); }

std::string SdkSettings::SimText(std::string_view key, std::string_view fallback) const {
  const auto it = simulators_.find(key);
  // The fallback stands in only for an absent key; a key stored with an empty value gives that
  // empty text.
  return it == simulators_.end() ? std::string(fallback) : it->second;
}

double SdkSettings::SimNumber(std::string_view key, double fallback) const {
  const auto it = simulators_.find(key);
  if (it == simulators_.end()) return fallback;
  const std::optional<double> value = ParseNumber(it->second);
  // ParseNumber accepts a minus sign, so "-1" parses and is turned away by the second test.
  if (!value || *value < 0) {
    LogBadEntry(source, "simulators." + std::string(key), "is not a non-negative number");
    return fallback;
  }
  return *value;
}

// Matching is exact, including case. With the choices none, carrier and wifi, "carrier" gives 1
// and "Carrier" is logged and gives `fallback`. The fallback is returned unchecked, so a caller
// that indexes a table with the result must pass a position inside that table.
size_t SdkSettings::SimChoice(std::string_view key, std::span<const std::string_view> choices,
                              size_t fallback) const {
  const auto it = simulators_.find(key);
  if (it == simulators_.end()) return fallback;
  const auto found = std::find(choices.begin(), choices.end(), it->second);
  if (found == choices.end()) {
    LogBadEntry(source, "simulators." + std::string(key), "names none of its choices");
    return fallback;
  }
  return static_cast<size_t>(found - choices.begin());
}

std::filesystem::path SdkSettings::SimPath(std::string_view key, std::string_view fallback) const {
  std::filesystem::path path(SimText(key, fallback));
  // The fallback is resolved in the same way as a stored value: "a/b.json" under base folder
  // "data" becomes "data/a/b.json", while an absolute path is left alone.
  return path.is_relative() && !baseFolder.empty() ? baseFolder / path : path;
}

SdkSettings LoadSdkSettings(const std::filesystem::path& file, const std::filesystem::path& baseFolder) {
  SdkSettings settings = SdkSettings::Defaults();
  // Set before the first return, so relative simulator paths resolve even when there is no file.
  settings.baseFolder = baseFolder;
  const std::string source = file.string();
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    Log::Warning("settings: " + source + " not found; the built-in settings are used");
    return settings;
  }
  // Assigned only once the file has been read; until then later log lines name the built-in
  // settings as their source.
  settings.source = source;
  const std::optional<Json> root = ParseJson(*text, source);
  if (!root || !root->is_object()) {
    // Reports only a document that parsed but has another type at its root, such as a list.
    if (root) LogBadEntry(source, "(root)", "is not an object");
    return settings;
  }
  if (const Json* ads = Section(*root, "ads", source)) {
    ReadText(*ads, "ads", "sdk_key", source, IsSdkKey, settings.ads.sdkKey);
    ReadText(*ads, "ads", "interstitial_unit", source, IsAdUnitId, settings.ads.interstitialUnit);
    ReadText(*ads, "ads", "rewarded_unit", source, IsAdUnitId, settings.ads.rewardedUnit);
    ReadText(*ads, "ads", "banner_unit", source, IsAdUnitId, settings.ads.bannerUnit);
    // The list of ids is taken as it stands, without checking the shape of each id.
    ReadText(*ads, "ads", "bidding_units", source, nullptr, settings.ads.biddingUnits);
  }
  if (const Json* attribution = Section(*root, "attribution", source)) {
    ReadText(*attribution, "attribution", "app_token", source, IsEventToken, settings.attribution.appToken);
    ReadText(*attribution, "attribution", "ad_event_token", source, IsEventToken, settings.attribution.adEventToken);
    ReadText(*attribution, "attribution", "purchase_event_token", source, IsEventToken,
             settings.attribution.purchaseEventToken);
    ReadText(*attribution, "attribution", "purchase_revenue_token", source, IsEventToken,
             settings.attribution.purchaseRevenueToken);
    if (const auto it = attribution->find("environment"); it != attribution->end()) {
      // Compared as JSON values, so an entry that is not a text equals neither name and falls
      // through to the log line.
      if (*it == "production") settings.attribution.environment = AttributionEnvironment::Production;
      else if (*it == "sandbox") settings.attribution.environment = AttributionEnvironment::Sandbox;
      else LogBadEntry(source, "attribution.environment", "is neither \"production\" nor \"sandbox\"");
    }
  }
  if (const Json* remote = Section(*root, "remote_config", source)) {
    if (const auto it = remote->find("banner_enable"); it != remote->end()) {
      // The range is tested before the conversion, which would otherwise narrow silently:
      // 2147483648 is logged and the default stays. A number written as 1.0 is not an integer to
      // the parser and is refused too.
      if (it->is_number_integer() && *it >= INT32_MIN && *it <= INT32_MAX)
        settings.remoteConfig.banner_enable = it->get<int32_t>();
      else LogBadEntry(source, "remote_config.banner_enable", "is not a whole number");
    }
    ReadText(*remote, "remote_config", "level_config", source, nullptr, settings.remoteConfig.level_config);
  }
  if (const Json* game = Section(*root, "game", source)) {
    ReadText(*game, "game", "siteAddress", source, nullptr, settings.game.siteAddress);
    ReadText(*game, "game", "timeServiceHost", source, nullptr, settings.game.timeServiceHost);
    // Its shape is checked where codes are compared: a digest of the wrong
    // shape refuses every code rather than falling back to the shipped one.
    ReadText(*game, "game", "debugAccessCodeSha256", source, nullptr, settings.game.debugAccessCodeSha256);
  }
  if (const auto it = root->find("inside_editor"); it != root->end()) {
    if (it->is_boolean()) settings.insideEditor = it->get<bool>();
    else LogBadEntry(source, "inside_editor", "is not true or false");
  }
  if (const Json* simulators = Section(*root, "simulators", source)) {
    for (const auto& [key, value] : simulators->items()) {
      // Keys are not compared with a known list, so a misspelt one is stored without a warning and
      // has no effect on the setting that was meant.
      if (value.is_string()) settings.SetSimulator(key, value.get_ref<const std::string&>());
      else if (value.is_number()) settings.SetSimulator(key, DumpJson(value));
      else LogBadEntry(source, "simulators." + key, "is neither a text nor a number");
    }
  }
  return settings;
}

bool ApplySimulatorOverride(SdkSettings& settings, std::string_view keyValue) {
  // Only the first '=' separates, so "http.answer=a=b" sets http.answer to "a=b". "http.answer="
  // is accepted as well and stores an empty value.
  const size_t eq = keyValue.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    Log::Error("settings: --sim expects KEY=VALUE");
    return false;
  }
  settings.SetSimulator(keyValue.substr(0, eq), keyValue.substr(eq + 1));
  return true;
}

}  // namespace plat::sdk
