// The tray board in progress survives the process: a second run on the
// same data folder resumes the first one's board (whatever its seed) and
// reports no level start; a run killed outright leaves a board that reads,
// and a record whose level, coins and stars are those of one whole save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/storage/key_value_database.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using TrayRun = tazzle::testing::GameRun;
using tazzle::testing::KillRunAfter;

TrayRun RunTray(const std::filesystem::path& dataDir, const std::string& arguments) {
  return tazzle::testing::RunGame(dataDir, "--scene SampleScene --level 2 --frames 120 --dump-board " + arguments);
}

// Through the Menu's play button, as a player starts: by then analytics sends.
TrayRun PlayFromMenu(const std::filesystem::path& dataDir, const std::string& arguments) {
  return tazzle::testing::RunGame(dataDir, "--scene Menu --level 2 --frames 400 --dump-board --input " TAZZLE_SOURCE_DIR
                                           "/data/inputs/tray-menu-play.txt " + arguments);
}

TEST(TrayResume, ASecondRunResumesTheFirstRunsBoardWithoutALevelStart) {
  plat::TemporaryDataFolder folder;
  const TrayRun first = PlayFromMenu(folder.Path(), "--seed 1");
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  EXPECT_EQ(first.document["resumed"], false);
  EXPECT_EQ(tazzle::testing::AnalyticsEvents(folder.Path(), "level_track").size(), 1u);

  const TrayRun second = PlayFromMenu(folder.Path(), "--seed 2");
  ASSERT_FALSE(second.document.is_discarded()) << second.log;
  EXPECT_EQ(second.document["resumed"], true);
  EXPECT_EQ(second.document["cells"], first.document["cells"]);
  EXPECT_EQ(second.document["trays"], first.document["trays"]);
  EXPECT_EQ(second.document["savedBoard"]["level"], 2);
  EXPECT_EQ(tazzle::testing::AnalyticsEvents(folder.Path(), "level_track").size(), 1u) << second.log;
}

