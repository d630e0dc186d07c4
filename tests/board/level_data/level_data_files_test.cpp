/*
 * Spoils a scratch data folder and checks that the loader refuses it with an error naming the file
 * and the place inside it. CheckLevelData gives just the errors, while ReadLevelDataFiles also
 * hands back the data, so the tests can see which assets survive a missing file and which defaults
 * fill omitted fields. The last test builds templates nested too deep and expects reading to stop
 * at a bound.
 */
#include "board/level_data/level_data_files.h"

#include <gtest/gtest.h>

#include "board/level_data/level_data_json.h"
#include "board/level_data/level_data_loader.h"
#include "platform/json/json_parse.h"
#include "scratch_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using testing::ScratchDataFolder;

// Used in failure messages. The explicit text for an empty list makes a check that found nothing
// look different from output that went missing.
std::string Describe(const std::vector<DataError>& errors) {
  std::string text;
  for (const auto& error : errors) text += "\n  " + error.ToString();
  return text.empty() ? "\n  (no error)" : text;
}

// One replacement in one file, with the error it must cause. Because the first occurrence is the
// one replaced, `from` also decides which index the expected path names, such as levels[0] for the
// first typeBox in the level table.
struct SpoiledFile {
  const char* name;
  const char* file;  // the file to spoil
  const char* from;  // its first occurrence is replaced
  const char* to;
  std::string expected;  // a fragment of one error's text
};

