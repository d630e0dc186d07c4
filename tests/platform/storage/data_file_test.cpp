/*
 * Checks whole-file writes and the JSON layer on top of them, inside a temporary data folder that
 * the fixture makes for each test. Names are relative to that folder, so a test can write through
 * DataFile and then list the directory to see what was really left there. The JSON tests cross the
 * two layers: they save with JsonFile and read the raw text, or plant broken text with DataFile
 * and load it with JsonFile.
 */
#include "platform/storage/data_file.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/storage/json_file.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

// The names given in Fields become the JSON keys, in this order, and the round-trip test compares
// the exact text, so renaming or reordering them changes that expectation.
struct LayoutRow {
  int32_t level = 0;
  int32_t newLayout = 0;
  void Fields(auto& f) { f("level", level)("newLayout", newLayout); }
  bool operator==(const LayoutRow&) const = default;
};

// Sorted because a directory iterator gives entries in no fixed order; it does not descend into
// subfolders.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class DataFileTest : public ::testing::Test {
 protected:
  TemporaryDataFolder folder_;
};

TEST_F(DataFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  EXPECT_EQ(DataFile::Read("levelconfig.json"), std::nullopt);
  ASSERT_TRUE(DataFile::Write("levelconfig.json", std::string(100000, 'a')));
  // Two bytes over 100000: a write in place without truncation would leave a tail of the old
  // content.
  ASSERT_TRUE(DataFile::Write("levelconfig.json", "{}"));
  EXPECT_EQ(DataFile::Read("levelconfig.json"), "{}");
  EXPECT_TRUE(DataFile::Exists("levelconfig.json"));
  // Comparing the whole listing catches a leftover temporary under whatever name it had.
  EXPECT_EQ(FileNames(folder_.Path()), std::vector<std::string>{"levelconfig.json"});
  ASSERT_TRUE(DataFile::Delete("levelconfig.json"));
  EXPECT_FALSE(DataFile::Exists("levelconfig.json"));
}

TEST_F(DataFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(DataFile::Write("KVBJson", "old"));  // a file where a folder is needed
  LogCapture log;
  // Three different failures, one log line each: the parent is a file, the parent does not exist,
  // the name climbs out of the folder.
  EXPECT_FALSE(DataFile::Write("KVBJson/LevelDiff3.json", "{}"));
  EXPECT_FALSE(DataFile::Write("missing/LevelDiff3.json", "{}"));
  EXPECT_FALSE(DataFile::Write("../outside.json", "{}"));
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(DataFile::Read("KVBJson"), "old");
  EXPECT_EQ(FileNames(folder_.Path()), std::vector<std::string>{"KVBJson"});
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "outside.json"));
}

TEST_F(DataFileTest, JsonFileRoundTripsRecords) {
  const std::vector<LayoutRow> rows = {{2, 1}, {5, 0}};
  ASSERT_TRUE(JsonFile::Save("levelconfig.json", rows));
  EXPECT_EQ(DataFile::Read("levelconfig.json"), R"([{"level":2,"newLayout":1},{"level":5,"newLayout":0}])");
  std::vector<LayoutRow> read;
  ASSERT_TRUE(JsonFile::Load("levelconfig.json", read));
  EXPECT_EQ(read, rows);
  EXPECT_EQ(JsonFile::Read("levelconfig.json").Root()[1]["level"].Get(0), 5);
}

TEST_F(DataFileTest, UnreadableJsonFileIsSetAsideAndNeverOverwritten) {
  struct Case {
    const char* content;
    const char* reason;
  };
  const Case cases[] = {{"[{\"level\": 2, \"newLa", "not JSON"}, {"{\"level\": 2}", "root is not an array"}};
  // Runs on across the cases, which share one folder: the first bad file becomes corrupt-1, the
  // second corrupt-2, so an earlier copy must survive.
  int copy = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(DataFile::Write("levelconfig.json", c.content));
    // Filled beforehand, so a failed load that cleared or half filled the caller's vector would
    // show.
    std::vector<LayoutRow> rows = {{1, 1}};
    LogCapture log;
    EXPECT_FALSE(JsonFile::Load("levelconfig.json", rows));
    EXPECT_EQ(rows, (std::vector<LayoutRow>{{1, 1}}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0].text;
    const std::string aside = "levelconfig.json.corrupt-" + std::to_string(++copy);
    EXPECT_EQ(DataFile::Read(aside), c.content);
    EXPECT_FALSE(DataFile::Exists("levelconfig.json"));
  }
  // The last bad file has been moved away, so the name is now absent; that also fails the load but
  // is not worth a log line.
  LogCapture log;
  std::vector<LayoutRow> rows;
  EXPECT_FALSE(JsonFile::Load("levelconfig.json", rows));
  EXPECT_TRUE(JsonFile::Read("levelconfig.json").IsNull());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace plat
