// The four boosters on a hand-built board: what each one changes, where it
// finds nothing to do, and the reserved picks of the clear and mega clear.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/ports/homing_effect.h"
#include "board/support/cup_ledger.h"
#include "board/support/hand_built_board.h"

namespace Qorv::Tazzle::testing {
namespace {

int Filled(const BoxCoffeeBehavior& box) { return box.Capacity() - box.CountEmpty(); }

// A homing effect that holds each completion until the test lets it arrive.
class HeldHoming final : public plat::Component, public IHomingEffect {
 public:
  void SpawnAttractor(plat::GameObject& target, std::function<void()> completion) override {
    targets.push_back(&target);
    pending.push_back(std::move(completion));
  }
  void SpawnAttractorMegaClear(plat::GameObject& target, std::function<void()> completion) override {
    SpawnAttractor(target, std::move(completion));
  }
  std::vector<plat::GameObject*> targets;
  std::vector<std::function<void()>> pending;
};

HeldHoming& AddHoming(HandBuiltBoard& b) {
  return *b.world().CreateGameObject("HUD")->AddComponent<HeldHoming>();
}

// ---- Line sort

TEST(SortLine, DealsTheBarBoxesWantsFirstTheLastBarBoxsFirstThenTheReserveInOrder) {
  HandBuiltBoard b;
  b.PutOnBar(0, 1, kFourPlaces, 2);  // two free places
  b.PutOnBar(1, 2, kFourPlaces, 3);  // one free place
  b.SetLine({3, 1, 4});
  b.SetReserve({5, 2, 1, 6});
  b.Release();

  b.board().SortLine();

  // Reserve after the take-back: 5 2 1 6 3 1 4; wants: 1 1 (box 1), 2 (box 2).
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{2, 1, 1, 5, 6, 3, 4, -1}));
  EXPECT_TRUE(b.board().coffeeQueue.empty());
}

TEST(SortLine, WithAnEmptyBarDealsTheReserveInStoredOrderTheFormerLineLast) {
  HandBuiltBoard b(/*lineSlots=*/4);
  b.SetLine({3, 4});
  b.SetReserve({1, 2, 5});
  b.Release();

  b.board().SortLine();

  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{1, 2, 5, 3}));
  EXPECT_EQ(b.board().coffeeQueue, (std::vector<int32_t>{4}));
}

TEST(SortLine, DuringTheStartSlideTheCarriedStepRunsOnceAndTheBeltStops) {
  HandBuiltBoard b;
  b.SetLine({3, 4});
  b.SetReserve({1, 2});
  b.board().AnimationStart();  // the line's start slide, carrying a matching step
  b.Frame();
  b.board().SortLine();
  b.Run(4.0f);
  EXPECT_EQ(b.board().IsMoving, 0);
  CupLedger ledger;
  EXPECT_EQ(ledger.Check(b.board()), "");
}

// ---- Box shuffle

TEST(SortBox, ExchangesPlacementsOnlyAmongBoxesOfOneType) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& four = b.PutOnBoard(1, kFourPlaces, {-3, 0, 0});
  BoxCoffeeBehavior& six = b.PutOnBoard(2, kSixPlaces, {0, 0, 0});
  BoxCoffeeBehavior& otherFour = b.PutOnBoard(3, kFourPlaces, {3, 0, 0});
  b.Release();
  // Group of the four-place boxes: box 0 draws 1 (exchange), box 1 draws 1 (stays); the six draws 0.
  b.random().PushInt(1);
  b.random().PushInt(1);
  b.random().PushInt(0);

  b.board().SortBox();

  EXPECT_FLOAT_EQ(four.transform().position().x, 3);
  EXPECT_FLOAT_EQ(otherFour.transform().position().x, -3);
  EXPECT_FLOAT_EQ(six.transform().position().x, 0);
  EXPECT_EQ(four.GetID(), 1) << "colours stay with their boxes";
}

// ---- Clear

TEST(FastSort, ATieOfColoursGoesToTheOneNearestTheFrontAndTheBoxFliesToTheBar) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& five = b.PutOnBoard(5, kFourPlaces, {-3, 0, 0});
  BoxCoffeeBehavior& three = b.PutOnBoard(3, kFourPlaces, {3, 0, 0});
  b.SetLine({3, 5, 5, 3});
  b.Release();
  b.Run(0.5f);

  b.board().FastSort();  // no homing effect loaded: the completion runs at once

  EXPECT_TRUE(three.IsBoosterBox);
  EXPECT_FALSE(five.IsBoosterBox);
  EXPECT_EQ(b.Bar(0).BoxCoffeeBehavior(), &three);
  b.Run(3.0f);
  EXPECT_EQ(Filled(three), 2) << "the booster box takes its colour from anywhere on the line";
}

