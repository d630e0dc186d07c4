// Launches of the remote configuration over an empty and a filled cache:
// which values are in force, what is cached and what the log says.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/remote/manager.h"
#include "services/remote/remote_config_control.h"
#include "services/support/service_world.h"

namespace Qorv::Services {
namespace {

using testing::ServiceWorld;
using testing::SimSettings;
using testing::TestSettings;

// Launches the services in a simulated world with chosen settings, runs them for some seconds, and
// then compares the values in force with the cached preferences, levelconfig.json and the captured
// log. The fixture's folder outlives the launches of one test, so what one launch caches is what
// the next one starts from. The control and the manager are reached through their instance
// pointers without a check, so they may be used only while a launch is alive. The last two tests
// build their world directly, because they need it without the usual set of services.
struct Launch {
  explicit Launch(SimSettings sims, double seconds = 0.1) : w(sims) {
    w.AddServices();
    w.Run(seconds);
  }
  RemoteConfigControl& control() { return *RemoteConfigControl::instance(); }
  Manager& manager() { return *Manager::instance(); }
  // Declared before the world, so it is built first and destroyed last and can hold what the world
  // logs while starting and ending.
  plat::LogCapture log;
  ServiceWorld w;
};

class RemoteLaunch : public ::testing::Test {
 protected:
  // These values differ from the built-in ones and from the defaults, so a check can tell where a
  // value came from: start_level_ads_inter is 9 here, 100 built in and 4 when the cache is empty.
  void FillCache() {
    plat::Preferences::SetInt("start_level_ads_inter", 9);
    plat::Preferences::SetInt("time_load_startapp", 3);
    plat::Preferences::SetFloat("exp_math_y", 2.5f);
    plat::DataFile::Write("levelconfig.json", R"([{"level":2,"newLayout":1}])");
  }
  // Writes to the same server.json on each call, so a second call in one test replaces the first
  // text.
  std::string Server(const std::string& json) {
    const auto path = folder_.Path() / "server.json";
    std::ofstream(path) << json;
    return path.string();
  }

  plat::TemporaryDataFolder folder_;
};

// With the dependencies unavailable nothing is fetched and a filled cache is not applied either:
// 100 and 7 stay in force, not the cached 9 and 3.
TEST_F(RemoteLaunch, AFailedCheckKeepsTheBuiltInValues) {
  // The empty pass has to come first, because FillCache writes to the folder both passes share.
  for (const bool filled : {false, true}) {
    if (filled) FillCache();
    Launch run({{"analytics.dependencies", "unavailable"}}, 3);
    EXPECT_EQ(run.control().start_level_ads_inter, 100) << filled;
    EXPECT_EQ(run.control().time_load_startapp, 7);
    EXPECT_FALSE(run.manager().analyticsIsReady);
    EXPECT_FALSE(run.control().isRemoteConfigInitialized);
    EXPECT_TRUE(run.log.Contains("could not resolve all analytics dependencies: unavailable"));
    EXPECT_EQ(run.w.sdk().remoteConfigSimulator().fetchCount(), 0);
  }
}

// Here the dependencies resolve, so the cache is applied even though the fetch brings nothing.
// Without a cache the defaults 4 and 6 hold, which are not the built-in 100 and 7 of a failed
// check.
TEST_F(RemoteLaunch, AFetchThatDoesNotSucceedLeavesTheCacheAlone) {
  struct Case {
    const char* fetch;
    // All of these must appear in the log. A pending fetch also logs the completion line, though
    // no data was applied.
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"error", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
      {"throttled", {"Fetch encountered an error.", "Fetch throttled until "}},
      {"pending", {"Fetch completed successfully!", "Latest Fetch call still pending."}},
      {"canceled", {"Fetch canceled."}},
  };
  for (const bool filled : {false, true}) {
    if (filled) FillCache();
    for (const Case& c : cases) {
      Launch run({{"remote.fetch", c.fetch}}, 2);
      const RemoteConfigControl& control = run.control();
      EXPECT_EQ(control.start_level_ads_inter, filled ? 9 : 4) << c.fetch;
      EXPECT_EQ(control.time_load_startapp, filled ? 3 : 6) << c.fetch;
      EXPECT_FLOAT_EQ(control.exp_math_y, filled ? 2.5f : 1.3f) << c.fetch;
      EXPECT_EQ(control.level_config, filled ? R"([{"level":2,"newLayout":1}])" : "{}") << c.fetch;
      EXPECT_TRUE(run.manager().analyticsIsReady);
      EXPECT_FALSE(control.isDataFetched);
      for (const char* line : c.lines) EXPECT_TRUE(run.log.Contains(line)) << c.fetch << ": " << line;
      // Defaults in force are not written back, so an empty cache is still empty for the next
      // case.
      EXPECT_EQ(plat::Preferences::HasKey("start_level_ads_inter"), filled);
      EXPECT_EQ(plat::DataFile::Exists("levelconfig.json"), filled);
    }
  }
}

TEST_F(RemoteLaunch, ASuccessfulFetchAppliesAndCachesTheServerValues) {
  const std::string server = Server(R"({"start_level_ads_inter": 12, "time_load_startapp": 8.9,
      "exp_math_y": 0.75, "rate_start_level": 6, "ID_Admob_Bidding": "a|b",
      "level_config": [{"level": 3, "newLayout": 1}]})");
  Launch run({{"remote.values", server.c_str()}}, 0.5);
  const RemoteConfigControl& control = run.control();
  EXPECT_TRUE(control.isDataFetched);
  EXPECT_TRUE(run.manager().loadRemoveConfigSuccess);
  EXPECT_EQ(control.start_level_ads_inter, 12);
  EXPECT_EQ(control.time_load_startapp, 8) << "truncated";
  EXPECT_FLOAT_EQ(control.exp_math_y, 0.75f);
  EXPECT_EQ(control.rateStartLevel, 6);
  EXPECT_EQ(control.ads_interval, 20) << "a key the server lacks reads its cached default";
  EXPECT_EQ(control.IdsBiddingUnits, (std::vector<std::string>{"a", "b"}));

