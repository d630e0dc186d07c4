// The merge pass: which pack each type flows into, the fill and the swap,
// the finish with strikes and combos, and a pass for a cell already emptied.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/support/tray_board_fixture.h"

namespace Qorv::Loftra::testing {
namespace {

// The underscore is the -1 of an empty slot, which lets the expected lists show all six slots.
constexpr int32_t A = 0, B = 1, C = 2, _ = -1;
using Packs = std::vector<std::pair<plat::Vec2Int, std::vector<int32_t>>>;

struct MergeCase {
  std::string name;
  Packs packs;
  std::vector<plat::Vec2Int> dropped;  // passed to one pass together
  Packs expected;                      // slot types after the pass; {} for a freed cell
  int32_t countCombo = 0;
  int32_t strikeBefore = 0;
  int32_t strikeAfter = 0;
  // The default lies outside the board, where GetGrid returns null, so no pack is marked.
  plat::Vec2Int collecting{-1, -1};  // a pack already being cleared
};

// In the swap case the full neighbour holds five A and a C. The dropped A goes in, the C comes out
// to the dropped cell, and six A complete the pack. Its cell is freed, which gives one combo and
// raises the strike from 0 to 1.
const std::vector<MergeCase>& Cases() {
  // Types are taken by size, largest first. Where one neighbour is already full of A, the eight A
  // on the board go to the pack holding one: six complete it and two stay behind. Where the six A
  // have no destination at all, the pass stops before it reaches B, so two neighbouring B packs
  // stay apart, though the full A pack is still cleared.
  static const std::vector<MergeCase> cases = {
      {"OneItemJoinsTheNeighbourItsTypeFills",
       {{{1, 1}, {A, B}}, {{1, 0}, {A, A, A}}},
       {{1, 1}},
       {{{1, 1}, {B, _, _, _, _, _}}, {{1, 0}, {A, A, A, A, _, _}}}},
      {"ANeighbourWithoutRoomSwapsItsOtherTypeAndClears",
       {{{1, 1}, {A}}, {{1, 0}, {A, A, A, A, A, C}}},
       {{1, 1}},
       {{{1, 1}, {C, _, _, _, _, _}}, {{1, 0}, {}}},
       1, 0, 1},
      {"TheDroppedPackWinsOverANeighbourFullOfOtherTypes",
       {{{1, 1}, {A, A}}, {{1, 0}, {A, C, C, C, C, C}}},
       {{1, 1}},
       {{{1, 1}, {A, A, A, _, _, _}}, {{1, 0}, {C, C, C, C, C, _}}}},
      {"EqualNeighboursGiveTheItemsToTheOneFoundFirst",
       {{{1, 1}, {A, B}}, {{1, 0}, {A, A}}, {{1, 2}, {A, A}}},
       {{1, 1}},
       {{{1, 1}, {B, _, _, _, _, _}}, {{1, 0}, {A, A, A, A, A, _}}, {{1, 2}, {}}}},
      {"APackBeingClearedIsNotPartOfTheArea",
       {{{1, 1}, {A, B}}, {{1, 0}, {A, A}}},
       {{1, 1}},
       {{{1, 1}, {A, B, _, _, _, _}}, {{1, 0}, {A, A, _, _, _, _}}},
       0, 0, 0, {1, 0}},
      // The six move out of it into the pack holding one, which completes.
      {"ANeighbourFullOfTheTypeIsNotEligible",
       {{{1, 1}, {A, B}}, {{1, 0}, {A, A, A, A, A, A}}, {{1, 2}, {A}}},
       {{1, 1}},
       {{{1, 1}, {B, _, _, _, _, _}}, {{1, 0}, {A, A, _, _, _, _}}, {{1, 2}, {}}},
       1, 0, 1},
      {"TheLargestTypeWithoutADestinationEndsThePass",
       {{{0, 1}, {A, A, A, A, A, A}}, {{2, 1}, {B}}, {{2, 0}, {B}}},
       {{0, 1}, {2, 1}},
       {{{2, 1}, {B, _, _, _, _, _}}, {{2, 0}, {B, _, _, _, _, _}}, {{0, 1}, {}}},
       1, 0, 1},
      {"TwoPacksCompletedInOnePass",
       {{{1, 1}, {A, B}}, {{1, 0}, {A, A, A, A, A}}, {{1, 2}, {B, B, B, B, B}}},
       {{1, 1}},
       {{{1, 1}, {}}, {{1, 0}, {}}, {{1, 2}, {}}},
       2, 0, 2},
      {"APassThatCompletesNothingResetsTheStrike",
       {{{1, 1}, {A, B}}, {{1, 0}, {A}}},
       {{1, 1}},
       {{{1, 1}, {B, _, _, _, _, _}}, {{1, 0}, {A, A, _, _, _, _}}},
       0, 3, 0},
  };
  return cases;
}

class PackMerging : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PackMerging, OnePass) {
  const MergeCase& c = GetParam();
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  for (const auto& [at, types] : c.packs) ASSERT_NE(PlacePack(board, at, types), nullptr);
  // The mark is set by hand, without a clearing under way, to show that the flag alone keeps a
  // pack out of the merge.
  if (GridComponent* cell = board.GetGrid(c.collecting)) cell->CurrentPack->IsCollecting = true;
  board.CountStrike = c.strikeBefore;
  std::vector<GridComponent*> dropped;
  for (const plat::Vec2Int at : c.dropped) dropped.push_back(board.GetGrid(at));
  // All dropped cells go into a single call and so share one pass. The slots are final when it
  // returns; the jumps that follow do not change them, so no frame is needed.
  board.CheckGrid(dropped);
  for (const auto& [at, types] : c.expected)
    EXPECT_EQ(CellTypes(board, at), types) << "cell " << at.x << "," << at.y;
  EXPECT_EQ(board.CountCombo, c.countCombo);
  EXPECT_EQ(board.CountStrike, c.strikeAfter);
}

INSTANTIATE_TEST_SUITE_P(Tray, PackMerging, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(TrayMerging, TheSecondOfTwoCompletedPacksCarriesTheStrike) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {1, 1}, {A, B});
  PackObject* first = PlacePack(board, {1, 0}, {A, A, A, A, A});
  PackObject* second = PlacePack(board, {1, 2}, {B, B, B, B, B});
  // A completes the pack at {1, 0} and B the one at {1, 2} in the same pass. The strike goes up
  // for each, so the second pack carries index 1 and is marked as a combo.
  CompleteDrop(board, {{1, 1}});
  EXPECT_FALSE(first->PackCombo);
  EXPECT_TRUE(second->PackCombo);
  EXPECT_EQ(second->StrikeIndex, 1);
}

TEST(TrayMerging, ATwoPackDropWhoseFirstPassEmptiesTheSecondCellLeavesTheSecondPassNothing) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {1, 1}, {A});
  PlacePack(board, {1, 0}, {A, A, A, A, A});
  PlacePack(board, {0, 0}, {B});
  // CompleteDrop makes a pass for each cell in turn. The first moves the A from {1, 1} into {1,
  // 0}, completes that pack and frees both cells, so the second finds no pack at {1, 0}.
  CompleteDrop(board, {{1, 1}, {1, 0}});
  EXPECT_EQ(board.CountStrike, 1);  // the empty second pass does not reset it
  EXPECT_EQ(CellTypes(board, {1, 0}), std::vector<int32_t>{});
  EXPECT_EQ(CellTypes(board, {1, 1}), std::vector<int32_t>{});
  EXPECT_EQ(CellTypes(board, {0, 0}), (std::vector<int32_t>{B, _, _, _, _, _}));
  // Four seconds are enough for the clearing to end, after which no animation may remain counted.
  run.Frames(240);
  EXPECT_EQ(board.DirtyCheckSave(), 0);
}

}  // namespace
}  // namespace Qorv::Loftra::testing
