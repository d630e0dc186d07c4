/*
 * Checks the validator by spoiling a valid data set in one way at a time. BaseData builds a fresh
 * set that passes, a BadCase changes it and states the error to expect, and RefusedData looks for
 * that error among those returned. The cases run through the level table, the difficulty items,
 * the game config and the layout templates, the last built from small node-making helpers.
 * Separate tests cover the accepted sets, absent assets and the text form of an error.
 */
#include "board/level_data/level_data_validator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "board/level_data/box_cover_check.h"
#include "board/level_data/builtin_level_data.h"
#include "board/level_data/integer_encryptor.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Encryption::IntegerEncryptor;

// Puts each error on its own indented line for a failure message; an empty list gets a text too,
// so that a failure caused by a missing error still reads clearly.
std::string Describe(const std::vector<DataError>& errors) {
  std::string text;
  for (const auto& error : errors) text += "\n  " + error.ToString();
  return text.empty() ? "\n  (no error)" : text;
}

// Makes a box whose other fields keep their defaults. A tunnelID ties it to a level obstacle by
// the decimal text of the obstacle's id; template tunnels list their boxes directly, so those
// cases pass an empty one.
BoxInfo HeldBox(int32_t colour, std::string tunnelID) {
  BoxInfo box;
  box.colorBox = colour;
  box.tunnelID = std::move(tunnelID);
  return box;
}

// The built-in set with a tunnel (id 1) and a chain tunnel (id 2) added to
// its level, so that every rule has something to hold on to.
LevelDataSet BaseData() {
  // Each call builds the set anew, so what one case spoils does not reach the next.
  LevelDataSet data = BuiltinLevelData();
  LevelInfo& level = data.levelTable->levels.at(0);
  // The texts "1" and "2" must match the ids of the two obstacles added below, or the base data
  // itself would be refused for a tunnelID naming no obstacle.
  level.boxLayers.back().boxes.push_back(HeldBox(1, "1"));
  level.boxLayers.back().boxes.push_back(HeldBox(2, "2"));
  level.ObstacleInfos.push_back({.type = ObstacleType::Tunnel, .id = 1, .pos = {-5, 0, 3}, .rotation = {0, 90, 0},
                                 .scale = plat::Vec3::One(), .data = nullptr});
  // A Garage obstacle needs a ChainTunnelData object, while the Tunnel above passes with null. A
  // default-constructed one is enough here.
  level.ObstacleInfos.push_back({.type = ObstacleType::Garage, .id = 2, .pos = {0, 0, -4}, .rotation = {},
                                 .scale = plat::Vec3::One(), .data = std::make_shared<ChainTunnelData>()});
  return data;
}

// Builds an active node at the origin with unit scale, so a case sets only the part of the
// transform it wants to test.
LayoutNode Node(std::string name, std::vector<NodeComponent> components = {}, std::vector<LayoutNode> children = {}) {
  return {.name = std::move(name), .position = {}, .rotation = {}, .scale = plat::Vec3::One(), .active = true,
          .components = std::move(components), .children = std::move(children)};
}

// Wraps the children in a root that passes as a template for level 1. BakingToolFields::level
// counts from 0, so the 0 here is reported as level 1.
LayoutTemplate TemplateOfLevel1(std::vector<LayoutNode> children) {
  return {"layouts/old/level_01.json", Node("Level01", {BakingToolFields{.level = 0}}, std::move(children))};
}

// The colour goes into the field id, which is why a bad template colour is reported at
// BoxCoffeeBehavior.id and not at a colorBox field.
LayoutNode BoxNode(std::string name, int32_t typeBox, int32_t colour) {
  return Node(std::move(name), {BoxFields{.typeBox = typeBox, .id = colour, .isHiding = false}});
}

