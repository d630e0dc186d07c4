// One matching step at a time: which cup goes into which bar box, and how
// the line closes up and is dealt again behind it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/support/hand_built_board.h"

namespace Qorv::Tazzle::testing {
namespace {

// Sets up a bar, a line of cups and a reserve, runs CheckFill once and checks which box took which
// cup. Most expectations are read straight after the call, because cups change owner at once and
// only their slides take time. Setup comes before Release, and cup pointers are taken before the
// step, since the line slots hold other cups afterwards. Later tests let time run to see the mega
// tick and the steps that follow from slides ending. Colours are plain numbers, and -1 in
// LineColours marks an empty slot.
int Filled(const BoxCoffeeBehavior& box) { return box.Capacity() - box.CountEmpty(); }

// ---- The front cup and the ordinary bar boxes

struct BarBox {
  int32_t colour;
  int filled;  // of four places
  // Becomes the box's IsMoving flag; a box still on its way to the slot may not receive cups.
  bool moving = false;
};

struct FrontCupCase {
  const char* name;
  std::vector<BarBox> bar;
  int expectedSlot;  // -1: the cup stays at the front
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const FrontCupCase& c, std::ostream* os) { *os << c.name; }

class FrontCupTest : public ::testing::TestWithParam<FrontCupCase> {};

TEST_P(FrontCupTest, GoesToTheSettledBoxOfItsColourWithTheFewestFreePlaces) {
  const FrontCupCase& c = GetParam();
  HandBuiltBoard b;
  std::vector<BoxCoffeeBehavior*> boxes;
  for (size_t i = 0; i < c.bar.size(); ++i) {
    BoxCoffeeBehavior& box = b.PutOnBar(static_cast<int>(i), c.bar[i].colour, kFourPlaces, c.bar[i].filled);
    box.IsMoving = c.bar[i].moving;
    boxes.push_back(&box);
  }
  // The front cup has the colour under test; the 6 behind it matches no box in the cases and shows
  // whether the line moved up.
  b.SetLine({3, 6});
  b.Release();
  // Kept from before the step, because slot 0 holds the next cup once this one is taken.
  CoffeeItem* front = b.Line(0).CoffeeItem();

  b.board().CheckFill();

  for (size_t i = 0; i < boxes.size(); ++i) {
    // Only the expected slot gains a cup. With -1 no index matches, so each box must keep its
    // count.
    const int expected = c.bar[i].filled + (static_cast<int>(i) == c.expectedSlot ? 1 : 0);
    EXPECT_EQ(Filled(*boxes[i]), expected) << "bar slot " << i;
  }
  if (c.expectedSlot < 0) {
    EXPECT_EQ(b.Line(0).CoffeeItem(), front);
  } else {
    // Places fill in order, so the new cup's index equals the earlier count: in
    // FewestFreePlacesWins slot 1 held 3 cups and the cup lands in coffees[3], the last of four.
    EXPECT_EQ(boxes[static_cast<size_t>(c.expectedSlot)]->coffees[static_cast<size_t>(c.bar[static_cast<size_t>(c.expectedSlot)].filled)],
              &front->gameObject());
    // The cup behind moves up to the front.
    EXPECT_EQ(b.LineColours()[0], 6);
  }
}

// In the first case the free places are 3, 1 and 1: slot 1 beats slot 0 by the rule and slot 2 by
// coming earlier. The full and moving cases place the excluded box in front with fewer free
// places, so it would win if it were counted. The names become test names and must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Matching, FrontCupTest,
    ::testing::Values(FrontCupCase{"FewestFreePlacesWins", {{3, 1}, {3, 3}, {3, 3}}, 1},
                      FrontCupCase{"TieGoesToTheEarlierSlot", {{3, 2}, {3, 2}}, 0},
                      FrontCupCase{"OtherColoursDoNotCount", {{5, 3}, {3, 0}}, 1},
                      FrontCupCase{"FullBoxesDoNotCount", {{3, 4}, {3, 1}}, 1},
                      FrontCupCase{"MovingBoxesDoNotCount", {{3, 3, true}, {3, 0}}, 1},
                      FrontCupCase{"NoBoxOfItsColour", {{5, 0}, {6, 0}}, -1}),
    [](const ::testing::TestParamInfo<FrontCupCase>& info) { return info.param.name; });

TEST(Matching, OnlyTheFrontCupMeetsOrdinaryBoxes) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& box = b.PutOnBar(0, 2);
  b.SetLine({4, 2, 2});
  b.Release();
  b.board().CheckFill();
  EXPECT_EQ(Filled(box), 0);
  // The two cups of colour 2 stay although a box of that colour is free, since the 4 in front has
  // no box.
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{4, 2, 2, -1, -1, -1, -1, -1}));
}

