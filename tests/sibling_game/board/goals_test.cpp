// Goals and stages: the goal check in the late step, the next stage, the
// win with its order of saves, the lose rule and its wait for rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/events/event_bus.h"
#include "platform/storage/save_store.h"
#include "platform/world/world.h"
#include "meta/player_record/player_data.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/save/table_store.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/item_require.h"
#include "sibling_game/support/tray_board_fixture.h"

namespace Qorv::Loftra::testing {
namespace {

// Drives a board to the end of a stage, a win or a loss, either by setting counts and calling the
// check or by dragging trays. A count only marks the goals for checking; the late step of a
// following frame then advances the stage or wins the level, so the tests run a frame between the
// last count and what they expect. Losing goes through ReCheckLevel, which waits while
// DirtyCheckSave is above 0. Results are read from the board, from the events raised and from the
// saves, as the order of the saves is part of the rule.
constexpr int32_t A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6;

// Cells stay in the list when a stage has fewer goals, only hidden, so an index stays valid across
// a stage change.
ItemRequire& GoalCell(size_t index) { return *BoxRequire::Find()->Items().at(index).Get(); }

// Reads the record from the save, not the one in memory, so it shows what has really been stored.
PlayerData StoredRecord() { return plat::SaveStore::Load("Main", PlayerData{}); }

// Installs the HUD's no-more-space answer for one test.
class NoMoreSpace {
 public:
  // The installed answer reads answer_ through this object, so Set takes effect at the next
  // question and the object must stay alive and in place while installed.
  explicit NoMoreSpace(bool answer) : previous_(LevelManager::SetNoMoreSpaceSource([this] { return answer_; })), answer_(answer) {}
  // Puts the earlier source back; otherwise the board would ask a destroyed object.
  ~NoMoreSpace() { LevelManager::SetNoMoreSpaceSource(previous_); }
  void Set(bool answer) { answer_ = answer; }