// Paths count list items from 0 while the "level" prefix counts from 1, so levels[5] is level 6.
// In a template, a number that fails while parsing is placed by its JSON path,
// children[0].children[0], but a wrong field is placed by node names, Level02/Layer1/Box1. The
// number cases differ in the limit they pass: 1e400 fits no double, 1e300 fits a double but no
// float, and 4294967296 is 2^32, too large for 32 bits. A new row needs a `from` that occurs in
// its file.
const SpoiledFile kSpoiledFiles[] = {
    {"text that does not parse", "game_config.json", "\"reviveCash\": 100,", "\"reviveCash\": 100,,",
     "game_config.json: reviveCash: does not parse: "},
    {"number no double holds in the game configuration", "game_config.json", "\"reviveCash\": 100",
     "\"reviveCash\": -1e400", "game_config.json: reviveCash: does not parse: number -1e400 is outside the double range"},
    {"number no double holds in the level table", "levels.json", "\"pos\": [-2.5, 0, 0]", "\"pos\": [-2.5, 1e400, 0]",
     "levels.json: level 1: levels[0].boxLayers[0].boxes[0].pos[1]: does not parse: number 1e400 is outside the double range"},
    {"number no double holds in the difficulty", "level_difficulty.json", "\"maxColor\": 3", "\"maxColor\": 3e999",
     "level_difficulty.json: level 1: items[0].pccData[1].maxColor: does not parse: number 3e999 is outside the double"},
    {"number no double holds in the template list", "layouts/layouts.json", "\"old/level_01.json\"", "1E+400",
     "layouts/layouts.json: oldVisualLevel[0]: does not parse: number 1E+400 is outside the double range"},
    {"number no double holds in a template", "layouts/old/level_02.json", "\"typeBox\": 0", "\"typeBox\": 1e400",
     "layouts/old/level_02.json: children[0].children[0].components[0].typeBox: does not parse: number 1e400"},
    {"number no double holds in the layout sample", "samples/levelconfig.json", "\"level\": 7", "\"level\": 7e400",
     "samples/levelconfig.json: [1].level: does not parse: number 7e400 is outside the double range"},
    {"template listed twice", "layouts/layouts.json", "\"old/level_02.json\"", "\"old/level_01.json\"",
     "layouts/layouts.json: oldVisualLevel[1]: \"old/level_01.json\" is listed a second time"},
    {"template listed twice in two spellings", "layouts/layouts.json", "\"old/level_02.json\"", "\"old//level_01.json\"",
     "layouts/layouts.json: oldVisualLevel[1]: \"old//level_01.json\" is listed a second time"},
    {"integer given as text", "levels.json", "\"typeBox\": 0", "\"typeBox\": \"0\"",
     "levels.json: level 1: levels[0].boxLayers[0].boxes[0].typeBox: must be an integer, not string"},
    {"integer given as fraction", "levels.json", "\"typeBox\": 0", "\"typeBox\": 0.5",
     "levels[0].boxLayers[0].boxes[0].typeBox: must be an integer, not a fraction"},
    {"integer past 32 bits", "levels.json", "\"typeBox\": 0", "\"typeBox\": 4294967296",
     "boxes[0].typeBox: is outside the 32-bit integer range"},
    {"misspelt field", "levels.json", "\"isHideBox\"", "\"isHidden\"",
     "levels.json: level 1: levels[0].boxLayers[0].boxes[0].isHidden: unknown field"},
    {"missing colour", "levels.json", "\"colorBox\": 0, ", "", "levels[0].boxLayers[0].boxes[0].colorBox: missing"},
    {"vector of two numbers", "levels.json", "\"pos\": [-2.5, 0, 0]", "\"pos\": [-2.5, 0]",
     "boxes[0].pos: must be an array of three numbers [x, y, z]"},
    {"float past its range", "levels.json", "\"pos\": [-2.5, 0, 0]", "\"pos\": [-2.5, 1e300, 0]",
     "boxes[0].pos: is outside the float range"},
    {"obstacle type unknown", "levels.json", "\"type\": \"Tunnel\"", "\"type\": \"Cave\"",
     "levels.json: level 6: levels[5].ObstacleInfos[0].type: \"Cave\" is no obstacle type"},
    {"chain data missing a point", "levels.json", "\"endPoint\": [4.5, 0, 0]", "\"endPoin\": [4.5, 0, 0]",
     "levels.json: level 7: levels[6].ObstacleInfos[0].data.endPoint: missing"},
    {"scrambled number given as text", "level_difficulty.json", "\"lppValue\": 181457100", "\"lppValue\": \"181457100\"",
     "level_difficulty.json: level 1: items[0].pccData[0].lppValue: must be an integer, not string"},
    {"colour band codes given as a list", "level_difficulty.json", "\"ccsValue\": \"181457100,181457101\"",
     "\"ccsValue\": [181457100, 181457101]", "items[0].pccData[0].ccsValue: must be a string, not array"},
    {"booster type unknown", "game_config.json", "\"type\": \"CLEAR\"", "\"type\": \"CLEARR\"",
     "game_config.json: boosterConfig[2].type: \"CLEARR\" is no booster type"},
    {"palette entry that is no colour", "game_config.json", "\"#E5484D\"", "\"red\"",
     "game_config.json: colors[0]: \"red\" is not a colour"},
    {"booster name without its table", "game_config.json", "{\"table\": \"Game\", \"key\": \"Booster SORT_LINE\"}",
     "{\"key\": \"Booster SORT_LINE\"}", "boosterConfig[0].nameBooster.table: missing"},
    {"template path leaving its folder", "layouts/layouts.json", "\"old/level_01.json\"", "\"../levels.json\"",
     "layouts/layouts.json: oldVisualLevel[0]: \"../levels.json\" must name a .json file inside layouts/"},
    {"absolute template path", "layouts/layouts.json", "\"old/level_01.json\"", "\"/etc/passwd.json\"",
     "oldVisualLevel[0]: \"/etc/passwd.json\" must name a .json file inside layouts/"},
    {"template path that is no json file", "layouts/layouts.json", "\"old/level_01.json\"", "\"old/level_01.txt\"",
     "oldVisualLevel[0]: \"old/level_01.txt\" must name a .json file"},
    {"template file missing", "layouts/layouts.json", "\"old/level_01.json\"", "\"old/missing.json\"",
     "layouts/old/missing.json: missing or unreadable"},
    {"template component unknown", "layouts/old/level_06.json", "\"type\": \"Tunnel\"", "\"type\": \"Tunel\"",
     "layouts/old/level_06.json: Level06/Layer1/Tunnel1.components[0].type: \"Tunel\" is no template component"},
    {"template field misspelt", "layouts/old/level_02.json", "\"typeBox\": 0", "\"typebox\": 0",
     "Level02/Layer1/Box1.components[0].typebox: unknown field"},
    {"template box type given as text", "layouts/old/level_02.json", "\"typeBox\": 0", "\"typeBox\": \"small\"",
     "layouts/old/level_02.json: Level02/Layer1/Box1.BoxCoffeeBehavior.typeBox: must be an integer, not string"},
    {"template node without a name", "layouts/old/level_02.json", "\"name\": \"Box1\",", "",
     "layouts/old/level_02.json: Level02/Layer1.children[0].name: missing"},
    {"table under the wrong key", "levels.json", "\"levels\"", "\"level\"", "levels.json: levels: missing"},
};

class SpoiledDataFile : public ::testing::TestWithParam<SpoiledFile> {};

// Passes as soon as one error contains the expected fragment. Further errors are allowed, because
// one changed spot can upset more than one check, and they are printed if the fragment is not
// found.
TEST_P(SpoiledDataFile, IsRefusedNamingFileAndField) {
  const SpoiledFile& c = GetParam();
  ScratchDataFolder folder;
  folder.Replace(c.file, c.from, c.to);
  // Checks the whole folder, not just the spoiled file, so a template path changed in the list can
  // be reported against the template file it names.
  const auto errors = CheckLevelData(folder.Path());
  bool found = false;
  for (const auto& error : errors) found = found || error.ToString().find(c.expected) != std::string::npos;
  EXPECT_TRUE(found) << "expected: " << c.expected << "\ngot:" << Describe(errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiledDataFile, ::testing::ValuesIn(kSpoiledFiles), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so each other character becomes an
  // underscore. Two case names that differ only in such characters would collide.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
  return name;
});