TEST(Matching, AMovingFrontCupWaits) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& box = b.PutOnBar(0, 3);
  b.SetLine({3});
  b.Release();
  b.Line(0).CoffeeItem()->IsMoving = true;
  b.board().CheckFill();
  EXPECT_EQ(Filled(box), 0);
}

// ---- Booster and mega boxes

TEST(Matching, ABoosterBoxTakesItsColourFromAnywhereOnTheLineAndTheLineIsDealtAgain) {
  // Three line slots, all filled, so the slot left empty by the taken cup is the one that has to
  // be dealt again.
  HandBuiltBoard b(3);
  BoxCoffeeBehavior& booster = b.PutOnBar(0, 2);
  booster.IsBoosterBox = true;
  b.SetLine({4, 2, 2});
  b.SetReserve({7});
  b.Release();
  CoffeeItem* second = b.Line(1).CoffeeItem();
  CoffeeItem* third = b.Line(2).CoffeeItem();

  b.board().CheckFill();

  EXPECT_EQ(booster.coffees[0], &second->gameObject());
  EXPECT_EQ(b.Line(1).CoffeeItem(), third) << "the cup behind moves up";
  EXPECT_TRUE(third->IsMoving);
  // {4, 2, 2} loses its second cup, closes up to {4, 2, _} and gets the 7 from the reserve. The 4
  // stays in front because the booster does not need it to leave first.
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{4, 2, 7})) << "a new cup is dealt into the last slot";
  EXPECT_TRUE(b.board().coffeeQueue.empty());
}

TEST(Matching, ABoosterBoxWithoutItsColourOnTheLineLetsTheFrontCupRuleRun) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& booster = b.PutOnBar(0, 2);
  booster.IsBoosterBox = true;
  BoxCoffeeBehavior& plain = b.PutOnBar(1, 3);
  b.SetLine({3, 5});
  b.Release();
  b.board().CheckFill();
  EXPECT_EQ(Filled(booster), 0);
  EXPECT_EQ(Filled(plain), 1);
}

TEST(Matching, ASettledMegaBoxWithAFreePlaceHoldsEveryOtherRuleBack) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& mega = b.PutOnBar(0, 1);
  mega.IsMegaBoosterBox = true;
  BoxCoffeeBehavior& plain = b.PutOnBar(1, 4);
  BoxCoffeeBehavior& booster = b.PutOnBar(2, 4);
  booster.IsBoosterBox = true;
  // Without the mega box both others could take a cup of colour 4 here, so their staying empty
  // shows the hold.
  b.SetLine({4, 1, 4});
  b.SetReserve({1});
  b.Release();

  b.board().CheckFill();
  EXPECT_EQ(Filled(plain), 0);
  EXPECT_EQ(Filled(booster), 0);
  EXPECT_FLOAT_EQ(b.board().checkMegaBoosterTime, 0.1f) << "the step arms the mega tick";

  // Only the mega tick feeds the bar: the line's cup of its colour, then one from the reserve.
  b.Run(1.0f);
  // Exactly two cups of colour 1 exist, one in the line and one in the reserve, and the mega box
  // ends up with both.
  EXPECT_EQ(Filled(mega), 2);
  EXPECT_TRUE(b.board().coffeeQueue.empty());
  EXPECT_EQ(Filled(plain), 0);
  EXPECT_EQ(Filled(booster), 0);
  EXPECT_EQ(b.LineColours()[0], 4);
}

TEST(Matching, AnArmedMegaTickIsNotRearmedByTheStep) {
  HandBuiltBoard b;
  b.PutOnBar(0, 1).IsMegaBoosterBox = true;
  b.Release();
  // Shorter than the 0.1 s a step would set, so a rearm would show. Starting over on each step
  // could keep putting the tick off.
  b.board().checkMegaBoosterTime = 0.05f;
  b.board().CheckFill();
  EXPECT_FLOAT_EQ(b.board().checkMegaBoosterTime, 0.05f);
}

TEST(Matching, AFullOrMovingMegaBoxHoldsNothingBack) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& full = b.PutOnBar(0, 1, kFourPlaces, 4);
  // This box has no free place and the next is not settled, so each fails one half of the
  // condition for holding the others back.
  full.IsMegaBoosterBox = true;
  BoxCoffeeBehavior& moving = b.PutOnBar(1, 1);
  moving.IsMegaBoosterBox = true;
  moving.IsMoving = true;
  BoxCoffeeBehavior& plain = b.PutOnBar(2, 3);
  b.SetLine({3});
  b.Release();
  b.board().CheckFill();
  EXPECT_EQ(Filled(plain), 1);
}

