// The colour choice and the bookkeeping of a dealt cup, with a scripted
// random source so that every draw is known.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level_data/integer_encryptor.h"
#include "board/level_data/level_difficulty_config.h"
#include "board/level_manager.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/pool/object_pool.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Config::LevelDifficultyConfig;
using Runtime::Config::LevelDifficultyConfigItem;
using Runtime::Config::ProgressColorCodeData;
using Runtime::Config::ProgressGroupCountData;

constexpr int32_t kLevelIndex = 7;  // the item's scrambling multiplier

// The item decodes with its own levelIndex, so the test must encode with the same number.
int32_t Scrambled(int32_t v) { return Runtime::Encryption::IntegerEncryptor::Encode(v, kLevelIndex); }

struct Band {
  // The share of the level's cups already used up, in percent. With 1000 cups in total, 601 left
  // means 39.9 and a band at 40 stays closed; 600 left means 40 and opens it.
  int32_t threshold;
  std::vector<int32_t> colours;
  int32_t maxColor = 5;
};

// Scrambles the threshold and each colour by itself, then joins the colours with commas, so {1, 2}
// becomes two encoded numbers and one comma. maxColor is stored as it is.
ProgressColorCodeData ColourBand(const Band& band) {
  ProgressColorCodeData data;
  data.lppValue = Scrambled(band.threshold);
  for (size_t i = 0; i < band.colours.size(); ++i)
    data.ccsValue += (i ? "," : "") + std::to_string(Scrambled(band.colours[i]));
  data.maxColor = band.maxColor;
  return data;
}

struct Colour {
  int32_t id;
  // At 0 the colour weighs nothing in the draw, even with totalRequire above 0; the fall-back can
  // still choose it.
  int32_t require;
  int32_t totalRequire;
  // Above 0 the colour counts as live on the line; once maxColor colours are live, one that is not
  // weighs 0.
  int32_t currentCount = 0;
};

struct ChoiceCase {
  std::string name;
  std::vector<Colour> colours;
  std::vector<Band> bands = {};
  int32_t totalCoffee = 100;
  int32_t reserve = 100;  // cups left in the reserve (the line is empty)
  // The planned colour and how many more cups of it are to come; while that number is above 0, the
  // colour's weight gains 1000.
  IntPair planColor = {};
  // The last dealt colour and its repeats after the first cup, so {1, 9} stands for ten in a row,
  // where the colour's weight drops to 0.
  IntPair lastCombo = {};
  float r = 0;                   // the float draw
  // An index into the colours that the fall-back considers, not a colour id. Left empty, the case
  // expects no integer draw.
  std::optional<int32_t> pick = {};  // the fall-back's integer draw
  std::vector<float> weights = {};
  int32_t chosen;
};

class ColourChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  void SetUp() override {
    board = world.CreateGameObject("Board")->AddComponent<LevelManager>();
    // The source is global, so TearDown must reset it or the next test could draw from this one's
    // script.
    plat::Random::SetSource(random);
  }
  void TearDown() override { plat::Random::SetSource(nullptr); }

  void Arrange(const ChoiceCase& c) {
    auto config = std::make_shared<LevelDifficultyConfig>();
    LevelDifficultyConfigItem item;
    item.levelIndex = kLevelIndex;
    for (const Band& band : c.bands) item.pccData.push_back(ColourBand(band));
    config->items.push_back(item);
    board->currentLevelConfig = config;
    for (const Colour& colour : c.colours)
      board->coloringInfo.push_back({.colorID = colour.id,
                                     .require = colour.require,
                                     .totalRequire = colour.totalRequire,
                                     .currentCount = colour.currentCount});
    board->totalCoffee = c.totalCoffee;
    // With an empty line, the reserve's length sets the progress. front() needs at least one
    // colour in the case, even for a reserve of 0.
    board->coffeeQueue.assign(static_cast<size_t>(c.reserve), c.colours.front().id);
    board->planColor = c.planColor;
    board->lastCombo = c.lastCombo;
    // Pushed for every case because a choice draws one float even when all weights are 0.
    random->PushFloat(c.r);
    if (c.pick) random->PushInt(*c.pick);
  }

  plat::World world;
  LevelManager* board = nullptr;
  std::shared_ptr<plat::ScriptedRandom> random = std::make_shared<plat::ScriptedRandom>();
};

