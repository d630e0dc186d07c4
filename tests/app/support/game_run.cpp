/*
 * Runs the game as a child process on a data folder and turns what it leaves behind into values a
 * test can check. RunGame goes through the shell and waits for the end, while KillRunAfter forks
 * and execs directly, so its signal hits the game and not a shell around it. AnalyticsEvents reads
 * a file from that folder afterwards, so the folder must outlive the run.
 */
#include "app/support/game_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace tazzle::testing {

GameRun RunGame(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path logFile = dataDir / "run.log";
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' " + arguments + " 2>'" + logFile.string() + "'";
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

bool KillRunAfter(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments, int milliseconds) {
  // The argument list is built before the fork: the child only execs.
  const std::string dir = dataDir.string();
  std::vector<const char*> argv{TAZZLE_EXECUTABLE, "--headless", "--data-dir", dir.c_str()};
  // Only pointers are stored, so the strings must stay alive until the exec; the null added after
  // them marks the end of the list for execv.
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    ::execv(TAZZLE_EXECUTABLE, const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  ::kill(child, SIGKILL);
  // Waiting also collects the killed child, which would otherwise remain as a zombie process.
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir, const std::string& name) {
  std::vector<nlohmann::json> events;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    // A line that is not valid JSON, such as one cut short by a kill, is skipped.
    if (!record.is_discarded() && record.value("name", "") == name) events.push_back(std::move(record));
  }
  return events;
}

}  // namespace tazzle::testing
