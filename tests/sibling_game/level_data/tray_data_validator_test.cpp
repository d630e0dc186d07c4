// The tray data check: the shipped data passes; each refusal is shown by one
// small bad fixture whose message names its file and field.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/level_data/tray_data_validator.h"
#include "sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Drives the tray data check and the loader with JSON files in scratch folders. A refusal case
// takes the shipped configuration and a tiny level table, proves that the pair passes, spoils one
// of the two documents, writes both again and searches the reported errors for the expected file
// and field. The later tests run the shipped folder through the same check, and give the loader
// broken level files to see what it logs and which level it falls back to. Since the configuration
// comes from the shipped file, the cases depend on the order of its rows.
json ReadShipped(std::string_view file) {
  std::ifstream in(testing::ShippedData() / file);
  return json::parse(in);
}

// One plain 4 x 2 level with one goal; each case spoils it or the shipped configuration.
json SmallLevels() {
  // Two such rows make the board, so cell types 2 and 4 each occur twice. The goal limits expected
  // further down rest on this: at most 2 for tile item 0 and at most 6 for tile item 2. Changing a
  // cell here changes those numbers.
  json row = {{"tiles", json::array({{{"tile", 0}}, {{"tile", 0}}, {{"tile", 2}}, {{"tile", 4}}})}};
  // The tray fields and weights are left out, so their defaults apply. Both item types are needed,
  // because the default asks for two types per tray; the case that sets types to {0, 0} leaves one
  // distinct type and is refused for that.
  json stage = {{"types", {0, 1}}, {"require", json::array({{{"type", 0}, {"count", 6}}})}};
  // The lists are spelled with json::array because nlohmann turns a bare brace list into an object
  // when every element is a pair that starts with a string.
  return {{"levels", json::array({{{"stages", json::array({stage})}, {"tiles", json::array({row, row})}}})}};
}

