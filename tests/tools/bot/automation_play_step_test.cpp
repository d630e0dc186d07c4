// The bot's choice of the box to tap, on small hand-built boards.
#include <gtest/gtest.h>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_manager.h"
#include "board/support/hand_built_board.h"
#include "tools/bot/automation.h"

namespace Qorv::Tazzle::testing {
namespace {

// Two of the three cups of colour 1 fit the 2 free places, so the choice turns on the third and
// not on the cup of colour 2 behind it.
TEST(AutomationPlayStepTest, TheFirstCupTheBarCannotTakeChoosesTheColour) {
  HandBuiltBoard hand;
  hand.PutOnBar(0, 1, kFourPlaces, /*filled=*/3);
  hand.PutOnBar(1, 1, kFourPlaces, /*filled=*/3);  // 2 free places of colour 1 in all
  hand.SetLine({1, 1, 1, 2});
  // Put down before the wanted box, so taking simply the first box on the board would fail the
  // test.
  BoxCoffeeBehavior& other = hand.PutOnBoard(2, kFourPlaces, {-3, 0, 0});
  BoxCoffeeBehavior& wanted = hand.PutOnBoard(1, kFourPlaces, {3, 0, 0});
  EXPECT_EQ(Automation::ColourToServe(hand.board()), 1) << "the third cup of colour 1 is the first that does not fit";
  EXPECT_EQ(Automation::ChooseBox(hand.board()), &wanted);
  (void)other;
}

// Two cups of colour 1 go into 3 free places and none is refused, so the choice falls back to the
// cup at the front of the line.
TEST(AutomationPlayStepTest, WhenTheWholeLineFitsTheFrontCupChooses) {
  HandBuiltBoard hand;
  hand.PutOnBar(0, 1, kFourPlaces, /*filled=*/1);  // 3 free places
  hand.SetLine({1, 1});
  hand.PutOnBoard(2, kFourPlaces, {-3, 0, 0});
  BoxCoffeeBehavior& wanted = hand.PutOnBoard(1, kFourPlaces, {3, 0, 0});
  EXPECT_EQ(Automation::ColourToServe(hand.board()), 1);
  EXPECT_EQ(Automation::ChooseBox(hand.board()), &wanted);
}

TEST(AutomationPlayStepTest, WithoutABoxOfTheColourTheFirstTappableBoxIsTaken) {
  HandBuiltBoard hand;
  hand.SetLine({3, 1});
  // Both untappable boxes have colour 1, the second cup's colour, but the front cup's colour 3 is
  // on no box at all.
  BoxCoffeeBehavior& covered = hand.PutOnBoard(1, kFourPlaces, {-3, 0, 0});
  covered.IsActive = false;
  BoxCoffeeBehavior& hidden = hand.PutOnBoard(1, kFourPlaces, {0, 0, 0});
  hidden.gameObject().SetActive(false);
  BoxCoffeeBehavior& free = hand.PutOnBoard(2, kFourPlaces, {3, 0, 0});
  EXPECT_EQ(Automation::ColourToServe(hand.board()), 3) << "no bar box of colour 3";
  EXPECT_EQ(Automation::ChooseBox(hand.board()), &free) << "covered and inactive boxes are not tapped";

  // With the last tappable box switched off there is nothing to choose, and the answer is null
  // rather than a covered box.
  free.IsActive = false;
  EXPECT_EQ(Automation::ChooseBox(hand.board()), nullptr);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