TEST(FastSort, WithNoReachableBoxOfTheColourTakesTheFirstBarBoxWithAFreePlace) {
  HandBuiltBoard b;
  b.PutOnBar(0, 2, kFourPlaces, 4);  // full
  BoxCoffeeBehavior& open = b.PutOnBar(1, 6, kFourPlaces, 1);
  BoxCoffeeBehavior& covered = b.PutOnBoard(3, kFourPlaces, {0, 0, 0});
  covered.IsMoving = true;  // on its way somewhere: not settled
  b.SetLine({3, 6, 3});
  b.Release();

  b.board().FastSort();

  EXPECT_TRUE(open.IsBoosterBox);
  EXPECT_FALSE(open.IsMoving);
  b.Run(2.0f);
  EXPECT_EQ(Filled(open), 2);
}

TEST(FastSort, WithNoLineCupAndNoFreeBarBoxDoesNothing) {
  HandBuiltBoard b;
  b.PutOnBoard(3, kFourPlaces, {0, 0, 0});
  b.Release();
  b.board().FastSort();
  EXPECT_EQ(b.board().spawnedBox.size(), 1u);
  EXPECT_EQ(b.Bar(0).BoxCoffeeBehavior(), nullptr);
}

TEST(FastSort, APickIgnoresTapsDuringTheFlightAndASecondArrivalDoesNothing) {
  HandBuiltBoard b;
  HeldHoming& homing = AddHoming(b);
  BoxCoffeeBehavior& three = b.PutOnBoard(3, kFourPlaces, {0, 0, 0});
  b.SetLine({3});
  b.Release();
  b.Run(0.5f);

  b.board().FastSort();
  ASSERT_EQ(homing.pending.size(), 1u);
  EXPECT_EQ(homing.targets[0], &three.gameObject());
  three.OnMouseDownCustom();  // a tap during the flight
  EXPECT_EQ(b.Bar(0).BoxCoffeeBehavior(), nullptr);

  homing.pending[0]();
  homing.pending[0]();
  EXPECT_EQ(b.Bar(0).BoxCoffeeBehavior(), &three);
  EXPECT_EQ(b.Bar(1).BoxCoffeeBehavior(), nullptr) << "no second slot for the same box";
}

// ---- Mega clear

TEST(MegaClear, PrefersBarBoxesThenTakesABoardBoxForTheNextFreeSlotRequestsTenthsApart) {
  HandBuiltBoard b(8, 5, /*lockedSlots=*/{3, 4});
  HeldHoming& homing = AddHoming(b);
  BoxCoffeeBehavior& first = b.PutOnBar(0, 1, kFourPlaces, 1);
  BoxCoffeeBehavior& second = b.PutOnBar(1, 2, kFourPlaces, 2);
  BoxCoffeeBehavior& board = b.PutOnBoard(7, kFourPlaces, {0, 0, 0});
  b.Release();
  b.Run(0.5f);

  b.board().MegaClear();
  EXPECT_EQ(b.Bar(2).BoxCoffeeBehavior(), &board) << "the slot is reserved at once";
  EXPECT_TRUE(b.board().spawnedBox.empty());
  b.Frame();
  EXPECT_EQ(homing.pending.size(), 1u);
  b.Run(0.25f);
  ASSERT_EQ(homing.pending.size(), 3u);
  EXPECT_EQ(homing.targets, (std::vector<plat::GameObject*>{&first.gameObject(), &second.gameObject(),
                                                            &board.gameObject()}));
  for (auto& arrive : homing.pending) arrive();
  EXPECT_TRUE(first.IsMegaBoosterBox);
  EXPECT_TRUE(second.IsMegaBoosterBox);
  EXPECT_TRUE(board.IsMegaBoosterBox);
}

TEST(MegaClear, AMegaBoxWithoutItsColourOnTheLineTakesFromTheReserveAtTheNextTick) {
  HandBuiltBoard b;
  BoxCoffeeBehavior& mega = b.PutOnBar(0, 4, kFourPlaces, 0);
  b.SetLine({2, 2});
  b.SetReserve({1, 4, 4});
  b.Release();

  b.board().MegaClear();
  b.Frame();  // the first request fires with the tweens of the next frame
  EXPECT_TRUE(mega.IsMegaBoosterBox);
  b.Run(0.12f);
  EXPECT_EQ(Filled(mega), 1);
  EXPECT_EQ(b.LineColours()[0], 2) << "no line cup moved";
  EXPECT_EQ(b.board().coffeeQueue, (std::vector<int32_t>{1, 4}));
}

TEST(MegaClear, AReserveCupInFlightHoldsTheLoseCheckUntilTheMegaBoxIsDone) {
  HandBuiltBoard b(8, 2);
  b.PutOnBar(1, 5, kFourPlaces, 4);  // a full box holds the other slot
  BoxCoffeeBehavior& mega = b.PutOnBar(0, 4, kTenPlaces, 0);
  b.SetLine({7});
  b.SetReserve({4, 4, 4, 4, 4, 4});
  b.Release();
  b.board().MegaClear();
  // A lose check armed before: every slot is taken and no box has colour 7.
  b.board().SetDirtyCheck(1);
  b.board().SetDirtyCheck(0);

  b.Run(0.3f);
  EXPECT_GT(b.board().DirtyCheck(), 0) << "a reserve cup in flight is a board move";
  b.Run(1.2f);
  EXPECT_EQ(b.Count("FailEvent"), 0) << "no loss while the mega box fills";
  EXPECT_EQ(Filled(mega), 6);
  b.Run(2.0f);
  EXPECT_EQ(b.Count("FailEvent"), 1) << "the loss comes a second after the last cup landed";
}