// Owns one scratch folder for the length of a scope: made with its tray_puzzle subfolder on
// construction, since opening an output file creates no directories, and deleted with everything
// in it on destruction.
class TrayDataFolder {
 public:
  TrayDataFolder() {
    // mkdtemp replaces the six X characters in place with a unique ending, so the pattern has to
    // be a writable string and path_ may be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "tazzle_tray_data_XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern;
    fs::create_directories(path_ / "tray_puzzle");
  }
  ~TrayDataFolder() {
    // The overload with an error code reports a failed removal there instead of throwing, which
    // inside a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  void Write(std::string_view file, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // check can read the file at once. A second write replaces the first text completely.
    std::ofstream(path_ / file, std::ios::trunc) << text;
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// One way to break the data and the error it must cause. The spoil function gets both documents
// and edits them in place; name also becomes part of the test's name.
struct Refusal {
  const char* name;
  std::function<void(json& config, json& levels)> spoil;
  const char* file;   // "game_config.json" or "levels.json"
  // Matched as a substring, so it can be a path such as "require[0].count", a piece of the
  // message, or both.
  const char* field;  // a fragment of the reported line
};

// Returns a reference into the document, so an assignment through it changes the fixture. Indexing
// a key that is absent adds it, which is how a case slips in an unknown or omitted field.
json& Stage0(json& levels) { return levels["levels"][0]["stages"][0]; }
json& Goal0(json& levels) { return Stage0(levels)["require"][0]; }
// A goal for a tile item carries type -1; putting a real item type there is itself one of the
// refused cases.
json TileGoal(int itemTile, int count) {
  return {{"collectTileItem", true}, {"type", -1}, {"itemTile", itemTile}, {"count", count}};
}

// Indices into the configuration point at rows of the shipped file, for example booster row 3
// being SWAP_TRAY and cell type 1 being the hole, so reordering that file means adjusting these
// cases. Bracketed positions in the messages count from 0, while "level 1" counts from 1. The two
// ranges differ: elementTypePerTray may be {2, 2}, but amountRandom {3, 3} is refused as empty, so
// its upper end is exclusive and {2, 8} could draw 7, past six slots.
const Refusal kRefusals[] = {
    // Files and fields.
    {"UnknownKey", [](json&, json& l) { Stage0(l)["speed"] = 3; }, "levels.json", "stages[0].speed: unknown field"},
    {"MissingCount", [](json&, json& l) { Goal0(l).erase("count"); }, "levels.json", "require[0].count: missing"},
    {"WrongType", [](json&, json& l) { Goal0(l)["count"] = "six"; }, "levels.json", "require[0].count: must be an integer"},
    {"Beyond32Bits", [](json&, json& l) { Goal0(l)["count"] = 4294967296LL; }, "levels.json", "32-bit"},
    {"HugeNumber", [](json&, json& l) { Goal0(l)["count"] = 1e300; }, "levels.json", "require[0].count"},
    {"MissingItems", [](json& c, json&) { c.erase("items"); }, "game_config.json", "items: missing"},
    // Configuration.
    {"NoItemType", [](json& c, json&) { c["items"] = json::array(); }, "game_config.json", "items: no item type"},
    {"UnknownTemplate", [](json& c, json&) { c["items"][0]["template"] = "ItemPie"; }, "game_config.json", "items[0].template"},
    {"UnknownIcon", [](json& c, json&) { c["itemTiles"][1]["icon"] = "Icons/Pie"; }, "game_config.json", "itemTiles[1].icon"},
    {"TwoTileItemsOfOneName", [](json& c, json&) { c["itemTiles"][2]["name"] = "Grass"; }, "game_config.json", "itemTiles[2].name"},
    {"NameItemMatchesNothing", [](json& c, json&) { c["tiles"][2]["nameItem"] = "Moss"; }, "game_config.json", "tiles[2].nameItem"},
    {"HoleWithItem", [](json& c, json&) { c["tiles"][1]["haveItem"] = true; c["tiles"][1]["nameItem"] = "Grass"; }, "game_config.json", "tiles[1].haveItem"},
    {"OnlyHoles", [](json& c, json&) { for (auto& t : c["tiles"]) { t["isHole"] = true; t.erase("haveItem"); } }, "game_config.json", "tiles: no cell type"},
    {"BoosterMissing", [](json& c, json&) { c["boosterConfig"].erase(3); }, "game_config.json", "SWAP_TRAY has no row"},
    {"BoosterTwice", [](json& c, json&) { c["boosterConfig"][3]["type"] = "HAMER"; }, "game_config.json", "boosterConfig[3].type"},
    {"UnlockBelowOne", [](json& c, json&) { c["boosterConfig"][0]["levelUnlock"] = 0; }, "game_config.json", "boosterConfig[0].levelUnlock"},
    {"NegativePrice", [](json& c, json&) { c["boosterConfig"][1]["prrice"] = -5; }, "game_config.json", "boosterConfig[1].prrice"},
    {"FourSkins", [](json& c, json&) { c["gridMaterial"].erase(4); }, "game_config.json", "gridMaterial"},
    // Levels.
    {"EmptyTable", [](json&, json& l) { l["levels"] = json::array(); }, "levels.json", "levels: the level table is empty"},
    {"NoStages", [](json&, json& l) { l["levels"][0]["stages"] = json::array(); }, "levels.json", "level 1: stages: no stage"},
    {"NoRows", [](json&, json& l) { l["levels"][0]["tiles"] = json::array(); }, "levels.json", "tiles: no row"},
    {"UnequalRows", [](json&, json& l) { l["levels"][0]["tiles"][1]["tiles"].erase(0); }, "levels.json", "tiles[1].tiles: holds 3"},
    {"EmptyRow", [](json&, json& l) { l["levels"][0]["tiles"][1]["tiles"] = json::array(); }, "levels.json", "tiles[1].tiles: is an empty row"},
    {"CellTypeOutside", [](json&, json& l) { l["levels"][0]["tiles"][0]["tiles"][1]["tile"] = 9; }, "levels.json", "tiles[0].tiles[1].tile"},
    {"AllHoles", [](json&, json& l) { for (auto& r : l["levels"][0]["tiles"]) for (auto& t : r["tiles"]) t["tile"] = 1; }, "levels.json", "no cell that is not a hole"},
    // Stages.
    {"EmptyTypes", [](json&, json& l) { Stage0(l)["types"] = json::array(); }, "levels.json", "stages[0].types: is empty"},
    {"TypeOutsideItems", [](json&, json& l) { Stage0(l)["types"][1] = 8; }, "levels.json", "stages[0].types[1]"},
    {"TypeCountAboveDistinct", [](json&, json& l) { Stage0(l)["types"] = {0, 0}; Goal0(l)["type"] = 0; }, "levels.json", "stages[0].elementTypePerTray"},
    {"TypeCountBelowOne", [](json&, json& l) { Stage0(l)["elementTypePerTray"] = {0, 0}; }, "levels.json", "stages[0].elementTypePerTray"},
    {"AmountBelowOne", [](json&, json& l) { Stage0(l)["amountRandom"] = {0, 3}; }, "levels.json", "stages[0].amountRandom"},
    {"AmountEmptyRange", [](json&, json& l) { Stage0(l)["amountRandom"] = {3, 3}; }, "levels.json", "stages[0].amountRandom"},
    {"AmountPastSixSlots", [](json&, json& l) { Stage0(l)["amountRandom"] = {2, 8}; }, "levels.json", "stages[0].amountRandom"},
    {"EmptyWeights", [](json&, json& l) { Stage0(l)["randomBoardWeight2"] = json::array(); }, "levels.json", "randomBoardWeight2: is empty"},
    {"NegativeWeight", [](json&, json& l) { Stage0(l)["randomBoardWeight1"] = {100, -1}; }, "levels.json", "randomBoardWeight1[1]"},
    {"ThreePackWeight", [](json&, json& l) { Stage0(l)["randomBoardWeight3"] = {50, 0, 50}; }, "levels.json", "randomBoardWeight3[2]"},
    {"NoGoal", [](json&, json& l) { Stage0(l)["require"] = json::array(); }, "levels.json", "stages[0].require: no goal"},
    // Goals.
    {"CountBelowOne", [](json&, json& l) { Goal0(l)["count"] = 0; }, "levels.json", "require[0].count"},
    {"GoalTypeOutsideItems", [](json&, json& l) { Goal0(l)["type"] = 12; }, "levels.json", "require[0].type"},
    {"GoalTypeNeverDealt", [](json&, json& l) { Goal0(l)["type"] = 3; }, "levels.json", "never dealt"},
    {"TileGoalOutside", [](json&, json& l) { Stage0(l)["require"].push_back(TileGoal(7, 1)); }, "levels.json", "require[1].itemTile"},
    {"TileGoalThatNeverCounts", [](json&, json& l) { Stage0(l)["require"].push_back(TileGoal(1, 1)); }, "levels.json", "never counts"},
    {"TileGoalNamingAnItemType", [](json&, json& l) { auto g = TileGoal(0, 1); g["type"] = 1; Stage0(l)["require"].push_back(g); }, "levels.json", "require[1].type"},
    {"TwoGoalsAlike", [](json&, json& l) { Stage0(l)["require"].push_back({{"type", 0}, {"count", 12}}); }, "levels.json", "require[1]: a goal of the same kind"},
    {"MoreGrassThanTheBoardHas", [](json&, json& l) { Stage0(l)["require"].push_back(TileGoal(0, 3)); }, "levels.json", "give at most 2"},
    {"MoreToastThanItsHealth", [](json&, json& l) { Stage0(l)["require"].push_back(TileGoal(2, 7)); }, "levels.json", "give at most 6"},
};

class TrayDataRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TrayDataRefusal, IsReportedWithItsFileAndField) {
  const Refusal& refusal = GetParam();
  // Both documents are built afresh for each case, so one case's damage cannot reach the next.
  json config = ReadShipped("tray_puzzle/game_config.json");
  json levels = SmallLevels();
  TrayDataFolder folder;
  folder.Write("tray_puzzle/game_config.json", config.dump());
  folder.Write("tray_puzzle/levels.json", levels.dump());
  // Without this step a fixture that was already bad could satisfy a case by accident. It stops
  // the test, since nothing after it would prove anything.
  ASSERT_TRUE(CheckTrayData(folder.Path()).empty()) << "the unspoilt fixture passes";
  refusal.spoil(config, levels);
  folder.Write("tray_puzzle/game_config.json", config.dump());
  folder.Write("tray_puzzle/levels.json", levels.dump());
  const auto errors = CheckTrayData(folder.Path());
  std::string all;
  bool found = false;
  for (const auto& error : errors) {
    const std::string line = error.ToString();
    all += line + "\n";
    // File and field must appear in the same line; a right field reported against the wrong file
    // does not count. Further errors are allowed, because one spoilt value can break several
    // rules.
    found = found || (line.starts_with(std::string("tray_puzzle/") + refusal.file) && line.find(refusal.field) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << refusal.file << " ... " << refusal.field << " in:\n" << all;
}

// GoogleTest takes only letters, digits and underscores in these names and wants each one unique,
// so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Cases, TrayDataRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrayData, TheShippedDataIsAccepted) {
  const auto errors = CheckTrayData(testing::ShippedData());
  // Each error becomes a failure of its own, so one run lists every bad field.
  for (const auto& error : errors) ADD_FAILURE() << error.ToString();
}

TEST(TrayData, BrokenFilesAreRefusedAndTheBuiltInLevelIsPlayed) {
  struct Case {
    const char* name;
    std::string text;
    const char* fragment;
  };
  // Each text fails at a different stage. The empty one stands for a file that is not written at
  // all. 1e400 is larger than a double can hold and stops the parser, whereas the 1e300 used among
  // the refusals still parses and is refused at its field. The 5000 brackets are balanced,
  // well-formed JSON, so only the depth limit turns them away.
  const Case cases[] = {{"Missing", "", "missing or unreadable"},
                        {"Truncated", SmallLevels().dump().substr(0, 40), "does not parse"},
                        {"WrongShape", "[1, 2, 3]", "must be an object"},
                        {"NumberNoDoubleHolds", R"({"levels": [{"stages": [], "tiles": [], "x": 1e400}]})", "does not parse"},
                        {"DeepNesting", std::string(5000, '[') + std::string(5000, ']'), "nests deeper"}};
  for (const Case& c : cases) {
    TrayDataFolder folder;
    // The configuration stays good throughout, which leaves the level file as the sole cause of
    // the fallback.
    folder.Write("tray_puzzle/game_config.json", ReadShipped("tray_puzzle/game_config.json").dump());
    if (!c.text.empty()) folder.Write("tray_puzzle/levels.json", c.text);
    // The capture has to exist before the load, as the messages are written during it.
    plat::LogCapture log;
    const TrayDataSet data = LoadTrayData(folder.Path());
    EXPECT_TRUE(log.Contains(c.fragment)) << c.name;
    EXPECT_TRUE(log.Contains("playing the built-in tray level")) << c.name;
    // Stops here on a null table, because the lines below dereference it.
    ASSERT_TRUE(data.levelTable) << c.name;
    EXPECT_EQ(data.levelTable->levels.size(), 1u);
    // The fallback must also be published as the shared instance, not just returned.
    EXPECT_EQ(LevelContainer::Instance(), data.levelTable);
    EXPECT_TRUE(ValidateTrayData(data).empty()) << "the built-in set is valid";
  }
}

TEST(TrayData, AtMostFiftyErrorsAreLoggedAndOneSummary) {
  json levels = SmallLevels();
  // Adds x0 to x79, each unknown. The small table is otherwise valid, so the total is exactly 80:
  // 50 lines are written, 30 are held back, and the summary still gives the full number.
  for (int i = 0; i < 80; ++i) Stage0(levels)["x" + std::to_string(i)] = 1;
  TrayDataFolder folder;
  folder.Write("tray_puzzle/game_config.json", ReadShipped("tray_puzzle/game_config.json").dump());
  folder.Write("tray_puzzle/levels.json", levels.dump());
  plat::LogCapture log;
  LoadTrayData(folder.Path());
  EXPECT_EQ(log.Count("unknown field"), 50u);
  EXPECT_EQ(log.Count("refused (80 errors)"), 1u);
}

}  // namespace
}  // namespace Qorv::Loftra