  EXPECT_EQ(plat::Preferences::GetInt("start_level_ads_inter", -1), 12);
  EXPECT_EQ(plat::Preferences::GetInt("time_load_startapp", -1), 8);
  EXPECT_FLOAT_EQ(plat::Preferences::GetFloat("exp_math_y", -1), 0.75f);
  EXPECT_EQ(plat::Preferences::GetString("ID_Admob_Bidding"), "a|b");
  // The value was applied, as the 6 above shows, but it gets no key in the preferences.
  EXPECT_FALSE(plat::Preferences::HasKey("rate_start_level"));
  EXPECT_FALSE(plat::Preferences::HasKey("rate_each_Level"));
  // The array is written out again without the spaces of the server text.
  EXPECT_EQ(plat::DataFile::Read("levelconfig.json"), R"([{"level":3,"newLayout":1}])");
  EXPECT_TRUE(run.log.Contains("Remote data loaded and ready (last fetch time "));
  // The log gives the number of pieces, two for "a|b", and not the ids themselves.
  EXPECT_TRUE(run.log.Contains("ID_Admob_Bidding:2"));
}

// Three causes share one outcome: each logs its own line, then the fetch fails in the same way and
// no level file is written.
TEST_F(RemoteLaunch, NoInternetOrNoServerFileEndsTheFetchInError) {
  // The text stops after the colon, so the file exists but does not parse.
  const std::string broken = Server("{\"ads_interval\": ");
  struct Case {
    SimSettings sims;
    const char* line;
  };
  const Case cases[] = {
      {{{"device.internet", "none"}}, "no internet"},
      {{{"remote.values", "/nonexistent/server.json"}}, "/nonexistent/server.json not found"},
      {{{"remote.values", broken.c_str()}}, "server.json is not a JSON object"},
  };
  for (const Case& c : cases) {
    Launch run(c.sims, 0.5);
    EXPECT_TRUE(run.log.Contains(c.line)) << c.line;
    EXPECT_TRUE(run.log.Contains("Fetch failed for unknown reason"));
    EXPECT_FALSE(run.control().isDataFetched);
    EXPECT_FALSE(plat::DataFile::Exists("levelconfig.json"));
  }
}

TEST_F(RemoteLaunch, NoLevelConfigAnywhereWritesAnEmptyObject) {
  // The path is a temporary string that lives until the constructor returns, and by then the
  // launch has run its half second.
  Launch run({{"remote.values", Server(R"({"ads_interval": 30})").c_str()}}, 0.5);
  EXPECT_EQ(run.control().ads_interval, 30);
  // A successful fetch writes the file even when the server has no level_config, whereas a failed
  // fetch leaves it missing.
  EXPECT_EQ(plat::DataFile::Read("levelconfig.json"), "{}");
}

// Both ready flags follow the sending of the request, not its result: they are set after 0.1 s,
// while the data needs the full second of delay.
TEST_F(RemoteLaunch, ManagerIsReadyRightAfterTheRequest) {
  Launch run({{"remote.fetch_delay", "1"}}, 0.1);
  EXPECT_TRUE(run.manager().analyticsIsReady);
  EXPECT_TRUE(run.control().isRemoteConfigInitialized);
  EXPECT_FALSE(run.control().isDataFetched);
  run.w.Run(1);
  EXPECT_TRUE(run.control().isDataFetched);
}

// Numbers that can be brought into range are converted: 1e12 is clamped to INT32_MAX, -5e20 to
// INT32_MIN, 2.9 is cut to 2 and " 7 " reads as 7. Text, an infinity and 1e300, which no float can
// hold, leave the earlier value in place and log a warning.
TEST_F(RemoteLaunch, NumbersThatDoNotReadKeepTheValueInForce) {
  const std::string server = Server(R"({"ads_interval": "soon", "time_showPopup": 1e12,
      "start_level_ads_inter": -5e20, "fullads_enable": 2.9, "exp_math_x": 1e300, "level_no_ads": " 7 ",
      "reward_ads_break": "inf"})");
  Launch run({{"remote.values", server.c_str()}}, 0.5);
  const RemoteConfigControl& control = run.control();
  EXPECT_EQ(control.ads_interval, 20);
  EXPECT_EQ(control.time_showPopup, INT32_MAX);
  EXPECT_EQ(control.start_level_ads_inter, INT32_MIN);
  EXPECT_EQ(control.fullads_enable, 2);
  EXPECT_FLOAT_EQ(control.exp_math_x, 0.02f);
  EXPECT_EQ(control.level_no_ads, 7);
  EXPECT_EQ(control.reward_ads_break, 200);
  EXPECT_TRUE(run.log.Contains("\"ads_interval\" does not read as a number"));
  EXPECT_TRUE(run.log.Contains("\"exp_math_x\" is out of the range of a fraction"));
  EXPECT_TRUE(run.log.Contains("\"reward_ads_break\" is not finite"));
}

