// The move counter and the lose check it arms: a loss only after a second
// of rest, never while a move may still change the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/support/hand_built_board.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Lets the counter fall from one move to none now.
void EndAMove(LevelManager& board) {
  board.SetDirtyCheck(board.DirtyCheck() + 1);
  board.SetDirtyCheck(board.DirtyCheck() - 1);
}

TEST(LoseCheck, AFullBarWithNoBoxForTheFrontCupLosesOnceOneSecondAfterTheLastMove) {
  HandBuiltBoard b;
  for (int slot = 0; slot < 5; ++slot) b.PutOnBar(slot, slot + 1);
  b.SetLine({7, 1});
  b.Release();

  const double rest = plat::Time::time();
  EndAMove(b.board());
  b.Run(0.95f);
  EXPECT_EQ(b.Count("FailEvent"), 0);
  b.Run(3.0f);

  const std::vector<double> fails = b.TimesOf("FailEvent");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_NEAR(fails[0] - rest, 1.0, kFrame * 1.5);
  EXPECT_TRUE(LevelManager::IsEndGame());
}

TEST(LoseCheck, AnyChangeOfTheCounterCancelsAPendingCheck) {
  HandBuiltBoard b;
  for (int slot = 0; slot < 5; ++slot) b.PutOnBar(slot, slot + 1);
  b.SetLine({7});
  b.Release();

  EndAMove(b.board());
  b.Run(0.5f);
  b.board().SetDirtyCheck(1);  // a move starts before the second has passed
  b.Run(0.7f);
  EXPECT_EQ(b.Count("FailEvent"), 0) << "the first check was cancelled";
  const double rest = plat::Time::time();
  b.board().SetDirtyCheck(0);
  b.Run(2.0f);

  const std::vector<double> fails = b.TimesOf("FailEvent");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_NEAR(fails[0] - rest, 1.0, kFrame * 1.5);
}

TEST(LoseCheck, ACounterThatNeverFallsToZeroArmsNothing) {
  HandBuiltBoard b;
  for (int slot = 0; slot < 5; ++slot) b.PutOnBar(slot, slot + 1);
  b.SetLine({7});
  b.Release();
  b.board().SetDirtyCheck(1);
  b.board().SetDirtyCheck(2);
  b.board().SetDirtyCheck(1);
  b.Run(2.0f);
  EXPECT_EQ(b.Count("FailEvent"), 0);
}

// ---- What the check finds after its second

struct BarState {
  const char* name;
  std::vector<int> locked;
  // Colour per bar slot: -1 leaves the slot empty. Boxes have four places, none filled.
  std::vector<int32_t> boxes;
  std::vector<int> moving;  // slots whose box is still moving
  bool frontCup = true;     // the line's front cup has colour 7
  int lineSlots = 8;
  bool lost;
};

void PrintTo(const BarState& s, std::ostream* os) { *os << s.name; }

class LoseCheckFinds : public ::testing::TestWithParam<BarState> {};

TEST_P(LoseCheckFinds, ALossOnlyWhenEverySlotIsTakenAndNoBoxWantsTheFrontCup) {
  const BarState& s = GetParam();
  HandBuiltBoard b(s.lineSlots, 5, s.locked);
  for (size_t slot = 0; slot < s.boxes.size(); ++slot) {
    if (s.boxes[slot] < 0) continue;
    BoxCoffeeBehavior& box = b.PutOnBar(static_cast<int>(slot), s.boxes[slot]);
    box.IsMoving = std::find(s.moving.begin(), s.moving.end(), static_cast<int>(slot)) != s.moving.end();
  }
  if (s.frontCup && s.lineSlots > 0) b.SetLine({7});
  b.Release();

  EndAMove(b.board());
  b.Run(1.5f);

  EXPECT_EQ(b.Count("FailEvent"), s.lost ? 1 : 0);
  EXPECT_EQ(LevelManager::IsEndGame(), s.lost);
}

INSTANTIATE_TEST_SUITE_P(
    LoseCheck, LoseCheckFinds,
    ::testing::Values(
        BarState{"EverySlotHoldsASettledBoxOfAnotherColour", {}, {1, 2, 3, 4, 5}, {}, true, 8, true},
        BarState{"ALockedSlotCountsAsTaken", {4}, {1, 2, 3, 4, -1}, {}, true, 8, true},
        BarState{"OnlyLockedSlotsLeft", {2, 3, 4}, {1, 2, -1, -1, -1}, {}, true, 8, true},
        BarState{"AnEmptySlotIsRoomToPlay", {}, {1, 2, -1, 4, 5}, {}, true, 8, false},
        BarState{"AMovingBoxMayStillChangeTheBar", {}, {1, 2, 3, 4, 5}, {2}, true, 8, false},
        BarState{"ABoxOfTheFrontCupsColourWithAFreePlace", {}, {1, 2, 7, 4, 5}, {}, true, 8, false},
        BarState{"NoFrontCupNoLoss", {}, {1, 2, 3, 4, 5}, {}, false, 8, false},
        BarState{"NoLineNoLoss", {}, {1, 2, 3, 4, 5}, {}, true, 0, false}),
    [](const ::testing::TestParamInfo<BarState>& info) { return info.param.name; });

TEST(LoseCheck, AFullBoxOfTheFrontCupsColourDoesNotSaveTheLevel) {
  HandBuiltBoard b;
  b.PutOnBar(0, 7, kFourPlaces, 4);
  for (int slot = 1; slot < 5; ++slot) b.PutOnBar(slot, slot);
  b.SetLine({7});
  b.Release();
  EndAMove(b.board());
  b.Run(1.5f);
  EXPECT_EQ(b.Count("FailEvent"), 1);
}

// ---- A landing that starts a cup move

TEST(LoseCheck, ALandingThatMovesACupArmsTheCheckOnlyWhenThatMoveEnds) {
  HandBuiltBoard b;
  for (int slot = 0; slot < 4; ++slot) b.PutOnBar(slot, slot + 5);
  BoxCoffeeBehavior& box = b.PutOnBoard(1, kFourPlaces, {0, 0, 1});
  b.SetLine({1, 9});
  b.Release();

  const double tap = plat::Time::time();
  b.board().FindSlotEmpty(&box);
  // From the tap until the cup behind has moved up, some move is always in flight.
  bool restedEarly = false;
  while (plat::Time::time() - tap < 0.98) {
    b.Frame();
    restedEarly = restedEarly || b.board().DirtyCheck() <= 0;
  }
  EXPECT_FALSE(restedEarly);
  b.Run(2.0f);

  // Landing at 0.85 s lets the front cup go into the box and the cup behind slide
  // up for 0.15 s; the bar is then full and nothing takes the new front cup.
  const std::vector<double> fails = b.TimesOf("FailEvent");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_NEAR(fails[0] - tap, 2.0, kFrame * 2);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