// A missing file costs its own asset alone: the difficulty is null, the level table is still read,
// and the error list gets one entry. Callers have to check each pointer before use.
TEST(LevelDataFiles, AMissingFileLeavesItsAssetEmpty) {
  ScratchDataFolder folder;
  folder.Remove("level_difficulty.json");
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(folder.Path(), errors);
  EXPECT_EQ(data.difficulty, nullptr);
  EXPECT_NE(data.levelTable, nullptr);
  ASSERT_EQ(errors.size(), 1u) << Describe(errors);
  EXPECT_EQ(errors[0].ToString(), "level_difficulty.json: missing or unreadable");
}

TEST(LevelDataFiles, ReadsDefaultsForOmittedFields) {
  ScratchDataFolder folder;
  // The box gives only its type and colour. An empty error list therefore shows that the other
  // fields may be omitted.
  folder.Write("levels.json", R"({"levels": [{"boxLayers": [{"boxes": [{"typeBox": 2, "colorBox": 5}]}]}]})");
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(folder.Path(), errors);
  EXPECT_TRUE(errors.empty()) << Describe(errors);
  const BoxInfo& box = data.levelTable->levels.at(0).boxLayers.at(0).boxes.at(0);
  EXPECT_EQ(box.pos, plat::Vec3::Zero());
  // Scale defaults to one and not to zero like the position, since a zero scale would shrink the
  // box to nothing.
  EXPECT_EQ(box.scale, plat::Vec3::One());
  EXPECT_EQ(box.rotation, plat::Vec3::Zero());
  EXPECT_FALSE(box.isHideBox);
  // Without a tunnelID a box counts as standing on the board, not as waiting in a tunnel.
  EXPECT_TRUE(box.StandsOnBoard());
  EXPECT_TRUE(data.levelTable->levels[0].ObstacleInfos.empty());
}

// A template whose nodes nest past the bound, and one whose text nests far
// past the JSON bound (the sanitizer build once overflowed its stack at
// 10,000 levels), are refused with one error naming where reading stopped.
TEST(LevelDataFiles, DeepTemplatesAreRefused) {
  struct Case {
    size_t depth;
    std::string expected;
  };
  // The first case is one node past the layout bound, the smallest depth that must fail. Each
  // nested node adds an object and an array to the text, so the JSON bound has to leave room for
  // about twice the layout bound, or this case would fail in the parser with the other message.
  // The second case goes far past the JSON bound and is refused before any node is read.
  const Case cases[] = {
      {kMaxLayoutDepth + 1, "nodes nest deeper than " + std::to_string(kMaxLayoutDepth) + " levels"},
      {100000, "does not parse: nested deeper than " + std::to_string(plat::kMaxJsonDepth) + " levels"},
  };
  for (const Case& c : cases) {
    std::string node = R"({"name": "Box", "components": [{"type": "BoxCoffeeBehavior", "typeBox": 0, "id": 0}]})";
    std::string text;
    // Each wrapper adds 27 characters in front and 2 behind, 29 in all, so 40 per level is enough
    // to avoid regrowing. At depth 100000 that is 4 MB reserved for about 2.9 MB of text.
    text.reserve(c.depth * 40);
    // Starts at 1 because the innermost box is a level itself: depth - 1 wrappers and the box make
    // c.depth nodes.
    for (size_t level = 1; level < c.depth; ++level) text += R"({"name": "N", "children": [)";
    text += node;
    // Closes as many wrappers as were opened, so the text is well formed and depth is the reason
    // it is refused.
    for (size_t level = 1; level < c.depth; ++level) text += "]}";
    // A new folder for each case, so the text written for the previous depth cannot affect this
    // one.
    ScratchDataFolder folder;
    folder.Write("layouts/old/level_02.json", text);
    const auto errors = CheckLevelData(folder.Path());
    size_t found = 0;
    for (const auto& error : errors) {
      // The comparison adds 0 or 1 for each error. File and message must match in the same error,
      // so a depth message reported against another file does not count.
      found += error.file == "layouts/old/level_02.json" && error.ToString().find(c.expected) != std::string::npos;
    }
    // Exactly one, because reading stops at the bound; an error for each level past it would bury
    // the cause.
    EXPECT_EQ(found, 1u) << "depth " << c.depth << "\ngot:" << Describe(errors);
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
