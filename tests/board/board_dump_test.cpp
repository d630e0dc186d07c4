// The board dump of started levels: its keys, a dealt line that follows the
// level's bands, covered and hidden boxes, and runs that a seed reproduces.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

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

constexpr int kStartFrames = 150;

nlohmann::json DumpAfterStart(int32_t level, uint32_t seed) {
  LevelSceneRun run({.level = level, .seed = seed});
  run.Frames(kStartFrames);
  return run.Dump();
}

TEST(BoardDumpTest, LevelOneAfterItsStart) {
  const nlohmann::json dump = DumpAfterStart(1, 1);
  std::set<std::string> keys;
  for (const auto& [key, value] : dump.items()) keys.insert(key);
  EXPECT_EQ(keys, (std::set<std::string>{"level", "totalCoffee", "levelProgress", "line", "reserve", "bar", "boxes",
                                         "swapColor", "IsEndGame", "events"}));
  EXPECT_EQ(dump["level"], 1);
  EXPECT_EQ(dump["IsEndGame"], false);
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
    EXPECT_EQ(dump["bar"][i]["locked"], i >= 5) << i;
    EXPECT_TRUE(dump["bar"][i]["box"].is_null());
  }
  EXPECT_NE(dump["swapColor"][0], dump["swapColor"][1]);
}

TEST(BoardDumpTest, EverySampleLevelDealsItsStartingBands) {
  size_t levels = 0;
  {
    LevelSceneRun probe;
    levels = probe.data().levelTable->levels.size();
  }
  ASSERT_GE(levels, 10u);
  bool sawCovered = false;
  bool sawHidden = false;
  for (int32_t level = 1; level <= static_cast<int32_t>(levels); ++level) {
    LevelSceneRun run({.level = level});
    run.Frames(kStartFrames);
    const auto* item = run.data().difficulty->ItemFor(level);
    ASSERT_NE(item, nullptr);
    std::set<int32_t> startColours;
    for (const auto& band : item->pccData)
      if (band.GetDecryptedLPPValue(item->levelIndex) <= 0)
        for (int32_t c : band.GetDecryptedColorCodes(item->levelIndex)) startColours.insert(c);

    const nlohmann::json dump = run.Dump();
    for (const auto& cup : dump["line"]) {
      ASSERT_TRUE(cup.is_number_integer()) << "level " << level;
      EXPECT_TRUE(startColours.count(cup.get<int32_t>())) << "level " << level << " dealt colour " << cup;
    }
    EXPECT_EQ(dump["line"].size() + dump["reserve"].size(), static_cast<size_t>(dump["totalCoffee"].get<int>()));

    // The dump tells covered and hidden boxes as the boxes see themselves.
    const auto& boxes = run.board().spawnedBox;
    ASSERT_EQ(dump["boxes"].size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(dump["boxes"][i]["name"], boxes[i]->gameObject().name());
      EXPECT_EQ(dump["boxes"][i]["covered"], !boxes[i]->IsActive);
      EXPECT_EQ(dump["boxes"][i]["hidden"], boxes[i]->IsHiding);
      sawCovered = sawCovered || dump["boxes"][i]["covered"].get<bool>();
      sawHidden = sawHidden || dump["boxes"][i]["hidden"].get<bool>();
    }
  }
  EXPECT_TRUE(sawCovered);
  EXPECT_TRUE(sawHidden);
}

TEST(BoardDumpTest, SeedReproducesARun) {
  EXPECT_EQ(DumpAfterStart(8, 42).dump(), DumpAfterStart(8, 42).dump());
}

TEST(BoardDumpTest, OtherSeedsDealOtherLines) {
  const nlohmann::json first = DumpAfterStart(8, 1)["line"];
  bool differs = false;
  for (uint32_t seed = 2; seed <= 6 && !differs; ++seed) differs = DumpAfterStart(8, seed)["line"] != first;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace Qorv::Tazzle

namespace Qorv::Tazzle {
namespace {

TEST(BoardDumpTest, EventsCarryTheFieldsTheirRecordsDeclare) {
  plat::World world;
  BoardEventRecorder recorder;
  plat::EventBus::Raise(CollectCoffeeEvent{4});
  plat::EventBus::Raise(CompleteEvent{});
  const nlohmann::json events = DumpBoard(nullptr, recorder.events())["events"];
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "CollectCoffeeEvent");
  EXPECT_EQ(events[0]["fields"], (nlohmann::json{{"quantity", 4}}));
  EXPECT_FALSE(events[1].contains("fields")) << "a record without fields";
}

}  // namespace
}  // namespace Qorv::Tazzle