TEST(TrayResume, ARunKilledOutrightLeavesABoardTheNextRunResumes) {
  plat::TemporaryDataFolder folder;
  const std::filesystem::path store = folder.Path() / "SaveFile1.save.sqlite";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string dir = folder.Path().string();
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    ::execl(TAZZLE_EXECUTABLE, TAZZLE_EXECUTABLE, "--headless", "--data-dir", dir.c_str(), "--scene", "SampleScene",
            "--level", "2", "--frames", "100000000", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Killed once its first deal is stored (the file alone may hold only the
  // record, on a loaded machine).
  const auto dealStored = [&store] {
    return std::filesystem::exists(store) && plat::KeyValueDatabase(store).Contains("Table");
  };
  for (int i = 0; i < 600 && !dealStored(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(std::filesystem::exists(store));

  const TrayRun next = RunTray(folder.Path(), "--seed 3");
  ASSERT_FALSE(next.document.is_discarded()) << next.log;
  EXPECT_EQ(next.document["resumed"], true) << next.log;
  EXPECT_EQ(next.log.find("discarded"), std::string::npos) << next.log;
}

}  // namespace

namespace {

// Killed at random moments of its start and play, each run leaves every key
// at its last committed value: the next run reads a whole record and either
// resumes the board or starts the level fresh.
TEST(TrayResume, KillsAtRandomMomentsNeverLeaveAHalfWrittenStore) {
  plat::TemporaryDataFolder folder;
  unsigned seed = 7;
  for (int round = 0; round < 4; ++round) {
    seed = seed * 1103515245U + 12345U;
    ASSERT_TRUE(KillRunAfter(folder.Path(), {"--scene", "SampleScene", "--level", "2", "--frames", "100000000"},
                             static_cast<int>(300 + (seed >> 8) % 900)))
        << round;

    const TrayRun next = RunTray(folder.Path(), "--seed 3 --dump-save");
    ASSERT_FALSE(next.document.is_discarded()) << next.log;
    EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << round << ": " << next.log;
    EXPECT_EQ(next.document["save"]["Main"]["currentLevel"], 2) << round;
  }
}

}  // namespace

namespace {

// The level-1 win played again and again, each run killed at a random
// moment of its play: the next start (at the stored level) restores a whole
// board of that level or deals it fresh, and once "Main" holds level 2 the
// level never goes back, even when the kill fell between the win's store of
// the record and its store of the emptied board.
TEST(TrayResume, KillsDuringAWonLevelNeverTakeTheLevelBack) {
  const auto play = [](const std::string& dir) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::freopen("/dev/null", "w", stdout);
      ::freopen("/dev/null", "w", stderr);
      ::execl(TAZZLE_EXECUTABLE, TAZZLE_EXECUTABLE, "--headless", "--data-dir", dir.c_str(), "--scene", "SampleScene",
              "--level", "1", "--seed", "1", "--frames", "1500", "--input",
              TAZZLE_SOURCE_DIR "/data/inputs/tray-level1-win.txt", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  };
  // One whole run first: how long the play lasts on this machine.
  plat::TemporaryDataFolder whole;
  const auto started = std::chrono::steady_clock::now();
  const pid_t first = play(whole.Path().string());
  ASSERT_GT(first, 0);
  int status = 0;
  ::waitpid(first, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto runTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);

  unsigned seed = 11;
  for (int round = 0; round < 4; ++round) {
    plat::TemporaryDataFolder folder;
    const pid_t child = play(folder.Path().string());
    ASSERT_GT(child, 0);
    seed = seed * 1103515245U + 12345U;
    // Late in the run, where the last clears, the win and its stores lie.
    const auto at = runTime * (50 + static_cast<int>((seed >> 8) % 50)) / 100;
    std::this_thread::sleep_for(at);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);

    const TrayRun next = tazzle::testing::RunGame(folder.Path(), "--scene SampleScene --frames 2 --dump-board --dump-save");
    ASSERT_FALSE(next.document.is_discarded()) << next.log;
    EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << round << ": " << next.log;
    const int stored = next.document["save"]["Main"]["currentLevel"];
    EXPECT_EQ(next.document["level"], stored) << round << ": the stored level is played";
    EXPECT_GE(stored, 1);
    EXPECT_LE(stored, 2);
    if (next.document["resumed"] == true) {
      EXPECT_EQ(next.document["savedBoard"]["level"], stored) << round;
    }
  }
}

}  // namespace

namespace {

// A win's claim moves the record on by one level, its coins and its stars in
// one store of "Main". A child claiming wins as fast as it can is killed at
// random moments: each next start reads a whole record, and its level, coins
// and stars are those of one claim, never a mix of two, never going back.
TEST(TrayResume, KillsWhileClaimingWinsLeaveTheRecordOfOneWholeClaim) {
  constexpr int kCoinsPerWin = 5, kStarsPerWin = 3;
  plat::TemporaryDataFolder folder;
  // Only children open the store: the parent holds no connection across a fork.
  const auto inChild = [](bool loop) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    Qorv::Loftra::PlayerData defaults;
    defaults.currentLevel = 1;
    defaults.heartCount = 5;
    Qorv::Loftra::PlayerData record = Qorv::Tazzle::LoadPlayerRecord(defaults);
    if (!loop) ::_exit(Qorv::Tazzle::SavePlayerRecord(record) ? 0 : 1);
    for (;;) {
      ++record.currentLevel;
      record.money += kCoinsPerWin;
      record.countStar += kStarsPerWin;
      Qorv::Tazzle::SavePlayerRecord(record);
    }
  };
  int status = 0;
  const pid_t seeding = inChild(false);
  ASSERT_GT(seeding, 0);
  ::waitpid(seeding, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  unsigned seed = 23;
  int lastLevel = 1;
  for (int round = 0; round < 6; ++round) {
    const pid_t child = inChild(true);
    ASSERT_GT(child, 0);
    seed = seed * 1103515245U + 12345U;
    std::this_thread::sleep_for(std::chrono::milliseconds(40 + (seed >> 8) % 260));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << round;

    const TrayRun next = tazzle::testing::RunGame(folder.Path(), "--scene Menu --frames 2 --dump-save");
    ASSERT_FALSE(next.document.is_discarded()) << next.log;
    EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << round << ": " << next.log;
    const nlohmann::json& main = next.document["save"]["Main"];
    const int level = main["currentLevel"];
    EXPECT_GE(level, lastLevel) << round << ": a committed claim is never lost";
    EXPECT_EQ(main["money"], kCoinsPerWin * (level - 1)) << round;
    EXPECT_EQ(main["countStar"], kStarsPerWin * (level - 1)) << round;
    lastLevel = level;
  }
  EXPECT_GT(lastLevel, 1) << "the child claimed wins";
}

}  // namespace