// Returns a reference into the set, so that a case can spoil the box in place. It needs a first
// level with a box in its first layer, so it must be called before a case clears them.
BoxInfo& FirstBox(LevelDataSet& data) { return data.levelTable->levels[0].boxLayers[0].boxes[0]; }
Runtime::Config::LevelDifficultyConfigItem& Item(LevelDataSet& data) { return data.difficulty->items[0]; }

// The bad cases rest on this test: if the base data had errors of its own, a case could find its
// expected error without its change having caused it.
TEST(LevelDataValidator, AcceptsTheBaseData) {
  const auto errors = ValidateLevelData(BaseData());
  EXPECT_TRUE(errors.empty()) << Describe(errors);
}

TEST(LevelDataValidator, AcceptsTheBuiltInLevels) {
  const auto errors = ValidateLevelData(BuiltinLevelData());
  EXPECT_TRUE(errors.empty()) << Describe(errors);
}

// One way to spoil the base data and the error it must cause. File and level have to match
// exactly, where an empty level means the error belongs to no single level; field and message need
// only occur within the reported texts. The name also becomes part of the test's name.
struct BadCase {
  const char* name;
  std::function<void(LevelDataSet&)> spoil;
  std::string file;
  std::optional<int32_t> level;
  std::string field;    // a fragment of the field path
  std::string message;  // a fragment of the message
};

