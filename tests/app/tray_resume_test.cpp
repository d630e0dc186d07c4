// The tray board in progress survives the process: a second run on the
// same data folder resumes the first one's board (whatever its seed) and
// reports no level start; a run killed outright leaves a board that reads.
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

#include "platform/storage/temporary_data_folder.h"

namespace {

struct TrayRun {
  nlohmann::json document;
  std::string log;
};

TrayRun RunTray(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path logFile = dataDir / "tray.log";
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --scene SampleScene --level 2 --frames 120 --dump-board " + arguments + " 2>'" +
                              logFile.string() + "'";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  std::ifstream log(logFile);
  std::stringstream text;
  text << log.rdbuf();
  return {nlohmann::json::parse(out, nullptr, false), text.str()};
}

TEST(TrayResume, ASecondRunResumesTheFirstRunsBoardWithoutALevelStart) {
  plat::TemporaryDataFolder folder;
  const TrayRun first = RunTray(folder.Path(), "--seed 1");
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  EXPECT_EQ(first.document["resumed"], false);
  EXPECT_NE(first.log.find("level_track"), std::string::npos);

  const TrayRun second = RunTray(folder.Path(), "--seed 2");
  ASSERT_FALSE(second.document.is_discarded()) << second.log;
  EXPECT_EQ(second.document["resumed"], true);
  EXPECT_EQ(second.document["cells"], first.document["cells"]);
  EXPECT_EQ(second.document["trays"], first.document["trays"]);
  EXPECT_EQ(second.document["savedBoard"]["level"], 2);
  EXPECT_EQ(second.log.find("level_track"), std::string::npos) << second.log;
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
  // Killed once its first deal is stored.
  for (int i = 0; i < 600 && !std::filesystem::exists(store); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
  const std::string dir = folder.Path().string();
  unsigned seed = 7;
  for (int round = 0; round < 4; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::freopen("/dev/null", "w", stdout);
      ::freopen("/dev/null", "w", stderr);
      ::execl(TAZZLE_EXECUTABLE, TAZZLE_EXECUTABLE, "--headless", "--data-dir", dir.c_str(), "--scene", "SampleScene",
              "--level", "2", "--frames", "100000000", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    seed = seed * 1103515245U + 12345U;
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + (seed >> 8) % 900));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << round;

    const TrayRun next = RunTray(folder.Path(), "--seed 3 --dump-save");
    ASSERT_FALSE(next.document.is_discarded()) << next.log;
    EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << round << ": " << next.log;
    EXPECT_EQ(next.document["save"]["Main"]["currentLevel"], 2) << round;
  }
}

}  // namespace
