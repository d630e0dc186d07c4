#include "app/support/game_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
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

std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir, const std::string& name) {
  std::vector<nlohmann::json> events;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_discarded() && record.value("name", "") == name) events.push_back(std::move(record));
  }
  return events;
}

}  // namespace tazzle::testing