// Difficulty values are stored scrambled, so a case encodes its number with 1, the number of the
// level it spoils, for the validator to see the plain value again. A case may cause further
// errors; only the listed one is looked for.
const BadCase kBadCases[] = {
    {"box type past 2", [](auto& d) { FirstBox(d).typeBox = 3; },
     "levels.json", 1, "levels[0].boxLayers[0].boxes[0].typeBox", "box type 3 is outside 0-2"},
    {"negative box type", [](auto& d) { FirstBox(d).typeBox = -1; },
     "levels.json", 1, "boxes[0].typeBox", "box type -1 is outside 0-2"},
    {"tunnelID naming no obstacle", [](auto& d) { FirstBox(d).tunnelID = "9"; },
     "levels.json", 1, "boxes[0].tunnelID", "\"9\" names no obstacle of this level"},
    {"tunnelID that is not the id's decimal text", [](auto& d) { FirstBox(d).tunnelID = "01"; },
     "levels.json", 1, "boxes[0].tunnelID", "names no obstacle"},
    {"duplicate obstacle ids", [](auto& d) { d.levelTable->levels[0].ObstacleInfos[1].id = 1; },
     "levels.json", 1, "ObstacleInfos[1].id", "obstacle id 1 is used twice"},
    {"chain tunnel without data", [](auto& d) { d.levelTable->levels[0].ObstacleInfos[1].data = nullptr; },
     "levels.json", 1, "ObstacleInfos[1].data", "needs its ChainTunnelData"},
    {"obstacle type outside the enumeration",
     [](auto& d) { d.levelTable->levels[0].ObstacleInfos[0].type = static_cast<ObstacleType>(5); },
     "levels.json", 1, "ObstacleInfos[0].type", "neither Tunnel nor Garage"},
    {"colour past the look arrays", [](auto& d) { FirstBox(d).colorBox = 8; },
     "levels.json", 1, "boxes[0].colorBox", "colour 8 has no look"},
    {"negative colour", [](auto& d) { FirstBox(d).colorBox = -1; },
     "levels.json", 1, "boxes[0].colorBox", "colour -1 has no look"},
    {"rotation outside 0-360", [](auto& d) { FirstBox(d).rotation = {0, -90, 0}; },
     "levels.json", 1, "boxes[0].rotation", "from 0 up to 360"},
    {"flat scale", [](auto& d) { FirstBox(d).scale = {1, 0, 1}; },
     "levels.json", 1, "boxes[0].scale", "above 0"},
    {"level without boxes", [](auto& d) { d.levelTable->levels[0].boxLayers.clear(); d.levelTable->levels[0].ObstacleInfos.clear(); },
     "levels.json", 1, "levels[0].boxLayers", "the level has no box"},
    {"boxes of one layer overlapping", [](auto& d) { FirstBox(d).pos = {-0.5f, 0, 0}; },
     "levels.json", 1, "levels[0].boxLayers[0].boxes[1]", "overlaps levels[0].boxLayers[0].boxes[0] of its own layer"},
    {"box under a higher one where its cover rays miss it",
     [](auto& d) {
       // A copy of the first box, raised by one layer and narrowed to a fifth of its width. It
       // hides part of the lower box without being hit by any of that box's cover rays, so ray
       // checks alone would take the lower box for uncovered.
       BoxInfo narrow = FirstBox(d);
       narrow.pos = {-2.8f, kLayerHeight, 1.5f};  // over the gap between its corners and its centre
       narrow.scale = {0.2f, 1, 1};
       d.levelTable->levels[0].boxLayers.push_back({{narrow}});
     },
     "levels.json", 1, "levels[0].boxLayers[0].boxes[0]", "lies partly under levels[0].boxLayers[1].boxes[0] of a higher layer"},
    {"more boxes than a level holds",
     [](auto& d) {
       auto& boxes = d.levelTable->levels[0].boxLayers[0].boxes;
       // The base level has a single layer, so growing it to one box past the limit makes the
       // level's total 1001. The copies also overlap, but the case looks only for the count error.
       boxes.resize(kMaxBoxesPerLevel + 1, boxes[0]);
     },
     "levels.json", 1, "levels[0].boxLayers", "1001 boxes; a level holds at most 1000"},
    {"box off the board", [](auto& d) { FirstBox(d).pos = {2e9f, 0, 0}; },
     "levels.json", 1, "levels[0].boxLayers[0].boxes[0]", "lies off the board"},
    {"box too small to tap", [](auto& d) { FirstBox(d).scale = {1e-30f, 1, 1}; },
     "levels.json", 1, "boxes[0].scale", "between 0.25 and 4"},
    {"chain tunnel running off the board",
     [](auto& d) {
       // The obstacle stays at {0, 0, -4}, on the board; only the far end at x = 50 lies off it,
       // so the end point must be checked separately.
       auto chain = std::make_shared<ChainTunnelData>();
       chain->endPoint = {50, 0, 0};
       d.levelTable->levels[0].ObstacleInfos[1].data = chain;
     },
     "levels.json", 1, "ObstacleInfos[1].data.endPoint", "lies off the board"},
    {"empty table", [](auto& d) { d.levelTable->levels.clear(); },
     "levels.json", std::nullopt, "levels", "the table has no level"},
    {"band part with a trailing comma", [](auto& d) { Item(d).pccData[0].ccsValue += ","; },
     "level_difficulty.json", 1, "items[0].pccData[0].ccsValue", "part \"\" is not an integer"},
    {"band part that is a word", [](auto& d) { Item(d).pccData[0].ccsValue += ",red"; },
     "level_difficulty.json", 1, "pccData[0].ccsValue", "part \"red\" is not an integer"},
    {"band colour past the look arrays",
     [](auto& d) { Item(d).pccData[0].ccsValue += "," + std::to_string(IntegerEncryptor::Encode(9, 1)); },
     "level_difficulty.json", 1, "pccData[0].ccsValue", "colour 9 has no look"},
    {"no colour band at threshold 0", [](auto& d) { Item(d).pccData[0].lppValue = IntegerEncryptor::Encode(10, 1); },
     "level_difficulty.json", 1, "items[0].pccData", "no colour band at threshold 0"},
    {"run-length band below 2", [](auto& d) { Item(d).pgcData[0].gcValue = IntegerEncryptor::Encode(1, 1); },
     "level_difficulty.json", 1, "pgcData[0].gcValue", "run-length bound 1 (decoded) is below 2"},
    {"no run-length band at threshold 0", [](auto& d) { Item(d).pgcData[0].lppValue = IntegerEncryptor::Encode(5, 1); },
     "level_difficulty.json", 1, "items[0].pgcData", "no run-length band at threshold 0"},
    {"threshold of 100", [](auto& d) { Item(d).pgcData.push_back({IntegerEncryptor::Encode(100, 1), IntegerEncryptor::Encode(2, 1)}); },
     "level_difficulty.json", 1, "pgcData[1].lppValue", "threshold 100 (decoded) is outside 0-99"},
    {"falling thresholds",
     [](auto& d) {
       // After the base threshold of 0 these two make the sequence 0, 50, 20. Each lies within
       // 0-99, so only the order is wrong, and the error lands on index 2, where the fall occurs.
       Item(d).pgcData.push_back({IntegerEncryptor::Encode(50, 1), IntegerEncryptor::Encode(2, 1)});
       Item(d).pgcData.push_back({IntegerEncryptor::Encode(20, 1), IntegerEncryptor::Encode(2, 1)});
     },
     "level_difficulty.json", 1, "pgcData[2].lppValue", "must not fall"},
    {"no live colour allowed", [](auto& d) { Item(d).pccData[0].maxColor = 0; },
     "level_difficulty.json", 1, "pccData[0].maxColor", "at least one colour"},
    {"level colour in no band", [](auto& d) { FirstBox(d).colorBox = 4; },
     "level_difficulty.json", 1, "items[0].pccData", "colour 4 of the level is in no colour band"},
    {"levelIndex that is not the level number", [](auto& d) { Item(d).levelIndex = 2; },
     "level_difficulty.json", 1, "items[0].levelIndex", "levelIndex 2 differs from the level number 1"},
    {"fewer items than levels", [](auto& d) { d.levelTable->levels.push_back(d.levelTable->levels[0]); },
     "level_difficulty.json", std::nullopt, "items", "1 items for 2 levels"},
    {"palette of seven", [](auto& d) { d.gameConfig->colors.resize(7); },
     "game_config.json", std::nullopt, "colors", "at least 8"},
    {"no theme", [](auto& d) { d.gameConfig->themes.clear(); },
     "game_config.json", std::nullopt, "themes", "no theme"},
    {"theme short of a box template", [](auto& d) { d.gameConfig->themes[0].boxes.pop_back(); },
     "game_config.json", std::nullopt, "themes[0].boxes", "one per box type (3) is needed"},
    {"missing booster row", [](auto& d) { d.gameConfig->boosterConfig.pop_back(); },
     "game_config.json", std::nullopt, "boosterConfig", "no row for MEGA_CLEAR"},
    {"booster row twice", [](auto& d) { d.gameConfig->boosterConfig[1].type = BoosterType::SORT_LINE; },
     "game_config.json", std::nullopt, "boosterConfig[1].type", "a second row for SORT_LINE"},
    {"booster unlocked before level 1", [](auto& d) { d.gameConfig->boosterConfig[0].levelUnlock = 0; },
     "game_config.json", std::nullopt, "boosterConfig[0].levelUnlock", "below 1"},
    {"negative revive price", [](auto& d) { d.gameConfig->reviveCash = -5; },
     "game_config.json", std::nullopt, "reviveCash", "negative"},
    {"colour group past the palette", [](auto& d) { d.gameConfig->ColorGroup.push_back({{{.typeColor = 8}}}); },
     "game_config.json", std::nullopt, "ColorGroup[0].colors[0].typeColor", "colour 8 has no look"},

    // Layout templates.
    {"template without BakingTool",
     [](auto& d) { d.layouts.oldVisualLevel.push_back({"layouts/old/x.json", Node("X", {}, {Node("Layer1", {}, {BoxNode("A", 0, 0)})})}); },
     "layouts/old/x.json", std::nullopt, "X.BakingTool", "carries no BakingTool"},
    {"template for a level the table lacks",
     [](auto& d) {
       auto layout = TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 0)})});
       // Replaces the BakingToolFields that TemplateOfLevel1 puts first. Entry 4 counts from 0, so
       // the error names level 5, while the file name keeps saying level_01: the level comes from
       // the field, not from the path.
       layout.root.components[0] = BakingToolFields{.level = 4};
       d.layouts.newVisualLevel.push_back(layout);
     },
     "layouts/old/level_01.json", 5, "Level01.BakingTool.level", "entry 4 is not in levels.json (1 levels)"},
    {"two old templates for one level",
     [](auto& d) {
       // Both go into the old-layout list and both name entry 0. Each would pass alone; the
       // different box colours do not make them different levels.
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 0)})}));
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 1)})}));
     },
     "layouts/old/level_01.json", 1, "Level01.BakingTool.level", "a second old-layout template"},
    {"template box type past 2",
     [](auto& d) { d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 4, 0)})})); },
     "layouts/old/level_01.json", 1, "Level01/Layer1/A.BoxCoffeeBehavior.typeBox", "box type 4 is outside 0-2"},
    {"template box colour past the look arrays",
     [](auto& d) { d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 12)})})); },
     "layouts/old/level_01.json", 1, "Level01/Layer1/A.BoxCoffeeBehavior.id", "colour 12 has no look"},
    {"template box outside a layer",
     [](auto& d) {
       // Layer1 holds a proper box, so the template is not empty. The box under "Props" is refused
       // because its parent's name does not start with "Layer".
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1(
           {Node("Layer1", {}, {BoxNode("A", 0, 0)}), Node("Props", {}, {BoxNode("Lost", 0, 1)})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Props/Lost.BoxCoffeeBehavior", "direct child of a \"Layer...\" node"},
    {"template boxes of one layer overlapping",
     [](auto& d) {
       LayoutNode b = BoxNode("B", 1, 1);
       // Box A sits at the origin, so an offset of 1.5 in x and 0.5 in z still leaves the two
       // footprints crossing within the same layer.
       b.position = {1.5f, 0, 0.5f};
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 0), b})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1/B", "overlaps Level01/Layer1/A of its own layer"},
    {"template box nested under a box",
     [](auto& d) {
       LayoutNode outer = BoxNode("A", 0, 0);
       // The inner box has to be added before outer is copied into the initializer list below. Its
       // parent is the box A, not a layer node, although a layer stands further up the path.
       outer.children.push_back(BoxNode("Inner", 0, 1));
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {outer})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1/A/Inner.BoxCoffeeBehavior", "direct child"},
    {"template with duplicate tunnel ids",
     [](auto& d) {
       // Tunnels and chain tunnels share one set of ids within a template: 3 is used once by each
       // kind, and the second one met, T2, gets the error.
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node(
           "Layer1", {},
           {BoxNode("A", 0, 0), Node("T1", {TunnelFields{.id = 3, .boxes = {HeldBox(1, "")}}}),
            Node("T2", {ChainTunnelFields{.id = 3, .boxes = {HeldBox(2, "")}, .data = ChainTunnelData{}}})})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1/T2.ChainTunnel.id", "obstacle id 3 is used twice"},
    {"template chain tunnel without data",
     [](auto& d) {
       // The empty data is the only fault: the id is unique, and a chain tunnel holding no boxes
       // does not keep this error from being reported.
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1(
           {Node("Layer1", {}, {BoxNode("A", 0, 0), Node("C", {ChainTunnelFields{.id = 1, .boxes = {}, .data = {}}})})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1/C.ChainTunnel.data", "needs its ChainTunnelData"},
    {"template tunnel box type past 2",
     [](auto& d) {
       // Boxes inside a tunnel follow the same 0-2 type rule as those lying on the board, and the
       // error path leads through the tunnel's own boxes list.
       BoxInfo held = HeldBox(1, "");
       held.typeBox = 7;
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1(
           {Node("Layer1", {}, {BoxNode("A", 0, 0), Node("T", {TunnelFields{.id = 1, .boxes = {held}}})})}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1/T.Tunnel.boxes[0].typeBox", "box type 7"},
    {"template tunnels without a layer",
     [](auto& d) {
       // The tunnel hangs directly from the root, so there is no "Layer..." child at all, and the
       // error is placed on the root and not on the tunnel.
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("T", {TunnelFields{.id = 1, .boxes = {HeldBox(1, "")}}})}));
     },
     "layouts/old/level_01.json", 1, "Level01", "tunnels need a child named \"Layer...\""},
    {"template layer at a non-finite position",
     [](auto& d) {
       LayoutNode layer = Node("Layer1", {}, {BoxNode("A", 0, 0)});
       // Comparisons such as < and > with NaN are false, so a check written as "below the minimum
       // or above the maximum" would let it pass; finiteness has to be tested on its own.
       layer.position.y = std::numeric_limits<float>::quiet_NaN();
       d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({layer}));
     },
     "layouts/old/level_01.json", 1, "Level01/Layer1.position", "not a finite position"},
    {"template without boxes",
     [](auto& d) { d.layouts.oldVisualLevel.push_back(TemplateOfLevel1({Node("Layer1")})); },
     "layouts/old/level_01.json", 1, "Level01", "the template holds no box"},
    {"template colour in no band",
     [](auto& d) { d.layouts.newVisualLevel.push_back(TemplateOfLevel1({Node("Layer1", {}, {BoxNode("A", 0, 6)})})); },
     "level_difficulty.json", 1, "items[0].pccData", "colour 6 of the level is in no colour band"},
};

class RefusedData : public ::testing::TestWithParam<BadCase> {};

// Applies one case to fresh base data and passes if at least one returned error fits all four
// parts. A failure prints the wanted error beside those returned.
TEST_P(RefusedData, NamesFileLevelAndField) {
  const BadCase& c = GetParam();
  LevelDataSet data = BaseData();
  c.spoil(data);
  const auto errors = ValidateLevelData(data);
  bool found = false;
  for (const auto& error : errors) {
    // The four parts must come from the same error; found keeps its value once true. Comparing the
    // optionals means that a case without a level matches only an error without one.
    found = found || (error.file == c.file && error.level == c.level && error.field.find(c.field) != std::string::npos &&
                      error.message.find(c.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << c.file << " level " << (c.level ? std::to_string(*c.level) : "-") << " field "
                     << c.field << ": " << c.message << "\ngot:" << Describe(errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedData, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores here, so "box
                           // type past 2" becomes "box_type_past_2". Two case names must not
                           // become equal this way, as test names in a suite have to be unique.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
                           return name;
                         });

// Null parts of a set are skipped, not reported, along with the checks that depend on them. Colour
// 40 passes because both the palette and the colour bands are gone, and a default set passes with
// no level table either.
TEST(LevelDataValidator, ToleratesMissingAssets) {
  LevelDataSet data = BaseData();
  data.gameConfig = nullptr;
  data.difficulty = nullptr;
  FirstBox(data).colorBox = 40;  // no palette to hold it against
  EXPECT_TRUE(ValidateLevelData(data).empty()) << Describe(ValidateLevelData(data));
  EXPECT_TRUE(ValidateLevelData(LevelDataSet{}).empty());
}

// The parts are joined by ": ", and an absent level or empty field is left out together with its
// separator, so the second text goes straight from file to message.
TEST(DataError, ReadsFileLevelFieldMessage) {
  EXPECT_EQ((DataError{"levels.json", 3, "levels[2].boxLayers[0].boxes[1].typeBox", "box type 5 is outside 0-2"}.ToString()),
            "levels.json: level 3: levels[2].boxLayers[0].boxes[1].typeBox: box type 5 is outside 0-2");
  EXPECT_EQ((DataError{"game_config.json", std::nullopt, "", "does not parse"}.ToString()), "game_config.json: does not parse");
}

}  // namespace
}  // namespace Qorv::Tazzle
