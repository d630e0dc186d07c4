// The settings file over the compiled-in defaults: malformed files and
// entries log the file and the key, never the value, and keep the default.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat::sdk {
namespace {

class Settings : public ::testing::Test {
 protected:
  // Replaces the same settings file on each call and loads it at once; the stream has closed by
  // then. The folder is passed as the base for relative paths in the file.
  SdkSettings Load(const std::string& text) {
    std::ofstream(file_) << text;
    return LoadSdkSettings(file_, folder_.Path());
  }
  TemporaryDataFolder folder_;
  // Built from folder_, which must therefore stay declared above it.
  std::filesystem::path file_ = folder_.Path() / "settings.json";
  // Captures for the whole test, so the lines of several Load calls add up and a count has to be
  // taken before the next call.
  LogCapture log_;
};

TEST_F(Settings, TheShippedFileHoldsTheCompiledInValues) {
  // The shipped file and the compiled-in defaults hold the same values twice, so a change to one
  // of those compared here needs the same change in the other. The empty log at the end shows that
  // no shipped entry was refused.
  const SdkSettings shipped = LoadSdkSettings(TAZZLE_SOURCE_DIR "/data/settings.json", TAZZLE_SOURCE_DIR);
  const SdkSettings defaults = SdkSettings::Defaults();
  EXPECT_EQ(shipped.ads.sdkKey, defaults.ads.sdkKey);
  EXPECT_EQ(shipped.ads.biddingUnits, defaults.ads.biddingUnits);
  EXPECT_EQ(shipped.attribution.purchaseRevenueToken, defaults.attribution.purchaseRevenueToken);
  EXPECT_EQ(shipped.game.debugAccessCodeSha256, defaults.game.debugAccessCodeSha256);
  EXPECT_EQ(shipped.game.siteAddress, "");
  EXPECT_EQ(shipped.game.timeServiceHost, "");
  EXPECT_TRUE(IsSdkKey(defaults.ads.sdkKey));
  EXPECT_TRUE(IsAdUnitId(defaults.ads.rewardedUnit));
  EXPECT_TRUE(IsEventToken(defaults.attribution.appToken));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(Settings, MissingOrMalformedFilesGiveTheDefaults) {
  EXPECT_EQ(LoadSdkSettings(folder_.Path() / "none.json", "").ads.sdkKey, SdkSettings::Defaults().ads.sdkKey);
  EXPECT_TRUE(log_.Contains("none.json not found"));
  // Broken JSON, a root that is an array, an empty file and a section that is a number each fall
  // back to the defaults instead of failing the load.
  for (const char* text : {"{", "[1,2]", "", "{\"ads\": 5}"})
    EXPECT_EQ(Load(text).ads.rewardedUnit, SdkSettings::Defaults().ads.rewardedUnit) << text;
}

TEST_F(Settings, ABadEntryNamesItsKeyButNotItsValue) {
  // Good and bad entries are mixed to show that each is judged alone: banner_unit and environment
  // are taken although their neighbours are refused. 1e40 is a valid JSON number but far outside
  // the range of an integer, so banner_enable keeps its 1.
  const SdkSettings s = Load(R"({"ads": {"rewarded_unit": "SECRET-NOT-HEX", "banner_unit": "00112233445566ff"},
      "attribution": {"app_token": 12, "environment": "production"},
      "remote_config": {"banner_enable": 1e40}, "inside_editor": "yes",
      "simulators": {"remote.fetch_delay": "soon", "analytics.dependencies": "gone", "remote.values": "x.json"}})");
  EXPECT_EQ(s.ads.rewardedUnit, SdkSettings::Defaults().ads.rewardedUnit);
  EXPECT_EQ(s.ads.bannerUnit, "00112233445566ff");
  EXPECT_EQ(s.attribution.appToken, SdkSettings::Defaults().attribution.appToken);
  EXPECT_EQ(s.attribution.environment, AttributionEnvironment::Production);
  EXPECT_EQ(s.remoteConfig.banner_enable, 1);
  EXPECT_FALSE(s.insideEditor);
  EXPECT_DOUBLE_EQ(s.SimNumber("remote.fetch_delay", 1.0), 1.0);
  // SimChoice returns an index into the list given by the caller. "gone" is not in that list, so
  // the result is the fallback index 0.
  EXPECT_EQ(s.SimChoice("analytics.dependencies", {"available", "missing"}, 0), 0u);
  // A relative path is resolved against the base folder given to the load, not against the working
  // directory.
  EXPECT_EQ(s.SimPath("remote.values", ""), folder_.Path() / "x.json");
  for (const char* key : {"ads.rewarded_unit", "attribution.app_token", "remote_config.banner_enable", "inside_editor",
                          "simulators.remote.fetch_delay", "simulators.analytics.dependencies"})
    EXPECT_EQ(log_.Count(key), 1u) << key;
  // A log line has to name the file so that the bad entry can be found, but must not repeat the
  // value, which may be a key.
  for (const LogLine& line : log_.Lines()) {
    EXPECT_NE(line.text.find(file_.string()), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
  }
}

TEST_F(Settings, TheGameSectionKeepsItsDefaultsForMissingOrWrongTypedValues) {
  const SdkSettings s = Load(R"({"game": {"siteAddress": "https://example.org", "timeServiceHost": 7,
      "debugAccessCodeSha256": ["SECRET"]}})");
  EXPECT_EQ(s.game.siteAddress, "https://example.org");
  EXPECT_EQ(s.game.timeServiceHost, "");
  EXPECT_EQ(s.game.debugAccessCodeSha256, SdkSettings::Defaults().game.debugAccessCodeSha256);
  EXPECT_EQ(log_.Count("game.timeServiceHost"), 1u);
  EXPECT_EQ(log_.Count("game.debugAccessCodeSha256"), 1u);
  for (const LogLine& line : log_.Lines()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
  EXPECT_EQ(Load(R"({"game": {"debugAccessCodeSha256": "abc"}})").game.debugAccessCodeSha256, "abc")
      << "a digest of the wrong shape is kept, so that it refuses every code";
}

TEST_F(Settings, SimulatorOverrides) {
  SdkSettings s = SdkSettings::Defaults();
  EXPECT_TRUE(ApplySimulatorOverride(s, "analytics.dependencies=unavailable"));
  // The text is split at its first equals sign, so the name is remote.values and the value
  // a=b.json keeps its own sign.
  EXPECT_TRUE(ApplySimulatorOverride(s, "remote.values=a=b.json"));
  EXPECT_EQ(s.SimText("analytics.dependencies", ""), "unavailable");
  EXPECT_EQ(s.SimText("remote.values", ""), "a=b.json");
  // Without an equals sign, or with nothing before it, there is no name to set and the override is
  // refused.
  EXPECT_FALSE(ApplySimulatorOverride(s, "novalue"));
  EXPECT_FALSE(ApplySimulatorOverride(s, "=x"));
}

}  // namespace
}  // namespace plat::sdk
