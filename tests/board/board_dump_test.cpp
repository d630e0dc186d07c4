// The board dump of started levels: its keys, a dealt line that follows the
// level's bands, covered and hidden boxes, and runs that a seed reproduces.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/board_dump.h"
#include "board/board_events.h"
#include "board/level_data/level_difficulty_config.h"
#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/support/level_scene_run.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

using testing::LevelSceneRun;

// Long enough for the opening deal to finish: the tests below expect a full line after this many
// frames.
constexpr int kStartFrames = 150;

// Each call builds its own scene and drops it on return, so two calls share no board and can be
// compared as separate runs.
nlohmann::json DumpAfterStart(int32_t level, uint32_t seed) {
  LevelSceneRun run({.level = level, .seed = seed});
  run.Frames(kStartFrames);
  return run.Dump();
}

TEST(BoardDumpTest, LevelOneAfterItsStart) {
  const nlohmann::json dump = DumpAfterStart(1, 1);
  std::set<std::string> keys;
  for (const auto& [key, value] : dump.items()) keys.insert(key);
  // The whole key set is compared, so a key added to the dump or removed from it has to be changed
  // here too.
  EXPECT_EQ(keys, (std::set<std::string>{"level", "totalCoffee", "levelProgress", "line", "reserve", "bar", "boxes",
                                         "obstacles", "combo", "swapColor", "IsEndGame", "events"}));
  EXPECT_EQ(dump["combo"], 0);
  EXPECT_TRUE(dump["obstacles"].empty());
  EXPECT_EQ(dump["level"], 1);
  EXPECT_EQ(dump["IsEndGame"], false);
  // 12 cups are the 8 in the line plus the 4 in reserve, and also fill 3 boxes of 4 places.
  EXPECT_EQ(dump["totalCoffee"], 12);
  EXPECT_EQ(dump["levelProgress"], 1.0);
  ASSERT_EQ(dump["line"].size(), 8u);
  for (const auto& cup : dump["line"]) EXPECT_TRUE(cup.is_number_integer()) << "the line is full";
  EXPECT_EQ(dump["reserve"].size(), 4u);
  ASSERT_EQ(dump["boxes"].size(), 3u);
  EXPECT_EQ(dump["boxes"][0]["name"], "Box_1");
  EXPECT_EQ(dump["boxes"][2]["name"], "Box_3");
  for (const auto& box : dump["boxes"]) {
    EXPECT_EQ(box["covered"], false);
    EXPECT_EQ(box["hidden"], false);
    EXPECT_EQ(box["position"].size(), 3u);
  }
  ASSERT_EQ(dump["bar"].size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    // Places 0 to 4 are open, while 5 and 6 start locked.
    EXPECT_EQ(dump["bar"][i]["locked"], i >= 5) << i;
    EXPECT_TRUE(dump["bar"][i]["box"].is_null());
    EXPECT_TRUE(dump["bar"][i]["name"].is_null());
    EXPECT_TRUE(dump["bar"][i]["cups"].empty());
  }
  EXPECT_NE(dump["swapColor"][0], dump["swapColor"][1]);
}

