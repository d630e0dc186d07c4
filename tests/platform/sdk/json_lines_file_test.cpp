// The simulators' JSON-lines files: whole lines, a torn tail closed off, and
// the move to the ".1" file past the size limit.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/analytics_simulator.h"
#include "platform/sdk/json_lines_file.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

TEST(JsonLines, ATornLastLineIsSkippedAndTheNextRunsLinesParse) {
  TemporaryDataFolder folder;
  const auto path = folder.Path() / AnalyticsSimulator::kFileName;
  // The second line stops inside a key and has no newline, as after a run cut off in mid-write.
  // The reader skips it and returns the one whole line.
  std::ofstream(path) << "{\"kind\":\"run_start\",\"time\":0}\n{\"kind\":\"event\",\"na";
  EXPECT_EQ(ReadJsonLines(path).size(), 1u);
  {
    // The inner scope ends the simulator before the file is read again. Its first line must not be
    // glued to the torn tail, or run_start would be lost and two lines would parse instead of
    // three.
    World world;
    AnalyticsSimulator next;
    next.LogEvent("level_track", {{"level", std::string("3")}, {"count", int64_t{2}}, {"share", 0.5}});
  }
  const std::vector<Json> lines = ReadJsonLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["kind"], "run_start");
  EXPECT_EQ(lines[2]["name"], "level_track");
  // Parameters are an array of pairs, which keeps their order, and the text "3" stays a string
  // beside the number 2.
  EXPECT_EQ(DumpJson(lines[2]["params"]), R"([["level","3"],["count",2],["share",0.5]])");
}

TEST(JsonLines, PastTheLimitTheFileMovesAsideOnce) {
  TemporaryDataFolder folder;
  JsonLinesFile file("log.jsonl", 100);
  // Thirty lines of more than 20 bytes each pass the 100 byte limit several times over. The older
  // file must end right before the current one begins, so no line is lost between the two at the
  // latest move.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(file.Append(Json{{"n", i}, {"pad", "xxxxxxxxxxxxxxxxxxxx"}}));
  const auto current = ReadJsonLines(folder.Path() / "log.jsonl");
  const auto old = ReadJsonLines(folder.Path() / "log.1.jsonl");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(old.empty());
  EXPECT_EQ(current.back()["n"], 29);
  EXPECT_EQ(old.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
  EXPECT_LE(std::filesystem::file_size(folder.Path() / "log.jsonl"), 200u);
}

}  // namespace
}  // namespace plat::sdk