 private:
  std::function<bool()> previous_;
  bool answer_;
};

TEST(TrayGoals, TheLastCountOfAStageBeginsTheNextWithFreshGoalsInTheLateStepAndSaves) {
  TraySceneRun run(FixtureStages(3, 3, {{ItemGoal(A, 12), ItemGoal(B, 6)}, {ItemGoal(C, 3)}}));
  run.Frames(1);
  LevelManager& board = run.board();
  // A is full at 12 of 12 but B is at 5 of 6, so the check that follows must leave the stage at 0:
  // every goal has to be met.
  board.currentRequire()[0].currentCount = 12;
  board.currentRequire()[1].currentCount = 5;
  LevelManager::UpdateRequire();
  run.Frames(1);
  EXPECT_EQ(board.CurrentStageIndex->Value(), 0);

  GoalCell(1).Collect();  // the sixth B
  EXPECT_EQ(board.currentRequire()[1].currentCount, 6);
  EXPECT_EQ(board.CurrentStageIndex->Value(), 0) << "evaluated in the late step, not at the count";
  run.Frames(1);
  EXPECT_EQ(board.CurrentStageIndex->Value(), 1);
  // CurrentStage points into the level data, so it has to move together with the index.
  EXPECT_EQ(board.CurrentStage, &board.CurrentLevelData->stages[1]);
  ASSERT_EQ(board.currentRequire().size(), 1u);
  EXPECT_EQ(board.currentRequire()[0].Require, ItemGoal(C, 3));
  EXPECT_EQ(board.currentRequire()[0].currentCount, 0);
  EXPECT_EQ(board.currentRequire()[0].state, 1);
  EXPECT_EQ(run.EventCount("NextStageEvent"), 1);
  EXPECT_EQ(run.EventCount("CompleteEvent"), 0);
  // The new stage is already saved, so a restart here would resume in stage 1 with its own goal
  // and not with the goals just met.
  const TableSave stored = TableStore::Load();
  EXPECT_EQ(stored.currentStage, 1);
  ASSERT_EQ(stored.currentRequire.size(), 1u);
  EXPECT_EQ(stored.currentRequire[0].Require.type, C);
  // The strip redraws: one cell shown for the one goal.
  EXPECT_TRUE(GoalCell(0).gameObject().activeSelf());
  EXPECT_FALSE(GoalCell(1).gameObject().activeSelf());
}

TEST(TrayGoals, TheWinSavesTheNextLevelFirstThenClearsTheBoardAndPaysOneCoinPerPackLeft) {
  TraySceneRun run(FixtureLevel(3, 3, {ItemGoal(A, 6)}));
  run.Frames(1);
  LevelManager& board = run.board();
  // Three packs are left over. The last holds two items but still pays one coin, so the expected
  // sum is 3, not 4.
  PlacePack(board, {0, 0}, {B});
  PlacePack(board, {2, 0}, {C});
  PlacePack(board, {1, 2}, {B, C});
  board.SaveTable();
  const int32_t level = run.record().Value().currentLevel;
  // What the HUD's handler sees when it hears the event.
  int32_t storedLevelAtEvent = 0;
  size_t boardCellsAtEvent = 0;
  size_t storedCellsAtEvent = 0;
  // The values are taken inside the handler because they differ from those after the frame: the
  // next level is already stored, while all 9 cells of the 3 x 3 board are still in memory and in
  // the save.
  const auto heard = plat::EventBus::Listen<CompleteEvent>([&](const CompleteEvent&) {
    storedLevelAtEvent = StoredRecord().currentLevel;
    boardCellsAtEvent = board.TableInfo().Value().table.size();
    storedCellsAtEvent = TableStore::Load().table.size();
  });

  // Starting at 5 of 6 makes the next count the winning one.
  board.currentRequire()[0].currentCount = 5;
  GoalCell(0).Collect();
  run.Frames(1);
  EXPECT_EQ(run.EventCount("CompleteEvent"), 1);
  EXPECT_EQ(run.EventCount("NextStageEvent"), 0);
  EXPECT_TRUE(board.IsEndGame());
  EXPECT_EQ(storedLevelAtEvent, level + 1);
  EXPECT_EQ(boardCellsAtEvent, 9u) << "the board in progress is cleared after the event";
  EXPECT_EQ(storedCellsAtEvent, 9u);
  EXPECT_EQ(StoredRecord().currentLevel, level + 1);
  const TableSave stored = TableStore::Load();
  EXPECT_TRUE(stored.table.empty());
  EXPECT_EQ(stored.level, 0);
  EXPECT_TRUE(stored.currentRequire.empty());

  // The coins are paid over time after the win, as the packs left are cleared one by one, so the
  // sum is read only after this wait.
  run.Seconds(2.5f);
  EXPECT_EQ(board.collectCoint, 3);
  EXPECT_EQ(run.record().Value().money, 3);
  EXPECT_EQ(StoredRecord().money, 3);
  for (const auto& cell : board.grids) EXPECT_FALSE(cell->CurrentPack) << cell->gameObject().name();
}

// The lose rule on a 2 x 2 board: which cells hold packs, what the trays hold.
struct LoseCase {
  std::string name;
  std::vector<plat::Vec2Int> filled;
  // Nested as tray, then pack, then the item types in that pack; {{{A}}} is one tray with one pack
  // holding one A.
  std::vector<std::vector<std::vector<int32_t>>> trays;
  bool lost;
};

class TrayLoseRule : public ::testing::TestWithParam<LoseCase> {};

TEST_P(TrayLoseRule, AtRest) {
  const LoseCase& c = GetParam();
  TraySceneRun run(FixtureLevel(2, 2, {ItemGoal(A, 6)}));
  run.Frames(1);
  LevelManager& board = run.board();
  int32_t type = D;
  // Each pack gets a type of its own, D to G for four cells, none of which occurs in the trays.
  for (const plat::Vec2Int at : c.filled) ASSERT_NE(PlacePack(board, at, {type++}), nullptr);
  SetTrays(board, c.trays);
  // The answer, the end flag and the event must agree: a loss sets all three, and a board that can
  // go on sets none.
  EXPECT_EQ(board.ReCheckLevel(), c.lost);
  EXPECT_EQ(board.IsEndGame(), c.lost);
  EXPECT_EQ(run.EventCount("FailEvent"), c.lost ? 1 : 0);
}

const std::vector<std::vector<int32_t>> kTwoPacks = {{A}, {B}};

// A two-pack tray needs two free cells with the same x. With (0,0) and (0,1) filled, the free
// cells (1,0) and (1,1) form such a pair; with (0,1) and (1,1) filled, (0,0) and (1,0) don't, and
// the level is lost. One tray that fits is enough to go on, and empty trays are no loss.
INSTANTIATE_TEST_SUITE_P(
    Tray, TrayLoseRule,
    ::testing::Values(LoseCase{"NoFreeCell", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{{A}}}, true},
                      LoseCase{"OneFreeCellAndAOnePackTray", {{0, 0}, {1, 0}, {0, 1}}, {kTwoPacks, {{A}}}, false},
                      LoseCase{"OneFreeCellAndOnlyTwoPackTrays", {{0, 0}, {1, 0}, {0, 1}}, {kTwoPacks, kTwoPacks}, true},
                      LoseCase{"TwoFreeCellsOneAboveTheOther", {{0, 0}, {0, 1}}, {kTwoPacks, kTwoPacks}, false},
                      LoseCase{"TwoFreeCellsSideBySide", {{0, 1}, {1, 1}}, {kTwoPacks, kTwoPacks}, true},
                      LoseCase{"NoTrayHoldsPacks", {{0, 0}, {1, 0}, {0, 1}}, {}, false}),
    [](const auto& info) { return info.param.name; });

TEST(TrayGoals, NoSecondFailWhileTheNoMoreSpaceOfferIsOpen) {
  TraySceneRun run(FixtureLevel(2, 2, {ItemGoal(A, 6)}));
  run.Frames(1);
  LevelManager& board = run.board();
  for (const plat::Vec2Int at : {plat::Vec2Int{0, 0}, {1, 0}, {0, 1}, {1, 1}}) PlacePack(board, at, {D});
  NoMoreSpace offer(true);
  // The call still reports that nothing fits; the open offer holds back only the end flag and the
  // event.
  EXPECT_TRUE(board.ReCheckLevel());
  EXPECT_FALSE(board.IsEndGame());
  EXPECT_EQ(run.EventCount("FailEvent"), 0);
  offer.Set(false);
  board.ReCheckLevel();
  EXPECT_EQ(run.EventCount("FailEvent"), 1);
  // The HUD opens its offer: the flag is cleared while the offer runs.
  board.SetIsEndGame(false);
  offer.Set(true);
  board.ReCheckLevel();
  EXPECT_EQ(run.EventCount("FailEvent"), 1);
}

TEST(TrayGoals, ALossFoundWhileItemsSettleWaitsForRestThenFailsAndNothingIsSavedAfter) {
  TraySceneRun run(FixtureLevel(2, 2, {ItemGoal(G, 6)}));
  run.Seconds(1);  // the trays have slid in
  LevelManager& board = run.board();
  // The dropped pack {A, D} shares A with its neighbour at (0,1). E and D have no match, so both
  // packs survive and the board stays full. What is left in the trays is a two-pack tray and an
  // empty one, and no pack holds the goal's G.
  PlacePack(board, {0, 1}, {A, A, E});
  PlacePack(board, {1, 0}, {B});
  PlacePack(board, {0, 0}, {C});
  SetTrays(board, {{{A, D}}, kTwoPacks, {}});
  DragTray(run, 0, {1, 1});
  // Items are still moving, so the loss isn't declared yet although no cell is free.
  ASSERT_GT(board.DirtyCheckSave(), 0);
  EXPECT_FALSE(board.IsEndGame());
  EXPECT_EQ(run.EventCount("FailEvent"), 0);
  run.Seconds(1);
  EXPECT_EQ(board.DirtyCheckSave(), 0);
  EXPECT_EQ(run.EventCount("FailEvent"), 1);
  // The strip's fail step emptied the stored cells; the board writes nothing after it.
  const TableSave emptied = TableStore::Load();
  EXPECT_TRUE(emptied.table.empty());
  // Only the cells were emptied; the level and its goal are still in the save.
  EXPECT_EQ(emptied.level, 1);
  EXPECT_EQ(emptied.currentRequire.size(), 1u);
  // A save asked for after the loss must change nothing, or the board in memory would overwrite
  // the emptied one. Comparing the whole JSON covers every stored field.
  board.SaveTable();
  run.Seconds(1);
  EXPECT_EQ(plat::DumpJson(plat::ToJson(TableStore::Load())), plat::DumpJson(plat::ToJson(emptied)));
}

TEST(TrayGoals, TheLastGoalMetByTheFinalClearWinsThoughTheTraysNoLongerFit) {
  TraySceneRun run(FixtureLevel(2, 2, {ItemGoal(A, 6)}));
  run.Seconds(1);  // the trays have slid in
  LevelManager& board = run.board();
  // Five A here and the one dropped beside them make the 6 of the goal. Clearing them frees (0,0)
  // and (1,0), which lie side by side, so the two-pack trays still don't fit: the win has to be
  // found before the loss.
  PlacePack(board, {0, 0}, {A, A, A, A, A});
  PlacePack(board, {0, 1}, {B});
  PlacePack(board, {1, 1}, {C});
  SetTrays(board, {{{A}}, kTwoPacks, kTwoPacks});
  DragTray(run, 0, {1, 0});
  run.Seconds(3);
  EXPECT_EQ(run.EventCount("CompleteEvent"), 1);
  EXPECT_EQ(run.EventCount("FailEvent"), 0);
  EXPECT_EQ(board.DirtyCheckSave(), 0);
}

TEST(TrayGoals, ALevelPlayedByDropsAdvancesItsStageThenWinsOnceAndPaysForThePacksLeft) {
  TraySceneRun run(FixtureStages(3, 3, {{ItemGoal(A, 6)}, {ItemGoal(B, 6)}}));
  run.Seconds(1);  // the trays have slid in
  LevelManager& board = run.board();
  const int32_t level = run.record().Value().currentLevel;
  // Five A plus the one dropped at (1,0) meet stage 0. The C packs at (2,0) and (2,2) aren't
  // neighbours, so they stay for the count at the end.
  PlacePack(board, {0, 0}, {A, A, A, A, A});
  PlacePack(board, {2, 0}, {C});
  PlacePack(board, {2, 2}, {C, D});
  SetTrays(board, {{{A}}, {{B}}, {{C}}});
  DragTray(run, 0, {1, 0});
  run.Seconds(3);
  ASSERT_EQ(run.EventCount("NextStageEvent"), 1);
  EXPECT_EQ(board.CurrentStageIndex->Value(), 1);
  EXPECT_EQ(TableStore::Load().currentStage, 1);

  // The same for stage 1: five B and the one dropped at (1,2) make 6.
  PlacePack(board, {0, 2}, {B, B, B, B, B});
  board.CountStrike = 0;  // no strike coin: only the packs left pay
  DragTray(run, 1, {1, 2});
  run.Seconds(4);
  EXPECT_EQ(run.EventCount("CompleteEvent"), 1);
  EXPECT_EQ(run.EventCount("FailEvent"), 0);
  // One coin each for the packs at (2,0) and (2,2); the C still in its tray pays nothing.
  EXPECT_EQ(board.collectCoint, 2);
  EXPECT_EQ(StoredRecord().currentLevel, level + 1);
  EXPECT_EQ(StoredRecord().money, 2);
  EXPECT_TRUE(TableStore::Load().table.empty());
}

}  // namespace
}  // namespace Qorv::Loftra::testing