TEST_P(ColourChoiceTest, ChoosesByWeightOrFallsBack) {
  const ChoiceCase& c = GetParam();
  Arrange(c);
  // The choice writes CurrentWeight into coloringInfo, so the weights are read after it.
  EXPECT_EQ(board->PickNewIdCoffee(), c.chosen);
  std::vector<float> weights = {};
  for (const auto& colour : board->coloringInfo) weights.push_back(colour.CurrentWeight);
  EXPECT_EQ(weights, c.weights);
  EXPECT_EQ(random->FloatDraws(), 1);
  EXPECT_EQ(random->IntDraws(), c.pick ? 1 : 0) << "the fall-back draws once, only when the weights chose nothing";
}

const Band kBandAB{0, {1, 2}};

// The chosen colour is the first whose running sum of weights exceeds r. With weights 1 and 1, r =
// 0.5 gives colour 1, r = 1 gives colour 2, and r = 2 is exceeded by no sum and falls back. The
// fall-back looks at colours with totalRequire above 0, within the reached bands if there are
// such: in NoCupsCountedReachesNoBand it is left with 1 and 3, and pick 1 gives 3. Reached bands
// add up their colours, while the latest sets maxColor: BandReachedSetsMaxColor has 1, 2 and 3
// open but a limit of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourChoiceTest,
    ::testing::Values(
        ChoiceCase{.name = "BelowOneGivesTheFirst", .colours = {{1, 4, 4}, {2, 4, 4}}, .bands = {kBandAB},
                   .r = 0.5f, .weights = {1, 1}, .chosen = 1},
        ChoiceCase{.name = "OneGivesTheSecond", .colours = {{1, 4, 4}, {2, 4, 4}}, .bands = {kBandAB},
                   .r = 1.0f, .weights = {1, 1}, .chosen = 2},
        ChoiceCase{.name = "RAtTheSumFallsBack", .colours = {{1, 4, 4}, {2, 4, 4}}, .bands = {kBandAB},
                   .r = 2.0f, .pick = 1, .weights = {1, 1}, .chosen = 2},
        ChoiceCase{.name = "PlannedColourOutweighs", .colours = {{1, 4, 4}, {2, 4, 4}}, .bands = {kBandAB},
                   .planColor = {2, 2}, .r = 1.5f, .weights = {1, 1001}, .chosen = 2},
        ChoiceCase{.name = "SpentPlanWeighsOne", .colours = {{1, 4, 4}, {2, 4, 4}}, .bands = {kBandAB},
                   .planColor = {2, 0}, .r = 0.5f, .weights = {1, 1}, .chosen = 1},
        ChoiceCase{.name = "LiveColourLimit",
                   .colours = {{1, 4, 4, 1}, {2, 4, 4, 1}, {3, 4, 4, 1}, {4, 4, 4, 0}},
                   .bands = {{0, {1, 2, 3, 4}, 3}}, .r = 2.5f, .weights = {1, 1, 1, 0}, .chosen = 3},
        ChoiceCase{.name = "TenInARowIsCapped", .colours = {{1, 4, 4}}, .bands = {{0, {1}}},
                   .lastCombo = {1, 9}, .r = 0, .pick = 0, .weights = {0}, .chosen = 1},
        ChoiceCase{.name = "CoveredColourWeighsNothing", .colours = {{1, 0, 4}, {2, 4, 4}},
                   .bands = {kBandAB}, .r = 0.25f, .weights = {0, 1}, .chosen = 2},
        ChoiceCase{.name = "BandNotYetReached", .colours = {{1, 4, 4}, {2, 4, 4}, {3, 4, 4}},
                   .bands = {{0, {1, 2}}, {40, {3}, 2}}, .totalCoffee = 1000, .reserve = 601, .r = 1.5f,
                   .weights = {1, 1, 0}, .chosen = 2},
        ChoiceCase{.name = "BandReachedSetsMaxColor", .colours = {{1, 4, 4, 1}, {2, 4, 4, 1}, {3, 4, 4}},
                   .bands = {{0, {1, 2}}, {40, {3}, 2}}, .totalCoffee = 1000, .reserve = 600, .r = 1.5f,
                   .weights = {1, 1, 0}, .chosen = 2},
        ChoiceCase{.name = "NoCupsCountedReachesNoBand", .colours = {{1, 4, 4}, {2, 0, 0}, {3, 4, 4}},
                   .bands = {kBandAB}, .totalCoffee = 0, .reserve = 0, .r = 0, .pick = 1, .weights = {0, 0, 0},
                   .chosen = 3},
        ChoiceCase{.name = "FallBackPrefersTheBands", .colours = {{1, 4, 4}, {2, 0, 3}, {3, 0, 3}},
                   .bands = {{0, {3}}}, .r = 0, .pick = 0, .weights = {0, 0, 0}, .chosen = 3},
        ChoiceCase{.name = "NothingLeftToDeal", .colours = {{1, 0, 0}, {2, 0, 0}}, .bands = {kBandAB},
                   .r = 0, .weights = {0, 0}, .chosen = -1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// ---- Dealing a cup into the line.

class DealingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Random::SetSource(random);
    board = world.CreateGameObject("Board")->AddComponent<LevelManager>();
    board->templateCoffee = std::make_shared<plat::Template>(
        "TestCup", [](plat::GameObject& root) { root.AddComponent<CoffeeItem>(); });
    for (int i = 0; i < 3; ++i) {
      plat::GameObject* object = world.CreateGameObject("Slot" + std::to_string(i));
      object->transform().SetPosition({static_cast<float>(i), 0, 0});
      auto* slot = object->AddComponent<SlotConveyor>();
      // Slot 0 is the front of the line: the distances run 2/3, 1/3, 0, so the last slot is the
      // entry end.
      slot->SetCurrentDistance(static_cast<float>(2 - i) / 3.0f);
      board->SlotConveyor.emplace_back(slot);
    }
    auto config = std::make_shared<LevelDifficultyConfig>();
    LevelDifficultyConfigItem item;
    item.levelIndex = kLevelIndex;
    item.pccData.push_back(ColourBand({0, {1, 2}}));
    item.pgcData.push_back({.lppValue = Scrambled(0), .gcValue = Scrambled(4)});
    config->items.push_back(item);
    board->currentLevelConfig = config;
    board->coloringInfo = {{.colorID = 1, .require = 4, .totalRequire = 4}, {.colorID = 2, .require = 4, .totalRequire = 4}};
    board->coffeeQueue = {1, 1, 1, 1, 2, 2, 2, 2};
    board->totalCoffee = 8;
  }
  void TearDown() override { plat::Random::SetSource(nullptr); }

  ColorPickElement& Colour(int32_t id) { return *board->FindColor(id); }

  plat::World world;
  LevelManager* board = nullptr;
  std::shared_ptr<plat::ScriptedRandom> random = std::make_shared<plat::ScriptedRandom>();
};