TEST(BoardDumpTest, EverySampleLevelDealsItsStartingBands) {
  size_t levels = 0;
  {
    // The probe only serves to read the number of levels. Its own scope ends it before the loop
    // builds the next scene.
    LevelSceneRun probe;
    levels = probe.data().levelTable->levels.size();
  }
  ASSERT_GE(levels, 10u);
  bool sawCovered = false;
  bool sawHidden = false;
  // Level numbers start at 1, so the last one equals the table's size.
  for (int32_t level = 1; level <= static_cast<int32_t>(levels); ++level) {
    LevelSceneRun run({.level = level});
    run.Frames(kStartFrames);
    const auto* item = run.data().difficulty->ItemFor(level);
    ASSERT_NE(item, nullptr);
    // Gathers the colours allowed at the start: the codes of the bands whose decrypted LPP value
    // is 0 or less. Both getters take the item's own levelIndex, not the loop's level. A band with
    // a higher value is left out, so a cup dealt from it too early fails below.
    std::set<int32_t> startColours;
    for (const auto& band : item->pccData)
      if (band.GetDecryptedLPPValue(item->levelIndex) <= 0)
        for (int32_t c : band.GetDecryptedColorCodes(item->levelIndex)) startColours.insert(c);

    const nlohmann::json dump = run.Dump();
    for (const auto& cup : dump["line"]) {
      ASSERT_TRUE(cup.is_number_integer()) << "level " << level;
      EXPECT_TRUE(startColours.count(cup.get<int32_t>())) << "level " << level << " dealt colour " << cup;
    }
    // No box has been tapped yet, so each cup is still in the line or in reserve and the two add
    // up to the total.
    EXPECT_EQ(dump["line"].size() + dump["reserve"].size(), static_cast<size_t>(dump["totalCoffee"].get<int>()));

    // The dump tells covered and hidden boxes as the boxes see themselves.
    const auto& boxes = run.board().spawnedBox;
    ASSERT_EQ(dump["boxes"].size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(dump["boxes"][i]["name"], boxes[i]->gameObject().name());
      EXPECT_EQ(dump["boxes"][i]["covered"], !boxes[i]->IsActive);
      EXPECT_EQ(dump["boxes"][i]["hidden"], boxes[i]->IsHiding);
      // Collected over all levels, since one level need not have either kind. Without the two
      // checks after the loop, the comparisons above could pass on levels where both flags are
      // false throughout.
      sawCovered = sawCovered || dump["boxes"][i]["covered"].get<bool>();
      sawHidden = sawHidden || dump["boxes"][i]["hidden"].get<bool>();
    }
  }
  EXPECT_TRUE(sawCovered);
  EXPECT_TRUE(sawHidden);
}

TEST(BoardDumpTest, BarBoxesShowTheCupInEachPlaceAndTheComboCounter) {
  LevelSceneRun run({.level = 1});
  run.Frames(kStartFrames);
  // The box of the front cup's colour takes cups at once.
  const int32_t front = run.Dump()["line"][0].get<int32_t>();
  const auto& boxes = run.board().spawnedBox;
  // A box's ID is the colour it takes, so it can be compared directly with the cup number at the
  // front of the line.
  const auto match = std::find_if(boxes.begin(), boxes.end(), [front](const auto& b) { return b->GetID() == front; });
  ASSERT_NE(match, boxes.end());
  BoxCoffeeBehavior& box = **match;
  // Calls the box's tap handler directly, without going through input. It is the first box tapped,
  // so it is looked for in bar place 0.
  box.OnMouseDownCustom();
  run.Frames(60);
  const nlohmann::json dump = run.Dump();
  const nlohmann::json& slot = dump["bar"][0];
  EXPECT_EQ(slot["name"], box.gameObject().name());
  EXPECT_EQ(slot["box"], box.GetID());
  ASSERT_EQ(slot["cups"].size(), 4u) << "one entry per place";
  size_t filled = 0;
  for (size_t i = 0; i < 4; ++i) {
    // The dump has four entries even when the box holds fewer cups. The size is tested first so
    // that a short list is never indexed past its end, and an empty entry within the list counts
    // as no cup as well.
    const bool cupThere = box.coffees.size() > i && box.coffees[i];
    EXPECT_EQ(slot["cups"][i].is_null(), !cupThere) << "place " << i;
    if (cupThere) {
      EXPECT_EQ(slot["cups"][i], box.GetID()) << "place " << i;
      ++filled;
    }
  }
  EXPECT_GT(filled, 0u) << "the line had cups of the box's colour";
  EXPECT_EQ(dump["combo"], 0);

  // With every box on the bar the level plays out; full boxes count in the combo.
  for (const auto& other : boxes) {
    // The box already on the bar is skipped by identity, so it is not tapped a second time.
    if (other.Get() != &box) other->OnMouseDownCustom();
  }
  int peak = 0;
  // The combo is read after every single frame and its highest value kept, because a look at the
  // end alone would miss a combo that had risen and dropped back to 0.
  for (int frame = 0; frame < 600; ++frame) {
    run.Frames(1);
    const int combo = run.Dump()["combo"].get<int>();
    // The assert stops at the first frame where dump and counter disagree, instead of reporting up
    // to 600 of them.
    ASSERT_EQ(combo, run.board().currentCombo->Value()) << "frame " << frame;
    peak = std::max(peak, combo);
  }
  EXPECT_GT(peak, 0);
}

