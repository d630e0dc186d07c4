// Full boxes leaving the bar one after another, the combo counter they
// raise, and the win at the removal of a leaving box.
#include <gtest/gtest.h>

#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/support/hand_built_board.h"
#include "platform/assets/variable.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

// Puts full boxes on the bar of a hand-built board, hands them to CheckFullBox and follows what
// happens as game time is stepped forward. Effects are read from three places: the bar slots, the
// board's recorded events with their times, and the combo values collected by a listener. A box
// reported while no other is leaving goes within the call itself; one reported too soon after
// waits in queueBox and leaves during later frames. The frame length serves as the tolerance for
// event times.
constexpr double kFrame = 1.0 / 60.0;

class FullBoxes : public ::testing::Test {
 protected:
  FullBoxes() {
    // Subscribed before Release, so a combo change caused by starting the board would also end up
    // in comboSeen_ and break the exact lists below.
    combo_ = b_.board().currentCombo->AddListener([this](const int& value) { comboSeen_.push_back(value); });
    b_.Release();
  }

  // A full box in bar slot `slot`.
  BoxCoffeeBehavior& FullBox(int slot, int32_t colour) { return b_.PutOnBar(slot, colour, kFourPlaces, 4); }
  // Reads the stored value, which can differ from the last value the listener heard, as the test
  // of the sixth box shows.
  int Combo() { return b_.board().currentCombo->Value(); }

  HandBuiltBoard b_;
  std::vector<int> comboSeen_;
  // Declared last and therefore destroyed first, while the board and the vector its listener
  // writes to still exist.
  plat::Subscription combo_;
};