TEST_F(DealingTest, DealtCupIsBookedAndStartsARun) {
  random->PushFloat(1.5f);  // colour 2
  random->PushInt(3);       // a run of 3 cups
  ASSERT_TRUE(board->SpawnNewCoffee(true));

  CoffeeItem* cup = board->SlotConveyor[0]->CoffeeItem();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->GetID(), 2);
  // The cup is parented to the first free slot at once, while its place and distance are still
  // those of the entry end.
  EXPECT_EQ(cup->parent(), &board->SlotConveyor[0]->gameObject());
  EXPECT_EQ(cup->CurrentDistance, 0.0f);
  EXPECT_EQ(cup->transform().position().x, 2.0f) << "a dealt cup waits at the entry end of the line";
  // Two cups of the run of three remain after this one.
  EXPECT_EQ(board->planColor, (IntPair{2, 2}));
  EXPECT_EQ(board->lastCombo, (IntPair{2, 0}));
  EXPECT_EQ(Colour(2).require, 3);
  EXPECT_EQ(Colour(2).totalRequire, 3);
  EXPECT_EQ(Colour(2).currentCount, 1);
  EXPECT_EQ(board->coffeeQueue, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(board->comboRange, 4);

  // 1000.5 lies within the sum of the weights only because the plan added 1000; with plain weights
  // the choice would fall back and draw an integer.
  random->PushFloat(1000.5f);  // the planned colour 2 (weights 1 and 1001)
  ASSERT_TRUE(board->SpawnNewCoffee(true));
  EXPECT_EQ(board->SlotConveyor[1]->CoffeeItem()->GetID(), 2);
  EXPECT_EQ(board->planColor, (IntPair{2, 1}));
  EXPECT_EQ(board->lastCombo, (IntPair{2, 1}));
  EXPECT_EQ(random->IntDraws(), 1) << "continuing a plan draws no run length";
}

