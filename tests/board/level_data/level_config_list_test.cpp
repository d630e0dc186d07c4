/*
 * Feeds layout choice texts to the row parser and checks how much it forgives. A text that does
 * not parse gives no rows at all, while a malformed row is dropped on its own and the others stay.
 * Order and repeated levels are kept, because the bake lets the later row win. Reading from the
 * data folder also tells a missing file from one without usable rows.
 */
#include "board/level_data/level_config_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/temporary_data_folder.h"

namespace Qorv::Tazzle {
namespace {

TEST(LevelConfigList, ReadsRowsInFileOrder) {
  const auto list = ParseLevelConfig(R"([{"level": 3, "newLayout": 1}, {"level": 3, "newLayout": 0}])");
  EXPECT_EQ(list.levels, (std::vector<CSVLevelConfig>{{3, 1}, {3, 0}}));
}

// An empty result alone does not tell a harmless text from a broken one; the log does. Values that
// parse but hold no rows stay silent, and the rest log one line per text, even "[1, 2]" with its
// two bad rows. A number like 1e400 fails the whole text, so the good row before it is lost too.
TEST(LevelConfigList, TextsWithoutRows) {
  struct Case {
    std::string text;
    size_t logLines;
  };
  const Case cases[] = {
      {"{}", 0},               // the default remote value
      {"[]", 0},
      {"null", 0},
      {"5", 0},
      {"", 1},                 // does not parse
      {"[{\"level\": 3,", 1},
      {"not json", 1},
      {"[1, 2]", 1},           // rows that are no objects
      {R"([{"level": 3, "newLayout": 1}, {"level": 1e400, "newLayout": 1}])", 1},  // no double holds it
      {std::string(100000, '[') + std::string(100000, ']'), 1},                    // nested past the bound
      {R"([{"level": 3, "newLayout": 1}], "levels": [{"level": 4}])", 1},          // more than one value
  };
  for (const auto& c : cases) {
    plat::LogCapture log;
    EXPECT_TRUE(ParseLevelConfig(c.text).levels.empty()) << c.text.substr(0, 80);
    EXPECT_EQ(log.Lines().size(), c.logLines) << c.text.substr(0, 80);
  }
}

TEST(LevelConfigList, DropsMalformedRowsAndReadsMissingKeysAsZero) {
  plat::LogCapture log;
  const auto list = ParseLevelConfig(
      R"([{"level": 5}, {"level": "3", "newLayout": 1}, {"level": 2.5, "newLayout": 1},
          {"level": 4, "newLayout": 1, "note": "kept"}, {"level": 99999999999, "newLayout": 1}, {}])");
  // The rows with "3" as text, 2.5 and a level past 32 bits are the three dropped. An unknown key
  // does not harm its row, and {} reads as level 0 with layout 0.
  EXPECT_EQ(list.levels, (std::vector<CSVLevelConfig>{{5, 0}, {4, 1}, {0, 0}}));
  EXPECT_EQ(log.Count("3 malformed layout rows ignored"), 1u);
}

TEST(LevelConfigList, ReadsTheFileOfTheDataFolder) {
  plat::TemporaryDataFolder folder;
  EXPECT_EQ(ReadLevelConfigFile(), std::nullopt);

  ASSERT_TRUE(plat::DataFile::Write("levelconfig.json", R"([{"level": 5, "newLayout": 1}])"));
  const auto rows = ReadLevelConfigFile();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->levels, (std::vector<CSVLevelConfig>{{5, 1}}));

  ASSERT_TRUE(plat::DataFile::Write("levelconfig.json", "{broken"));
  plat::LogCapture log;
  const auto broken = ReadLevelConfigFile();
  // A broken file still counts as present: it gives an empty list, not the nullopt of a missing
  // file.
  ASSERT_TRUE(broken.has_value());
  EXPECT_TRUE(broken->levels.empty());
  EXPECT_EQ(log.Count("levelconfig.json does not parse"), 1u);
}

}  // namespace
}  // namespace Qorv::Tazzle
