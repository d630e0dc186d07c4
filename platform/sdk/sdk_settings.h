#pragma once
// The program's service settings: ad-mediation ids, attribution tokens, the
// remote configuration's scene values, the game's own settings, the
// authoring-editor switch and the
// simulators' settings. They come from one JSON file (data/settings.json by
// default); the compiled-in defaults are the shipped test values, so a missing
// file runs the same. A malformed file or entry logs one line naming the file
// and the key, never the value, and keeps the default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace plat::sdk {

enum class AttributionEnvironment { Production, Sandbox };

struct AdSettings {
  std::string sdkKey;            // 86 characters of letters, digits, '_' and '-'
  std::string interstitialUnit;  // 16 lower-case hexadecimal digits each
  std::string rewardedUnit;
  std::string bannerUnit;
  std::string biddingUnits;  // the built-in bidding list: ids joined by '|'
};

struct AttributionSettings {
  std::string appToken;  // 6 characters of lower-case letters and digits each
  std::string adEventToken;
  std::string purchaseEventToken;
  std::string purchaseRevenueToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
};

// The game's own settings: the maker's site (the privacy and terms pages),
// the network time service's host (empty: no request is made) and the
// SHA-256 digest of the debug access code (64 hex digits; the code itself is
// never stored).
struct GameSettings {
  std::string siteAddress;
  std::string timeServiceHost;
  std::string debugAccessCodeSha256;
};

// What the bootstrap scene sets on the remote configuration component.
struct RemoteSceneValues {
  int32_t banner_enable = 1;
  std::string level_config;
};

class SdkSettings {
 public:
  // The compiled-in test values.
  static SdkSettings Defaults();

  AdSettings ads;
  AttributionSettings attribution;
  RemoteSceneValues remoteConfig;
  GameSettings game;
  bool insideEditor = false;
  // The program draws a window: the test ad waits for the player's close and
  // the consent form for the player's answer unless their settings say otherwise.
  bool windowed = false;  // there is no editor here; tests reach both branches with it
  // Where the settings came from, for log lines; relative simulator paths
  // resolve against `baseFolder`.
  std::string source = "built-in settings";
  std::filesystem::path baseFolder;

  // Simulator settings ("analytics.dependencies" -> "available"), as text.
  void SetSimulator(std::string_view key, std::string_view value);
  bool HasSimulator(std::string_view key) const;
  // The setting as text, or `fallback` when unset.
  std::string SimText(std::string_view key, std::string_view fallback) const;
  // A non-negative, finite number of seconds (or any count); a malformed
  // value logs its key and gives `fallback`.
  double SimNumber(std::string_view key, double fallback) const;
  // The position of the setting among `choices`; a value that names none logs
  // its key and gives `fallback`.
  size_t SimChoice(std::string_view key, std::span<const std::string_view> choices, size_t fallback) const;
  size_t SimChoice(std::string_view key, std::initializer_list<std::string_view> choices, size_t fallback) const {
    return SimChoice(key, std::span<const std::string_view>(choices.begin(), choices.size()), fallback);
  }
  // A path setting, resolved against baseFolder when relative.
  std::filesystem::path SimPath(std::string_view key, std::string_view fallback) const;
  const std::map<std::string, std::string, std::less<>>& simulators() const { return simulators_; }

 private:
  std::map<std::string, std::string, std::less<>> simulators_;
};

// Reads a settings file over the defaults. A missing file logs one line and
// gives the defaults; relative simulator paths resolve against `baseFolder`.
SdkSettings LoadSdkSettings(const std::filesystem::path& file, const std::filesystem::path& baseFolder);

// Applies one "KEY=VALUE" override of a simulator setting; false, with one
// log line, when it has no '=' or no key.
bool ApplySimulatorOverride(SdkSettings& settings, std::string_view keyValue);

// The shapes of the ids and tokens (the settings file is checked against them).
bool IsSdkKey(std::string_view text);
bool IsAdUnitId(std::string_view text);
bool IsEventToken(std::string_view text);

}  // namespace plat::sdk
