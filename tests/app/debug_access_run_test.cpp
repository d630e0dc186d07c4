// The scripted debug access from the home screen: the shipped script opens
// the debug panel, a wrong code does not, and neither the code nor its
// digest shows in the shell report, the save report, the log or analytics.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

constexpr const char* kCode = "tazzledebug01";
constexpr const char* kDigest = "fb3d5425df4cd89ea7672935d872b3fae37ee3a1805a08448cd2a63ef6e219b8";

// A file that cannot be opened reads as empty text, not as an error. Searches for absent text pass
// on that, while searches for expected text fail.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct HomeRun {
  std::string out;
  std::string log;
  nlohmann::json document;
};

HomeRun RunHome(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
  const std::filesystem::path logFile = dataDir / "run.log";
  // Only stderr goes to the log file, so stdout carries the dumped document alone and can be
  // parsed whole.
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --scene Home --frames 240 --input '" + script.string() +
                              "' --dump-shell --dump-save 2>'" + logFile.string() + "'";
  HomeRun run;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Appends exactly n bytes, as fread adds no terminator, and drains the pipe before pclose so
    // the child cannot block on a full one.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  run.log = ReadFile(logFile);
  // With exceptions off, bad or empty output becomes a discarded value, which the tests assert on
  // and report with the log.
  run.document = nlohmann::json::parse(run.out, nullptr, false);
  return run;
}

// Searches the raw output instead of chosen fields, so a leak under any key is caught.
void ExpectNoSecret(const HomeRun& run, const std::filesystem::path& dataDir) {
  for (const std::string& text : {run.out, run.log, ReadFile(dataDir / "analytics.jsonl")}) {
    EXPECT_EQ(text.find(kCode), std::string::npos);
    EXPECT_EQ(text.find(kDigest), std::string::npos);
  }
}

TEST(DebugAccessRun, TheShippedScriptOpensTheDebugPanel) {
  plat::TemporaryDataFolder folder;
  const HomeRun run = RunHome(folder.Path(), TAZZLE_SOURCE_DIR "/data/inputs/debug-access.txt");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& settings = run.document["shell"]["settings"];
  EXPECT_EQ(settings["codeBoxOpen"], false) << run.log;
  EXPECT_EQ(settings["debugPanelOpen"], true) << run.log;
  // This also proves that the analytics file was written, so the search in ExpectNoSecret has real
  // text to look through.
  EXPECT_NE(ReadFile(folder.Path() / "analytics.jsonl").find("Cheat1"), std::string::npos);
  ExpectNoSecret(run, folder.Path());
}

TEST(DebugAccessRun, AWrongCodeLeavesTheDebugPanelClosed) {
  plat::TemporaryDataFolder folder;
  std::string script = ReadFile(TAZZLE_SOURCE_DIR "/data/inputs/debug-access.txt");
  // The 18 characters are "type ", 5 long, plus the 13 of the code; only the last digit changes.
  // If the script no longer held that text, find would return npos and replace would throw,
  // failing the test instead of entering the right code.
  script.replace(script.find("type tazzledebug01"), 18, "type tazzledebug02");
  const std::filesystem::path wrong = folder.Path() / "wrong.txt";
  std::ofstream(wrong) << script;
  const HomeRun run = RunHome(folder.Path(), wrong);
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(run.document["shell"]["settings"]["debugPanelOpen"], false) << run.log;
  EXPECT_EQ(run.out.find("tazzledebug02"), std::string::npos);
  EXPECT_EQ(run.log.find("tazzledebug02"), std::string::npos);
}

}  // namespace
