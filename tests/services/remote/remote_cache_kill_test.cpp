// A process killed while the remote configuration saves its cache leaves
// every cached key old or new and "levelconfig.json" whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "platform/json/json.h"
#include "platform/storage/data_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/support/service_world.h"

namespace Qorv::Services {
namespace {

// Each attempt forks a child that launches the services over and over against two alternating
// value files, kills it at a different moment, and then reads the cache it left from the parent.
// The parent launches no services itself, so what it finds in the preferences and in
// levelconfig.json was written by a child. Both processes work on the same folder, which is why
// the parent reopens its stores between attempts.
constexpr const char* kLayoutsA = R"([{"level":1,"newLayout":1}])";
constexpr const char* kLayoutsB = R"([{"level":2,"newLayout":0},{"level":3,"newLayout":1}])";

// Runs in the child and never returns, so the signal is what ends it. Even runs use a and odd runs
// use b, so each save replaces the other set of values.
[[noreturn]] void SaveForever(const std::string& a, const std::string& b) {
  for (int run = 0;; ++run) {
    testing::ServiceWorld w({{"remote.values", (run % 2 ? b : a).c_str()}});
    w.AddServices();
    w.Frames(3);
  }
}

TEST(RemoteCacheKill, AKilledSaveLeavesOldOrNewValues) {
  plat::TemporaryDataFolder folder;
  const std::string a = (folder.Path() / "a.json").string(), b = (folder.Path() / "b.json").string();
  std::ofstream(a) << R"({"ads_interval": 30, "start_level_ads_inter": 11, "level_config": )" << kLayoutsA << "}";
  std::ofstream(b) << R"({"ads_interval": 40, "start_level_ads_inter": 22, "level_config": )" << kLayoutsB << "}";
  for (int attempt = 0; attempt < 6; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(a, b);
    // The wait grows from 80 to 265 ms over the six attempts, so the kills land at different
    // points of the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(80 + 37 * attempt));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    // -1 stands for a key that was not written before the kill. The keys are checked one by one,
    // so 30 together with 22 passes.
    EXPECT_TRUE((std::set<int>{-1, 30, 40}).count(plat::Preferences::GetInt("ads_interval", -1)));
    EXPECT_TRUE((std::set<int>{-1, 11, 22}).count(plat::Preferences::GetInt("start_level_ads_inter", -1)));
    const std::optional<std::string> layouts = plat::DataFile::Read("levelconfig.json");
    if (layouts) {
      // Compared byte for byte, which is why the two constants are written without spaces, as the
      // cache stores them.
      EXPECT_TRUE(*layouts == kLayoutsA || *layouts == kLayoutsB) << *layouts;
      EXPECT_TRUE(plat::ParseJson(*layouts, "levelconfig.json").has_value());
    }
    plat::DataFolder::SetRoot(folder.Path());  // closes the stores before the next child writes
  }
}

}  // namespace
}  // namespace Qorv::Services
