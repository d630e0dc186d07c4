// The tray board's fresh level start: skin, rate table, record, cells and
// table pieces, tile items and the first deal, with its order of draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/time/time.h"
#include "platform/scene/game_object.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tile_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/level_data/tray_data_validator.h"
#include "sibling_game/support/tray_scene_run.h"
#include "platform/ui/text.h"
#include "platform/scene/transform.h"

namespace Qorv::Loftra::testing {
namespace {

using ::testing::ElementsAre;

// A random source that answers from a script, then from a seeded source,
// and records every draw.
class RecordingRandom final : public plat::RandomSource {
 public:
  // The fixed seed makes draws beyond the script repeat from run to run, so a test may script its
  // first few draws and leave the others to this source.
  plat::XorShiftRandom rest{7};
  // Returned as they stand, unlike the integers, so a test can hand over a bound itself, such as
  // 100 out of 100.
  std::deque<float> floats;
  std::deque<int32_t> ints;  // offsets from the lower bound
  std::vector<std::string> draws;

  // The request is logged before its answer is chosen, so scripted and unscripted draws both show
  // in the record. Floats and integers have separate queues, and using up one leaves the other in
  // step.
  float Range(float a, float b) override {
    draws.push_back("float " + Text(a) + " " + Text(b));
    if (floats.empty()) return rest.Range(a, b);
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
  // The scripted offset is added to the lower bound: 1 in a request for 2 to 5 gives 3. Nothing
  // holds the sum below the upper bound, so a script must stay inside the range the caller asks
  // for.
  int32_t Range(int32_t a, int32_t b) override {
    draws.push_back("int " + std::to_string(a) + " " + std::to_string(b));
    if (ints.empty()) return rest.Range(a, b);
    const int32_t v = a + ints.front();
    ints.pop_front();
    return v;
  }

 private:
  // The cast drops the fraction, so the bound 100.0 is recorded as "100". Two bounds that differ
  // in their fraction alone look alike in the record.
  static std::string Text(float v) { return std::to_string(static_cast<int>(v)); }
};

// One plain 3 x 2 level; `stage` sets its only stage.
TraySceneRun::Options OneStageLevel(Stage stage, std::shared_ptr<plat::RandomSource> random = {}) {
  TraySceneRun::Options options;
  options.random = std::move(random);
  // The stage is captured by value because the edit runs after this function has returned. It
  // replaces the whole level list, which leaves the run a single entry to play.
  options.edit = [stage](TrayDataSet& data) {
    LevelData level;
    level.stages = {stage};
    level.tiles = {TileRow{{{0}, {0}, {0}}}, TileRow{{{0}, {0}, {0}}}};
    data.levelTable->levels = {level};
  };
  return options;
}

TEST(TrayLevelStart, SkinFollowsTheLevelInBlocksOfFive) {
  struct Case {
    int32_t level, skin;
  };
  // The expected index is (level - 1) / 5 rounded down, then wrapped into 0 to 4. Level 26 gives
  // 25 / 5 = 5, which wraps to 0. Level 0 gives -1 / 5, rounded down to -1, which wraps to 4;
  // cutting towards zero would give 0 there.
  for (const Case c : {Case{1, 0}, {5, 0}, {6, 1}, {25, 4}, {26, 0}, {0, 4}, {-4, 4}, {-5, 3}})
    EXPECT_EQ(LevelManager::SkinIndex(c.level), c.skin) << "level " << c.level;
}

TEST(TrayLevelStart, RateTableByLevelAndStageIndex) {
  struct Case {
    int32_t level, stage;
    RateTable table;
  };
  // {1, 1, 1} means that no table applies, as for levels 1 and 6, stage 0 and stage 3. The other
  // rows add up to 100, such as 15 + 45 + 40. Level 15 no longer uses the rows of levels 7 and 14.
  for (const Case& c : {Case{1, 1, {1, 1, 1}}, {6, 2, {1, 1, 1}}, {7, 0, {1, 1, 1}}, {7, 1, {20, 40, 40}},
                        {14, 2, {10, 30, 60}}, {15, 1, {15, 45, 40}}, {30, 2, {5, 30, 65}}, {15, 3, {1, 1, 1}}})
    EXPECT_EQ(LevelManager::RateTableFor(c.level, c.stage), c.table) << c.level << "/" << c.stage;
}

TEST(TrayLevelStart, ALevelStartedAfterOneEndingAtStageTwoTakesTheStageTwoTable) {
  TraySceneRun::Options options;
  options.level = 7;
  // The table is picked with the index the previous level left behind, before that index goes back
  // to 0. Resetting it first would pick the stage 0 result, {1, 1, 1}.
  options.stageIndexBefore = 2;
  TraySceneRun run(options);
  run.Frames(1);
  EXPECT_EQ(run.board().rateQuantity, (RateTable{10, 30, 60}));
  EXPECT_EQ(run.board().CurrentStageIndex->Value(), 0) << "the new level itself starts at its first stage";
  // The table's three weights stand for one, two and three items, so three is the limit whatever
  // is drawn.
  for (const auto& tray : run.board().tray)
    for (const auto& pack : tray.Get()->PackObjects) EXPECT_LE(pack.Get()->ItemCount(), 3);
}

TEST(TrayLevelStart, LevelSevenAtStageZeroDealsAmountRandomItems) {
  TraySceneRun::Options options;
  options.level = 7;
  TraySceneRun run(options);
  run.Frames(1);
  const Stage& stage = *run.board().CurrentStage;
  for (const auto& tray : run.board().tray) {
    // With no rate table in force the count comes from amountRandom, whose upper bound is
    // excluded: {2, 3} can give nothing but 2.
    const int32_t count = tray.Get()->PackObjects.front().Get()->ItemCount();
    EXPECT_GE(count, stage.amountRandom.x);
    EXPECT_LT(count, stage.amountRandom.y);
  }
}

TEST(TrayLevelStart, WeightsDecideHowManyPacksATrayGets) {
  struct Case {
    std::vector<int32_t> weights;
    float r;
    size_t packs;
  };
  // The results fit a running sum that r must stay below. With {40, 60}, r = 40 is not below 40
  // but is below 100, so the tray gets two packs. At r = 100 no sum is above it, and the tray
  // falls back to one pack, as it does when both weights are 0.
  for (const Case& c : {Case{{100, 0}, 50, 1}, {{0, 100}, 50, 2}, {{0, 0}, 0, 1}, {{40, 60}, 100, 1}, {{40, 60}, 40, 2}}) {
    auto random = std::make_shared<RecordingRandom>();
    // Tray 1's k draw is the first float when no rate table applies.
    random->floats = {c.r};
    Stage stage;
    stage.types = {0, 1};
    stage.require = {{false, 0, 0, 6}};
    // These weights belong to tray 1, which is why the test looks at tray[0] alone.
    stage.randomBoardWeight1 = c.weights;
    TraySceneRun run(OneStageLevel(stage, random));
    run.Frames(1);
    EXPECT_EQ(run.board().tray[0].Get()->PackObjects.size(), c.packs) << "r " << c.r;
  }
}

TEST(TrayLevelStart, TypeCountOfADealtPack) {
  struct Case {
    plat::Vec2Int bounds;
    std::vector<int32_t> types;
    int32_t n;
  };
  // No random source is passed in, so the count is fixed by the stage. The cases fit the middle of
  // the bounds, (1 + 3) / 2 = 2, held to the number of types: the same bounds with a single type
  // give 1.
  for (const Case& c : {Case{{2, 2}, {0, 1, 2, 3}, 2}, {{1, 3}, {0, 1, 2, 3, 4}, 2}, {{3, 3}, {0, 1, 2, 3, 4}, 3},
                        {{1, 3}, {0}, 1}}) {
    Stage stage;
    stage.types = c.types;
    stage.elementTypePerTray = c.bounds;
    EXPECT_EQ(DealtTypeCount(stage), c.n);
  }
}

TEST(TrayLevelStart, DrawsComeInTheDealingOrder) {
  auto random = std::make_shared<RecordingRandom>();
  Stage stage;
  stage.types = {0, 1, 2};
  stage.require = {{false, 0, 0, 6}};
  // The range holds one whole number, so each pack gets two items, and the number of item draws to
  // script is known.
  stage.amountRandom = {2, 3};
  // All the weight lies on the second entry, so tray 2 gets two packs while the other trays keep
  // one.
  stage.randomBoardWeight2 = {0, 100};
  // Distinct-type picks: tray 1 draws 0, 0 (repeat), 1; items then pick.
  random->ints = {0, 0, 0,        // a for trays 1-3
                  0, 0, 1, 0, 1,  // tray 1: types 0, 0 (again), 1; two items
                  2, 1, 0, 0,     // tray 2, pack 1: types 2, 1; two items
                  0, 1, 0, 0,     // tray 2, pack 2
                  0, 1, 0, 0};    // tray 3
  TraySceneRun run(OneStageLevel(stage, random));
  run.Frames(1);
  // The three item counts are drawn first. Then each tray draws a float for its number of packs
  // and, pack by pack, its types out of three and its items out of the two types picked. Tray 1
  // has a third type draw because its second one repeated type 0.
  std::vector<std::string> expected = {"int 2 3", "int 2 3", "int 2 3", "float 0 100",
                                       "int 0 3", "int 0 3", "int 0 3", "int 0 2", "int 0 2",
                                       "float 0 100", "int 0 3", "int 0 3", "int 0 2", "int 0 2",
                                       "int 0 3", "int 0 3", "int 0 2", "int 0 2",
                                       "float 0 100", "int 0 3", "int 0 3", "int 0 2", "int 0 2"};
  // Later draws are cut off so that the deal alone is compared. The size check comes first because
  // resize would otherwise pad a short record with empty strings.
  ASSERT_GE(random->draws.size(), expected.size());
  random->draws.resize(expected.size());
  EXPECT_EQ(random->draws, expected);
  const PackObject& first = *run.board().tray[0].Get()->PackObjects.front().Get();
  // Item draws are positions in the pack's own list of picked types: 0 and 1 in {0, 1} give types
  // 0 and 1. Slots without an item read -1.
  EXPECT_THAT(first.SlotTypes(), ElementsAre(0, 1, -1, -1, -1, -1));
}

TEST(TrayLevelStart, TheUniformCountIsDrawnEvenWhenTheRateTableDecides) {
  auto random = std::make_shared<RecordingRandom>();
  TraySceneRun::Options options = OneStageLevel({}, random);
  options.level = 7;
  // Stage index 1 at level 7 selects {20, 40, 40}. The running sums are 20, 60 and 100, so r = 95
  // falls in the third part.
  options.stageIndexBefore = 1;
  // This replaces the edit made by OneStageLevel; the random source is what remains of those
  // options.
  options.edit = [](TrayDataSet& data) {
    LevelData level;
    Stage stage;
    stage.types = {0, 1};
    stage.require = {{false, 0, 0, 6}};
    level.stages = {stage};
    level.tiles = {TileRow{{{0}, {0}}}};
    // Seven copies give level 7 an entry of its own, so the result does not depend on how a level
    // past the table wraps.
    data.levelTable->levels.assign(7, level);
  };
  random->floats = {95};  // tray 1's quantity: r = 95 of 100 gives 3 items
  TraySceneRun run(options);
  run.Frames(1);
  // The drawn 2 is not used, yet the draw has to stay: leaving it out would shift the later draws
  // of a seeded deal and change the board.
  EXPECT_EQ(random->draws[0], "int 2 3");
  EXPECT_EQ(random->draws[1], "float 0 100");
  EXPECT_EQ(run.board().tray[0].Get()->PackObjects.front().Get()->ItemCount(), 3);
}

TEST(TrayLevelStart, ATypeCountAboveTheDistinctTypesIsCappedWithOneWarning) {
  Stage stage;
  // Three entries but one distinct type. A pick that repeats is drawn again, so without the cap a
  // pack asking for three different types would go on drawing.
  stage.types = {0, 0, 0};
  stage.elementTypePerTray = {3, 3};
  stage.require = {{false, 0, 0, 6}};
  plat::LogCapture log;
  TraySceneRun run(OneStageLevel(stage));
  run.Frames(1);
  // The count is three because each of the three trays is dealt one pack.
  EXPECT_EQ(log.Count("cannot give 3 types per pack"), 3u) << "one per dealt pack";
  for (const auto& tray : run.board().tray) EXPECT_EQ(tray.Get()->PackObjects.size(), 1u);
}

TEST(TrayLevelStart, NoPackGetsMoreThanSixItems) {
  Stage stage;
  stage.types = {0, 1};
  stage.require = {{false, 0, 0, 6}};
  // The range always gives 9, more than the six slots of a pack.
  stage.amountRandom = {9, 10};
  TraySceneRun run(OneStageLevel(stage));
  run.Frames(1);
  for (const auto& tray : run.board().tray) EXPECT_EQ(tray.Get()->PackObjects.front().Get()->ItemCount(), 6);
  // A pack built from an explicit list obeys the same limit: of the eight types given here, six
  // become items.
  const PackObject* spawned = run.board().SpawnPackWithID({0, 1, 0, 1, 0, 1, 0, 1});
  EXPECT_EQ(spawned->ItemCount(), 6);
}

TEST(TrayLevelStart, CellsAreRowMajorWithHolesInactiveAndNeverEmpty) {
  TraySceneRun::Options options;
  options.level = 2;  // holes in the four corners
  TraySceneRun run(options);
  run.Frames(1);
  LevelManager& board = run.board();
  // Four columns by six rows, with the holes included, so that an index can be worked out from the
  // row and column.
  ASSERT_EQ(board.grids.size(), 24u);
  for (int32_t row = 0; row < board.Row; ++row)
    for (int32_t col = 0; col < board.Col; ++col) {
      // Column 3 of row 2 is at index 2 * 4 + 3 = 11. The object's name puts the column first, so
      // that cell is "Cell_3_2".
      const GridComponent& cell = *board.grids[static_cast<size_t>(row * board.Col + col)].Get();
      EXPECT_EQ(cell.gameObject().name(), "Cell_" + std::to_string(col) + "_" + std::to_string(row));
      const bool corner = (row == 0 || row == 5) && (col == 0 || col == 3);
      EXPECT_EQ(cell.gameObject().activeSelf(), !corner);
      // A hole holds no pack and still reads as not empty, so a search for free cells by IsEmpty
      // passes over it. GetGrid does return it.
      EXPECT_EQ(cell.IsEmpty(), !corner);
      EXPECT_EQ(board.GetGrid({col, row}), &cell);
    }
}

TEST(TrayLevelStart, GetGridOutsideTheBoardIsNothing) {
  TraySceneRun run;
  run.Frames(1);
  // Both axes need their own check. {4, 0} would turn into index 4, which is a real cell, column 0
  // of row 1.
  for (plat::Vec2Int p : {plat::Vec2Int{-1, 0}, {0, -1}, {4, 0}, {0, 6}, {4, 6}}) EXPECT_EQ(run.board().GetGrid(p), nullptr);
  EXPECT_NE(run.board().GetGrid({3, 5}), nullptr);
}

TEST(TrayLevelStart, TileItemsSitOnHaveItemCells) {
  TraySceneRun::Options options;
  options.level = 13;  // grass, rainbow, toast and an ad tile
  TraySceneRun run(options);
  run.Frames(1);
  // A multiset keeps duplicates, so the two grass tiles are counted and not merely seen.
  std::multiset<std::string> kinds;
  for (const auto& ref : run.board().grids) {
    const GridComponent& cell = *ref.Get();
    const ItemOnTileBehaviour* item = cell.Item.Get();
    if (!item) continue;
    EXPECT_EQ(item->Parent.Get(), &cell);
    if (dynamic_cast<const GrassItem*>(item)) {
      kinds.insert("grass");
      EXPECT_TRUE(cell.IsEmpty()) << "grass leaves its cell open";
    } else if (auto* toast = dynamic_cast<const ToastItemBehavior*>(item)) {
      kinds.insert("toast");
      EXPECT_EQ(toast->health, 3);
      EXPECT_EQ(toast->changeHealthPlayer.size(), 2u);
      EXPECT_FALSE(cell.IsEmpty());
    } else {
      // The last kind is found by elimination: whatever is not grass, toast or rainbow is counted
      // as "ads".
      kinds.insert(dynamic_cast<const RainBowItem*>(item) ? "rainbow" : "ads");
      EXPECT_FALSE(cell.IsEmpty());
    }
  }
  EXPECT_EQ(kinds, (std::multiset<std::string>{"ads", "grass", "grass", "rainbow", "toast"}));
}

TEST(TrayLevelStart, ATablePieceOnRowZeroSeesItsFarNeighbourAsMissing) {
  TraySceneRun run;
  run.Frames(1);
  // The piece at column 0, row 0. Its y offsets run against the row numbers: {0, -1} finds the
  // neighbour in row 1, while {0, 1} points off the board.
  const TileObject& corner = *run.board().tableParts[0].Get();
  EXPECT_TRUE(corner.CheckValidRelative({1, 0})) << "right neighbour exists";
  EXPECT_FALSE(corner.CheckValidRelative({0, 1})) << "the far neighbour is outside the grid";
  EXPECT_FALSE(corner.CheckValidRelative({-1, 0}));
  EXPECT_TRUE(corner.CheckValidRelative({0, -1}));
  // The far edge and the far-left corner show; the right and near edges do not.
  auto shown = [&](const char* name) {
    // A child that does not exist counts as not shown, so the lookup cannot fail on null.
    const plat::Transform* part = corner.transform().Find(name);
    return part && part->gameObject().activeSelf();
  };
  EXPECT_TRUE(shown("EdgeFar"));
  EXPECT_TRUE(shown("EdgeLeft"));
  EXPECT_TRUE(shown("CornerFarLeft"));
  EXPECT_FALSE(shown("EdgeRight"));
  EXPECT_FALSE(shown("EdgeNear"));
}

TEST(TrayLevelStart, AHardLevelsCoinReadsPlusTwoAndPaysTwo) {
  TraySceneRun::Options options;
  options.level = 8;
  TraySceneRun run(options);
  run.Frames(1);
  // The factor is static, so it must be read after the level start has set it for this level.
  EXPECT_EQ(LevelManager::FactorCash, 2);
  run.board().SpawnCoin({0, 0, 0});
  plat::GameObject* floating = nullptr;
  run.world().ForEachObject([&](plat::GameObject& object) {
    if (object.name() == "TrayCoinFloating(Clone)" || object.name().starts_with("TrayCoinFloating")) floating = &object;
  });
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(floating->GetComponentInChildren<plat::Text>(true)->text(), "+2");
  // At 60 frames a second the coin is still on its way after one second and has arrived by frame
  // 100 after the spawn. One coin pays the factor, 2.
  run.Frames(60);
  EXPECT_EQ(run.record().Value().money, 0) << "nothing is paid before the coin arrives";
  run.Frames(40);
  EXPECT_EQ(run.record().Value().money, 2);
  EXPECT_EQ(run.board().collectCoint, 2);
  // An arrived coin leaves the list by itself, so a later clean-up has nothing of it to take back.
  EXPECT_EQ(run.board().cleanPool.Count(), 0);
}

TEST(TrayLevelStart, CleanUpTakesBackCoinsInFlightUnpaidAndEmptiesTheList) {
  TraySceneRun run;
  run.Frames(1);
  LevelManager& board = run.board();
  board.SpawnCoin({0, 0, 0});
  board.SpawnCoin({1, 0, 0});
  ASSERT_EQ(board.cleanPool.Count(), 2);
  // The reference is copied out of the list because CleanUp empties it, and the coin's state is
  // checked afterwards.
  const plat::Ref<plat::GameObject> coin = board.cleanPool[0];
  board.CleanUp();
  EXPECT_EQ(board.cleanPool.Count(), 0);
  EXPECT_FALSE(coin.Get()->activeSelf()) << "back in the pool";
  // The pool hands the coin out again; a second clean-up leaves it alone.
  board.SpawnCoin({0, 0, 0});
  board.CleanUp();
  // Four coins have been spawned by now and three taken back in flight. If a flight outlived its
  // clean-up, the money below would be more than 1.
  board.SpawnCoin({0, 0, 0});
  run.Frames(120);
  EXPECT_EQ(run.record().Value().money, 1) << "only the coin that arrived is paid";
}

TEST(TrayLevelStart, EverySampleLevelStartsWithThreeDealtTraysAndNoWarning) {
  const auto table = LoadTrayData(ShippedData()).levelTable;
  ASSERT_GE(table->levels.size(), 15u);
  for (int32_t level = 1; level <= static_cast<int32_t>(table->levels.size()); ++level) {
    // The capture is set up before the run so that it also hears warnings raised while the level
    // loads, and a new one for each level keeps their lines apart.
    plat::LogCapture log;
    TraySceneRun::Options options;
    options.level = level;
    TraySceneRun run(options);
    run.Frames(2);
    for (const auto& line : log.Lines()) {
      // Lines about analytics are passed over; they do not concern the board.
      if (line.text.find("analytics") != std::string::npos || line.text.find("Tracker") != std::string::npos) continue;
      EXPECT_LT(line.level, plat::LogLevel::Warning) << "level " << level << ": " << line.text;
    }
    EXPECT_EQ(run.board().CountSpawned, 3);
    for (const auto& tray : run.board().tray) EXPECT_FALSE(tray.Get()->PackObjects.empty()) << "level " << level;
  }
}

TEST(TrayLevelStart, ALevelPastTheTablePlaysItsWrappedEntry) {
  TraySceneRun::Options options;
  options.level = 17;
  TraySceneRun run(options);
  run.Frames(1);
  // The entry wraps but the skin does not follow it: level 17 gives 16 / 5 = 3, where entry 1
  // would give skin 0.
  EXPECT_EQ(run.board().LevelEntry(), 1);
  EXPECT_EQ(run.Dump()["skin"], 3) << "the skin follows the level itself";
}

TEST(TrayLevelStart, FullRateRenderingWhileTheLevelRunsAndFiveSecondsAfter) {
  TraySceneRun run;
  run.Frames(2);
  LevelManager& board = run.board();
  EXPECT_EQ(plat::Time::targetFrameRate(), 60);
  EXPECT_FLOAT_EQ(board.countDownTime, 5);
  // Ending the game starts the countdown. The 150 frames that follow are 2.5 of its five seconds.
  board.SetIsEndGame(true);
  run.Frames(150);
  // Setting the interval from outside shows whether the board still takes it back: within the
  // countdown the next frame returns it to 1.
  plat::Time::SetRenderFrameInterval(3);  // what the shell sets at rest
  run.Frames(1);
  EXPECT_EQ(plat::Time::renderFrameInterval(), 1) << "still within the five seconds";
  EXPECT_EQ(plat::PhysicsSystem::Get().simulationMode(), plat::PhysicsSystem::SimulationMode::FixedUpdate);
  // With the 151 frames before them these make 311, or about 5.2 seconds, so the countdown is over
  // and the interval set next is left alone.
  run.Frames(160);
  plat::Time::SetRenderFrameInterval(3);
  run.Frames(1);
  EXPECT_EQ(plat::Time::renderFrameInterval(), 3);
  EXPECT_EQ(plat::PhysicsSystem::Get().simulationMode(), plat::PhysicsSystem::SimulationMode::Script);
}

TEST(TrayBoardDump, TheSameSeedGivesTheSameDocumentAndAnotherSeedAnother) {
  auto dump = [](uint32_t seed) {
    TraySceneRun::Options options;
    options.level = 3;
    options.seed = seed;
    TraySceneRun run(options);
    run.Frames(120);
    return run.Dump();
  };
  const auto first = dump(1);
  EXPECT_EQ(first, dump(1));
  // The trays alone are compared, since the deal is where the seed must make a difference.
  EXPECT_NE(first["trays"], dump(2)["trays"]);
  EXPECT_EQ(first["Col"], 4);
  // Positions in the document count from 0 and object names from 1, so trays[1] is Tray_2 and its
  // packs[0] is Pack_1.
  EXPECT_EQ(first["trays"][1]["packs"][0]["path"], "Tray_2/Pack_1");
  EXPECT_EQ(first["cells"][5]["tileItem"]["kind"], "grass");
}

}  // namespace
}  // namespace Qorv::Loftra::testing