// ---- Boosters with little or nothing to work on

// The boxes a use marks, for a table of sparse boards: the clear falls back
// to a bar box, the mega clear's passes add 0 to 3 boxes, and the scripted
// draws pick the board boxes.
struct SparseCase {
  const char* name;
  std::function<void(HandBuiltBoard&)> setUp;
  std::vector<int32_t> draws;  // scripted integer draws, in order
  bool mega = false;
  std::vector<int32_t> marked;  // colours of the boxes marked, in the order of their picks
};

std::ostream& operator<<(std::ostream& out, const SparseCase& c) { return out << c.name; }

class BoosterOnASparseBoard : public ::testing::TestWithParam<SparseCase> {};

TEST_P(BoosterOnASparseBoard, MarksOnlyTheBoxesItFinds) {
  const SparseCase& c = GetParam();
  HandBuiltBoard b(8, 5, /*lockedSlots=*/{3, 4});
  HeldHoming& homing = AddHoming(b);
  c.setUp(b);
  b.Release();
  for (int32_t draw : c.draws) b.random().PushInt(draw);
  c.mega ? b.board().MegaClear() : b.board().FastSort();
  b.Run(0.5f);  // every mega request has fired
  std::vector<int32_t> marked;
  for (plat::GameObject* target : homing.targets) marked.push_back(target->GetComponent<BoxCoffeeBehavior>()->GetID());
  EXPECT_EQ(marked, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterOnASparseBoard,
    ::testing::Values(
        SparseCase{"ClearWithNoLineCupTakesTheFirstBarBoxWithAFreePlace",
                   [](HandBuiltBoard& b) {
                     b.PutOnBar(0, 2, kFourPlaces, 4);
                     b.PutOnBar(1, 6, kFourPlaces, 1);
                     b.PutOnBoard(3, kFourPlaces, {0, 0, 0});
                   },
                   {}, false, {6}},
        SparseCase{"MegaClearWithFullBarBoxesAndNoFreeSlotMarksNothing",
                   [](HandBuiltBoard& b) {
                     for (int slot = 0; slot < 3; ++slot) b.PutOnBar(slot, slot + 1, kFourPlaces, 4);
                     b.PutOnBoard(7, kFourPlaces, {0, 0, 0});
                   },
                   {}, true, {}},
        SparseCase{"MegaClearWithOneBarBoxAndNoBoardBoxMarksOne",
                   [](HandBuiltBoard& b) { b.PutOnBar(0, 4, kFourPlaces, 2); }, {}, true, {4}},
        SparseCase{"MegaClearDrawsItsBoardBoxesForTheFreeSlots",
                   [](HandBuiltBoard& b) {
                     b.PutOnBar(0, 4, kFourPlaces, 4);  // full: not a pick
                     b.PutOnBoard(1, kFourPlaces, {-3, 0, 0});
                     b.PutOnBoard(2, kFourPlaces, {0, 0, 0});
                     b.PutOnBoard(3, kFourPlaces, {3, 0, 0});
                   },
                   // Two free slots: the third box of three, then the first of the two left.
                   {2, 0}, true, {3, 1}}),
    [](const ::testing::TestParamInfo<SparseCase>& info) { return std::string(info.param.name); });

TEST(SortLine, WithNothingLeftToDealDealsNothingAndTheBeltStops) {
  HandBuiltBoard b(4);
  b.PutOnBar(0, 1, kFourPlaces, 2);
  b.Release();
  b.board().SortLine();
  b.Run(1.0f);
  EXPECT_EQ(b.LineColours(), (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(b.board().IsMoving, 0) << "a start slide without a cup runs its step at once";
}

// ---- The cup ledger holds through every booster

TEST(Boosters, EveryCupStaysInExactlyOnePlaceAtEveryFrame) {
  HandBuiltBoard b;
  b.PutOnBar(0, 1, kFourPlaces, 1);
  b.PutOnBoard(1, kFourPlaces, {-4, 0, 0});
  b.PutOnBoard(2, kFourPlaces, {0, 0, 0});
  b.PutOnBoard(3, kSixPlaces, {4, 0, 0});
  b.SetLine({2, 1, 3, 2, 1});
  b.SetReserve({3, 3, 2, 1, 2, 3, 3, 1});
  b.Release();
  CupLedger ledger;
  const std::vector<std::function<void()>> uses{[&] { b.board().SortLine(); }, [&] { b.board().SortBox(); },
                                                [&] { b.board().FastSort(); }, [&] { b.board().MegaClear(); }};
  for (const auto& use : uses) {
    use();
    for (int frame = 0; frame < 90; ++frame) {
      b.Frame();
      ASSERT_EQ(ledger.Check(b.board()), "") << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