// A cup slides home while it carries the matching step of the line's start
// animation; taken by a box during that slide, its step runs only once the
// cup is in the box and off the line.
TEST(Matching, ACupTakenDuringTheStartSlideGoesIntoOnePlaceOnly) {
  HandBuiltBoard b(2);
  BoxCoffeeBehavior& booster = b.PutOnBar(0, 7, kSixPlaces);
  booster.IsBoosterBox = true;
  b.SetLine({2, 7});
  b.SetReserve({5, 5});
  // Puts the cups away from their slots, so the start animation has a distance to slide them over.
  for (int i = 0; i < 2; ++i) b.Line(i).CoffeeItem()->CurrentDistance = 0;  // dealt at the entry end
  b.Release();
  // The cup in the last slot is the one the booster wants, and the test treats it as the carrier
  // of the animation's matching step.
  CoffeeItem* carrier = b.Line(1).CoffeeItem();
  b.board().AnimationStart();
  // One frame puts the slide under way, so the step below takes a cup that is still moving.
  b.Frame();

  b.board().CheckFill();

  // If the carried step ran while the cup was still on the line, it would find the same cup again
  // and give it a second place.
  EXPECT_EQ(Filled(booster), 1) << "the cup fills one place";
  EXPECT_EQ(booster.coffees[0], &carrier->gameObject());
  // The 7 leaves {2, 7} and one 5 is dealt; a step run twice would have used up both cups of the
  // reserve.
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{2, 5})) << "one cup is dealt behind it";
  EXPECT_EQ(b.board().coffeeQueue.size(), 1u);
  EXPECT_EQ(b.board().IsMoving, 0) << "the start animation is off the count";
}

// ---- The line closing up

TEST(Matching, ResortLineMovesEveryCupUpByTheSizeOfItsGapInOneSlide) {
  HandBuiltBoard b(6);
  b.SetLine({1, 2, 3, 4, 5});
  b.Release();
  // Take cups out of slots 1 and 3: the line reads 1 _ 3 _ 5 _.
  b.Line(1).SetCoffeeItem(nullptr);
  CoffeeItem* three = b.Line(2).CoffeeItem();
  b.Line(3).SetCoffeeItem(nullptr);
  CoffeeItem* five = b.Line(4).CoffeeItem();
  // Read before the resort, as slot 2 will hold another cup afterwards.
  const float threeStart = b.Line(2).CurrentDistance();

  b.board().ResortLine();

  // Cup 3 has one gap in front of it and moves one slot; cup 5 has two and moves two slots in a
  // single slide.
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{1, 3, 5, -1, -1, -1}));
  EXPECT_EQ(three->parent(), &b.Line(1).gameObject());
  EXPECT_EQ(five->parent(), &b.Line(2).gameObject());
  EXPECT_FLOAT_EQ(three->CurrentDistance, threeStart) << "the slide starts where the cup stood";
  // Cup 1 has no gap in front of it and does not slide, so two moves are counted, not three.
  EXPECT_EQ(b.board().DirtyCheck(), 2) << "each sliding cup is a move in flight";
  EXPECT_EQ(LevelManager::countMove, 2);

  b.Run(0.2f);
  EXPECT_FALSE(three->IsMoving);
  EXPECT_FLOAT_EQ(three->CurrentDistance, b.Line(1).CurrentDistance());
  EXPECT_EQ(b.board().DirtyCheck(), 0);
  EXPECT_EQ(b.board().IsMoving, 0);
}

TEST(Matching, CollectingALineCupUpdatesTheCountOfCupsLeft) {
  HandBuiltBoard b(3);
  BoxCoffeeBehavior& box = b.PutOnBar(0, 3, kFourPlaces, 2);
  b.SetLine({3, 4, 4});
  b.SetReserve({4, 3});
  b.Release();
  // Three cups on the line, two in the reserve and two already in the box.
  ASSERT_EQ(b.board().totalCoffee, 7);

  b.board().CheckFill();

  EXPECT_EQ(Filled(box), 3);
  // Line 4 4 + a dealt cup, reserve one cup: four of seven left.
  EXPECT_EQ(b.board().CupsOnLine(), 3);
  EXPECT_EQ(b.board().coffeeQueue.size(), 1u);
  // Three on the line and one in the reserve are left, so 4 / 7; cups in a box no longer count as
  // left.
  EXPECT_FLOAT_EQ(b.board().levelProgress, 4.0f / 7.0f);
}

TEST(Matching, EachSlideThatEndsRunsTheNextStepUntilTheLineIsEmpty) {
  HandBuiltBoard b(4);
  BoxCoffeeBehavior& red = b.PutOnBar(0, 1);
  BoxCoffeeBehavior& blue = b.PutOnBar(1, 2, kSixPlaces);
  b.SetLine({1, 1, 2, 1});
  b.Release();

  // The only direct call. The line goes {1, 1, 2, 1}, {1, 2, 1}, {2, 1}, {1} and then empty, and
  // each later step has to come from the end of a slide.
  b.board().CheckFill();
  b.Run(2.0f);

  EXPECT_EQ(Filled(red), 3);
  EXPECT_EQ(Filled(blue), 1);
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(b.board().DirtyCheck(), 0);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