TEST_F(FullBoxes, AFullBoxLeavesAtOnceFreesItsSlotAndCountsForTheCombo) {
  BoxCoffeeBehavior& box = FullBox(0, 1);
  b_.board().CheckFullBox(&box);
  // No frame has run since CheckFullBox, so the freed slot, the event and the combo all come from
  // the call itself.
  EXPECT_EQ(b_.Bar(0).BoxCoffeeBehavior(), nullptr) << "the slot is free as soon as the box starts leaving";
  EXPECT_EQ(b_.Count("CollectCoffeeEvent"), 1);
  EXPECT_EQ(comboSeen_, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(b_.board().comboTime, 5.0f);
}

TEST_F(FullBoxes, ABoxWithAFreePlaceIsIgnored) {
  BoxCoffeeBehavior& box = b_.PutOnBar(0, 1, kFourPlaces, 3);
  b_.board().CheckFullBox(&box);
  EXPECT_EQ(b_.Bar(0).BoxCoffeeBehavior(), &box);
  EXPECT_TRUE(b_.board().queueBox.empty());
  EXPECT_EQ(b_.Count("CollectCoffeeEvent"), 0);
  EXPECT_TRUE(comboSeen_.empty());
}

TEST_F(FullBoxes, BoxesFillingCloseTogetherLeaveATenthOfASecondApartAndOnlyTheFirstCounts) {
  BoxCoffeeBehavior& first = FullBox(0, 1);
  BoxCoffeeBehavior& second = FullBox(1, 2);
  BoxCoffeeBehavior& third = FullBox(2, 3);
  const double start = plat::Time::time();

  // The three calls come at 0, 2 and 4 frames, about 0, 0.033 and 0.067 s, so the second and third
  // both fall inside the first box's tenth of a second.
  b_.board().CheckFullBox(&first);
  b_.Frame();
  b_.Frame();
  b_.board().CheckFullBox(&second);
  EXPECT_EQ(b_.Bar(1).BoxCoffeeBehavior(), &second) << "a waiting box keeps its slot";
  b_.Frame();
  b_.Frame();
  b_.board().CheckFullBox(&third);
  b_.Run(1.0f);

  const std::vector<double> leaving = b_.TimesOf("CollectCoffeeEvent");
  ASSERT_EQ(leaving.size(), 3u);
  EXPECT_NEAR(leaving[0] - start, 0.0, kFrame);
  // A waiting box can leave only on a frame, so the time may miss the exact tenth by a frame or
  // so.
  EXPECT_NEAR(leaving[1] - start, 0.1, kFrame * 1.5);
  EXPECT_NEAR(leaving[2] - start, 0.2, kFrame * 1.5);
  EXPECT_EQ(comboSeen_, (std::vector<int>{1})) << "boxes that waited do not count";
  EXPECT_TRUE(b_.board().queueBox.empty());
  EXPECT_EQ(b_.Bar(1).BoxCoffeeBehavior(), nullptr);
  EXPECT_EQ(b_.Bar(2).BoxCoffeeBehavior(), nullptr);
}

TEST_F(FullBoxes, TheComboCountsOneToSixAndStartsAgain) {
  for (int i = 0; i < 7; ++i) {
    BoxCoffeeBehavior& box = FullBox(0, i);
    b_.board().CheckFullBox(&box);
    // Longer than the 0.1 s gap, so the next box does not have to wait and counts; it also finds
    // slot 0 free again.
    b_.Run(0.2f);
  }
  EXPECT_EQ(comboSeen_, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
}

TEST_F(FullBoxes, AfterASixTheCounterIsZeroWithoutAChangeEvent) {
  for (int i = 0; i < 6; ++i) {
    BoxCoffeeBehavior& box = FullBox(0, i);
    b_.board().CheckFullBox(&box);
    b_.Run(0.2f);
  }
  EXPECT_EQ(comboSeen_.back(), 6);
  // The listener last heard 6 while the value is already 0, which is why the seventh box in the
  // test above reads as 1 with no 0 before it.
  EXPECT_EQ(Combo(), 0);
}

TEST_F(FullBoxes, TheComboFallsBackToZeroFiveSecondsAfterTheLastCountedBox) {
  BoxCoffeeBehavior& box = FullBox(0, 1);
  b_.board().CheckFullBox(&box);
  b_.Run(4.9f);
  EXPECT_EQ(Combo(), 1);
  // Brings the total to 5.1 s, just past the five seconds that had 0.1 s left.
  b_.Run(0.2f);
  EXPECT_EQ(comboSeen_, (std::vector<int>{1, 0}));
}

TEST_F(FullBoxes, TheComboTimerRunsAfterTheLevelHasEnded) {
  BoxCoffeeBehavior& box = FullBox(0, 1);
  b_.board().CheckFullBox(&box);
  LevelManager::SetIsEndGame(true);
  b_.Run(5.1f);
  EXPECT_EQ(Combo(), 0);
}

TEST_F(FullBoxes, TheLevelIsWonOnceAtTheFirstRemovalAfterTheLastCup) {
  BoxCoffeeBehavior& first = FullBox(0, 1);
  BoxCoffeeBehavior& second = FullBox(1, 2);
  const double start = plat::Time::time();
  b_.board().CheckFullBox(&first);
  b_.board().CheckFullBox(&second);
  // The second box leaves 0.1 s after the first, so its removal, due about 1.6 s in, also falls
  // within this run and could raise a second win.
  b_.Run(2.0f);

  const std::vector<double> wins = b_.TimesOf("CompleteEvent");
  ASSERT_EQ(wins.size(), 1u) << "the second removal raises no second win";
  EXPECT_NEAR(wins[0] - start, 1.5, kFrame * 1.5);
  EXPECT_TRUE(LevelManager::IsEndGame());
  EXPECT_TRUE(b_.board().IsComplete());
}

TEST_F(FullBoxes, NoWinWhileACupIsLeft) {
  // One cup in the reserve is enough to hold the win back, even with the line empty.
  b_.SetReserve({5});
  BoxCoffeeBehavior& box = FullBox(0, 1);
  b_.board().CheckFullBox(&box);
  // Runs past the 1.5 s at which the win would come if no cup were left.
  b_.Run(2.0f);
  EXPECT_EQ(b_.Count("CompleteEvent"), 0);
  EXPECT_FALSE(LevelManager::IsEndGame());
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