TEST(BoardDumpTest, ObstaclesListTheBoxesTheyHoldWithTheirState) {
  {
    // Level 6: one tunnel of three boxes; the exit is clear, so the first is out.
    LevelSceneRun run({.level = 6});
    run.Frames(kStartFrames);
    const nlohmann::json obstacles = run.Dump()["obstacles"];
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0]["kind"], "Tunnel");
    EXPECT_EQ(obstacles[0]["id"], 1);
    EXPECT_EQ(obstacles[0]["exitClear"], true);
    // A vector of pairs keeps the order, so this checks which box comes out first as well as the
    // state of each.
    std::vector<std::pair<std::string, std::string>> states;
    for (const auto& box : obstacles[0]["boxes"]) states.emplace_back(box["name"], box["state"]);
    EXPECT_EQ(states, (std::vector<std::pair<std::string, std::string>>{
                          {"Box_10", "out"}, {"Box_11", "inside"}, {"Box_12", "inside"}}));
  }
  {
    // Level 7: a chain tunnel whose boxes enter one after another.
    LevelSceneRun run({.level = 7});
    run.Frames(kStartFrames);
    const nlohmann::json obstacles = run.Dump()["obstacles"];
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0]["kind"], "ChainTunnel");
    // A set, because the number of boxes in each state is not fixed here: at least one must ride,
    // at least one must wait, and no third state may appear. Progress is read for riding boxes
    // only, as a share from 0 to 1.
    std::set<std::string> states;
    for (const auto& box : obstacles[0]["boxes"]) {
      states.insert(box["state"]);
      if (box["state"] == "riding") {
        EXPECT_GE(box["progress"].get<double>(), 0.0);
        EXPECT_LE(box["progress"].get<double>(), 1.0);
      }
    }
    EXPECT_EQ(states, (std::set<std::string>{"riding", "waiting"}));
  }
}

TEST(BoardDumpTest, SeedReproducesARun) {
  // Comparing the serialised text covers the whole dump, events included, not only the dealt line.
  EXPECT_EQ(DumpAfterStart(8, 42).dump(), DumpAfterStart(8, 42).dump());
}

TEST(BoardDumpTest, OtherSeedsDealOtherLines) {
  const nlohmann::json first = DumpAfterStart(8, 1)["line"];
  bool differs = false;
  // Two seeds may deal the same line by chance, so seeds 2 to 6 are tried against seed 1 and the
  // loop ends at the first that differs. The test fails only if all five match.
  for (uint32_t seed = 2; seed <= 6 && !differs; ++seed) differs = DumpAfterStart(8, seed)["line"] != first;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace Qorv::Tazzle

namespace Qorv::Tazzle {
namespace {

TEST(BoardDumpTest, EventsCarryTheFieldsTheirRecordsDeclare) {
  plat::World world;
  // The recorder has to exist before the events are raised, as it can only hold what it was there
  // to hear.
  BoardEventRecorder recorder;
  plat::EventBus::Raise(CollectCoffeeEvent{4});
  plat::EventBus::Raise(CompleteEvent{});
  // Without a board the dump still carries the events, so no level has to be started for this
  // check.
  const nlohmann::json events = DumpBoard(nullptr, recorder.events())["events"];
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "CollectCoffeeEvent");
  // The inner pair makes this the object {"quantity": 4}. For the record without fields the key is
  // absent altogether, not present with an empty object.
  EXPECT_EQ(events[0]["fields"], (nlohmann::json{{"quantity", 4}}));
  EXPECT_FALSE(events[1].contains("fields")) << "a record without fields";
}

}  // namespace
}  // namespace Qorv::Tazzle