TEST_F(RemoteLaunch, ADelayedActivationShowsTheNewValuesOneRunLater) {
  const std::string server = Server(R"({"ads_interval": 45})");
  {
    // This run lasts long enough for the activation at 0.5 s to land, but the values were read
    // before it, so 20 is both applied and cached. The scope ends the launch before the next one
    // starts, and that one finds 45 already active.
    Launch run({{"remote.values", server.c_str()}, {"remote.activate_delay", "0.5"}}, 1);
    EXPECT_EQ(run.control().ads_interval, 20) << "read before the activation landed";
    EXPECT_EQ(plat::Preferences::GetInt("ads_interval", -1), 20);
  }
  Launch next({{"remote.values", server.c_str()}, {"remote.activate_delay", "0.5"}}, 1);
  EXPECT_EQ(next.control().ads_interval, 45);
}

TEST_F(RemoteLaunch, BiddingPiecesLoseTheirSpacesAndKeepEmptyOnes) {
  // The unavailable dependencies keep a fetch from running, so nothing but the test sets the
  // bidding string.
  Launch run({{"analytics.dependencies", "unavailable"}});
  RemoteConfigControl& control = run.control();
  control.ID_Admob_Bidding = " abc | de ||f ";
  control.ParseBiddingUnits();
  EXPECT_EQ(control.IdsBiddingUnits, (std::vector<std::string>{"abc", "de", "", "f"}));
  // An empty string gives no pieces at all, not one empty piece, and the four from the earlier
  // parse are dropped.
  control.ID_Admob_Bidding = "";
  control.ParseBiddingUnits();
  EXPECT_TRUE(control.IdsBiddingUnits.empty());
}

// With no component alive, Current() falls back to the built-in values and takes the bidding ids
// from the SDK settings. It is called twice, yet the warning is logged once.
TEST(RemoteReaders, NoLiveComponentReadsTheBuiltInsWithOneWarning) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  plat::LogCapture log;
  EXPECT_EQ(RemoteConfigControl::Current().start_level_ads_inter, 100);
  EXPECT_EQ(RemoteConfigControl::Current().ID_Admob_Bidding, w.sdk().settings().ads.biddingUnits);
  EXPECT_EQ(log.Count("RemoteConfigControl: none is loaded"), 1u);
}

TEST(ServiceHolder, TheFirstManagerStaysAndSendsOnlyWhenReady) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  Manager* first = w.world.CreateGameObject("Manager")->AddComponent<Manager>();
  Manager* second = w.world.CreateGameObject("Manager 2")->AddComponent<Manager>();
  w.Frames(1);
  EXPECT_EQ(Manager::instance(), first);
  EXPECT_NE(w.world.Find("Manager 2"), nullptr) << "a later one is not destroyed";
  (void)second;
  // Sent before the manager is ready, this event is dropped and not queued: after the flag is set
  // and a second one is sent, the count is 1.
  first->LogEventAnalytics("InterstitialNotReady");
  EXPECT_TRUE(w.analytics().Events("InterstitialNotReady").empty());
  first->analyticsIsReady = true;
  first->LogEventAnalytics("InterstitialNotReady");
  EXPECT_EQ(w.analytics().Events("InterstitialNotReady").size(), 1u);

  // The play time is added to the stored total: 100 plus the five seconds run gives 105.
  plat::Preferences::SetInt("time_play", 100);
  w.Run(5);
  plat::LogCapture log;
  first->SaveTimePlay();
  EXPECT_EQ(plat::Preferences::GetInt("time_play"), 105);
  EXPECT_TRUE(log.Contains("TimePLay :105"));
}

}  // namespace
}  // namespace Qorv::Services