TEST_F(DealingTest, NoRunRangeMeansARunOfOne) {
  // A range of 1 leaves nothing to draw, so the run is this one cup and the plan ends with 0 to
  // come.
  board->currentLevelConfig->items[0].pgcData[0].gcValue = Scrambled(1);
  random->PushFloat(0.5f);
  ASSERT_TRUE(board->SpawnNewCoffee(true));
  EXPECT_EQ(board->planColor, (IntPair{1, 0}));
  EXPECT_EQ(random->IntDraws(), 0);
}

TEST_F(DealingTest, FullLineOrEmptyReserveDealsNothing) {
  // No draws are scripted, so the test asks only whether each deal succeeds, not which colour it
  // takes.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(board->SpawnNewCoffee(true));
  EXPECT_FALSE(board->SpawnNewCoffee(true)) << "no free slot";
  EXPECT_EQ(board->coffeeQueue.size(), 5u);

  LevelManager& other = *world.CreateGameObject("Other")->AddComponent<LevelManager>();
  other.SlotConveyor.emplace_back(world.CreateGameObject("Slot")->AddComponent<SlotConveyor>());
  // A free slot is there, but the reserve is empty and the colour is given no cups to require.
  other.coloringInfo = {{.colorID = 1}};
  EXPECT_FALSE(other.SpawnNewCoffee(true)) << "no colour left";
  EXPECT_EQ(other.SlotConveyor[0]->CoffeeItem(), nullptr);
}

TEST_F(DealingTest, DealByColourLeavesPlanAndRunAlone) {
  board->planColor = {1, 2};
  board->lastCombo = {1, 3};
  // This overload takes the colour and the slot from its caller: slot 1 is used although slot 0 is
  // free, and nothing is drawn.
  board->SpawnNewCoffee(2, board->SlotConveyor[1].Get());
  CoffeeItem* cup = board->SlotConveyor[1]->CoffeeItem();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->GetID(), 2);
  EXPECT_EQ(cup->CurrentDistance, 0.0f);
  EXPECT_EQ(board->planColor, (IntPair{1, 2}));
  EXPECT_EQ(board->lastCombo, (IntPair{1, 3}));
  EXPECT_EQ(Colour(2).require, 3);
  EXPECT_EQ(Colour(2).totalRequire, 3);
  EXPECT_EQ(board->coffeeQueue.size(), 8u) << "the caller takes the colour out of the reserve";
  EXPECT_EQ(random->FloatDraws() + random->IntDraws(), 0);
}

TEST_F(DealingTest, BrokenCupTemplateLeavesTheBooksAlone) {
  board->templateCoffee = std::make_shared<plat::Template>("NoCup", [](plat::GameObject&) {});
  // Repeated with both overloads, so that a booking or an object left behind by one failed deal
  // would add up and show.
  for (int deal = 0; deal < 3; ++deal) {
    random->PushFloat(1.5f);
    random->PushInt(3);
    EXPECT_FALSE(board->SpawnNewCoffee(true));
    board->SpawnNewCoffee(1, board->SlotConveyor[1].Get());
  }
  EXPECT_EQ(board->SlotConveyor[0]->CoffeeItem(), nullptr);
  EXPECT_EQ(board->SlotConveyor[1]->CoffeeItem(), nullptr);
  EXPECT_EQ(board->planColor, (IntPair{}));
  EXPECT_EQ(board->lastCombo, (IntPair{}));
  for (int32_t id : {1, 2}) {
    EXPECT_EQ(Colour(id).require, 4) << "colour " << id;
    EXPECT_EQ(Colour(id).totalRequire, 4) << "colour " << id;
  }
  EXPECT_EQ(board->coffeeQueue.size(), 8u);
  EXPECT_EQ(plat::ObjectPool::Get("Main").SpawnedCount(), 0u) << "the cup-less object goes back to the pool";
}

}  // namespace
}  // namespace Qorv::Tazzle
