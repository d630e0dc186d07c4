// Packs on the board after a merge pass: staggered settling jumps, the
// clearing of a complete pack and the route of each of its items, the score
// point, emptied packs, and the count of animations in flight whatever
// interrupts them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/box_close.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/support/tray_board_fixture.h"

namespace Qorv::Loftra::testing {
namespace {

// Item types are plain numbers from 0 up; -1 is kept for an empty slot. A also serves as the type
// a goal asks for.
constexpr int32_t A = 0, B = 1;

// Rounding to the nearest frame matters because a product such as 0.15 * 60 may come out slightly
// off 9, and cutting it could lose a frame.
void Seconds(TraySceneRun& run, float seconds) { run.Frames(static_cast<int64_t>(std::lround(seconds * 60))); }

// Every pack on a cell is the cell's, and no settling list outlives its jumps.
void ExpectBoardConsistent(const LevelManager& board) {
  // Call this once the jumps are over, since a pack that is still settling rightly has entries in
  // tweenObject. A destroyed pack may still know its cell, so it is left out of the ownership
  // check.
  for (const PackObject* pack : plat::FindObjectsOfType<PackObject>()) {
    EXPECT_TRUE(pack->tweenObject.empty()) << pack->gameObject().name();
    if (const GridComponent* cell = pack->Cell(); cell && !pack->IsDestroyed) {
      EXPECT_EQ(cell->CurrentPack.Get(), pack) << pack->gameObject().name();
    }
  }
  // The other direction of the same link: the pack a cell holds must name that cell as its own.
  // Free cells are skipped.
  for (const auto& ref : board.grids)
    if (const PackObject* pack = ref->CurrentPack.Get()) {
      EXPECT_EQ(pack->Cell(), ref.Get());
    }
}

TEST(TrayPackSettling, ThreeMovedItemsLandOneTenthOfASecondApartInSlotOrder) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {1, 1}, {A, A, A, B});
  PackObject* dest = PlacePack(board, {1, 0}, {A});
  // The three A items fill slots 1 to 3 of the neighbour, whose slot 0 is taken. The slots change
  // hands at once, before a frame runs, and the jumps follow.
  CompleteDrop(board, {{1, 1}});
  std::vector<ItemObject*> moved;
  for (size_t i = 1; i <= 3; ++i) moved.push_back(dest->slots[i].Item.Get());
  ASSERT_EQ(dest->tweenObject.size(), 3u);
  EXPECT_EQ(board.DirtyCheckSave(), 4);  // the three and the dropped pack's B moving to its front
  // Jumps start at 0.1, 0.2 and 0.3 s and last 0.3 s.
  Seconds(run, 0.45f);
  // At 0.45 s the first jump, which ended at 0.4, is over and the second lasts until 0.5. The
  // checks at 0.55 and 0.65 fall between the later landings in the same way.
  EXPECT_FALSE(moved[0]->IsChanged);
  EXPECT_TRUE(moved[1]->IsChanged);
  Seconds(run, 0.1f);
  EXPECT_FALSE(moved[1]->IsChanged);
  EXPECT_TRUE(moved[2]->IsChanged);
  Seconds(run, 0.1f);
  EXPECT_FALSE(moved[2]->IsChanged);
  EXPECT_EQ(board.DirtyCheckSave(), 0);
  ExpectBoardConsistent(board);
}

TEST(TrayPackSettling, AnEmptiedPackLeavesItsCellAtOnceAndShrinksAwayWhenItsLastItemLands) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PackObject* emptied = PlacePack(board, {1, 1}, {A});
  PlacePack(board, {1, 0}, {A, A, A});
  CompleteDrop(board, {{1, 1}});
  // The cell is free while the pack object lives on, because its last item has yet to finish the
  // jump away from it.
  EXPECT_EQ(board.GetGrid({1, 1})->CurrentPack.Get(), nullptr);
  EXPECT_FALSE(emptied->IsDestroyed);
  // The one jump starts at 0.1 s and lands at 0.4, so the pack is marked as destroyed by now.
  Seconds(run, 0.45f);
  EXPECT_TRUE(emptied->IsDestroyed);
  Seconds(run, 0.5f);
  EXPECT_FALSE(emptied->gameObject().activeSelf());  // back in its pool
  EXPECT_EQ(board.DirtyCheckSave(), 0);
}

TEST(TrayPackClearing, ItemsLeaveATenthApartIntoOneBoxThatSlidesToTheNearerSide) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {2, 1}, {A});
  PackObject* full = PlacePack(board, {2, 0}, {A, A, A, A, A});
  CompleteDrop(board, {{2, 1}});
  EXPECT_EQ(board.GetGrid({2, 0})->CurrentPack.Get(), nullptr);  // free at once
  Seconds(run, 0.4f + 1.0f / 60);                                  // the mover has landed: clearing starts
  ASSERT_TRUE(full->IsCollecting);
  // One box serves the whole pack, so the pool has a single entry, however many items go into it.
  ASSERT_EQ(board.boxPool.size(), 1u);
  BoxClose* box = board.boxPool.begin()->second.Get();
  const float startX = box->transform().position().x;
  EXPECT_NEAR(box->transform().position().y, full->transform().position().y + 2, 1e-4);
  // Items leave at 0, 0.1 and 0.2 seconds after clearing starts, so after 0.25 three of the six
  // are gone.
  Seconds(run, 0.25f);
  EXPECT_EQ(full->ItemCount(), 3);  // items 0, 1 and 2 have left
  float lastX = startX;
  for (int frame = 0; frame < 150 && board.boxPool.size() == 1; ++frame) {
    // The position is read before each frame because the box is gone from the pool when the loop
    // ends. The 150 frames keep a box that does not finish from hanging the test.
    lastX = box->transform().position().x;
    run.Frames(1);
  }
  EXPECT_TRUE(board.boxPool.empty());
  // The slide is ten units long, towards negative x from a start at zero or above and towards
  // positive x otherwise. The wide tolerance allows for the last reading being one frame short of
  // the end.
  EXPECT_NEAR(lastX - startX, startX >= 0 ? -10 : 10, 1.0);
  EXPECT_FALSE(full->gameObject().activeSelf());  // shrunk and back in its pool
  EXPECT_EQ(board.DirtyCheckSave(), 0);
  ExpectBoardConsistent(board);
}

struct RouteCase {
  std::string name;
  // Runs after the pack and the goal are in place, so a case changes just the condition it is
  // about.
  std::function<void(LevelManager&, GridComponent*, GridComponent*)> setUp;  // (board, own cell, other cell)
  bool toGoal;
};

class TrayItemRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(TrayItemRoute, OneItemOfAClearingPack) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PackObject* pack = PlacePack(board, {1, 1}, {A, A, A, A, A, A});
  GridComponent* own = board.GetGrid({1, 1});
  // An open goal for twelve A with none collected and no cell holding a reservation. Left as it
  // is, it attracts the item.
  board.currentRequire() = {{RequireData{false, A, 0, 12}, 0, 0, {}}};
  GetParam().setUp(board, own, board.GetGrid({0, 0}));
  int32_t flights = 0;
  auto listening = plat::EventBus::Listen<CollectItemEvent>([&](const CollectItemEvent&) { ++flights; });
  // Slot 1 is used because one of the cases has already sent off the item in slot 0.
  ItemObject* item = pack->slots[1].Item.Get();
  // Collect is called directly, without a merge pass, and the route is settled inside the call: no
  // frame runs before the checks.
  board.Collect(*item, 1, own);
  EXPECT_EQ(flights, GetParam().toGoal ? 1 : 0);
  // The parent is tested first, as an item on its way to the goal need not have one. The two
  // checks together make sure that the item takes exactly one of the routes.
  const bool inBox = item->transform().parent() && item->gameObject().GetComponentInParent<BoxClose>();
  EXPECT_EQ(inBox, !GetParam().toGoal);
}

INSTANTIATE_TEST_SUITE_P(
    Tray, TrayItemRoute,
    ::testing::Values(
        RouteCase{"NoGoalOfItsType", [](LevelManager& b, GridComponent*, GridComponent*) { b.currentRequire().clear(); },
                  false},
        RouteCase{"GoalMet", [](LevelManager& b, GridComponent*, GridComponent*) { b.currentRequire()[0].currentCount = 12; },
                  false},
        RouteCase{"ReservedByAnotherCell",
                  [](LevelManager& b, GridComponent*, GridComponent* other) { b.currentRequire()[0].GridFull = other; },
                  false},
        RouteCase{"ReservedByItsOwnCell",
                  [](LevelManager& b, GridComponent* own, GridComponent*) { b.currentRequire()[0].GridFull = own; }, true},
        RouteCase{"ABoxAlreadyOpenForItsPack",
                  [](LevelManager& b, GridComponent* own, GridComponent*) {
                    // A copy, not a reference, so the goals survive the clear. With none left, the
                    // item in slot 0 opens a box; once they are back, slot 1 has an open goal and
                    // still joins that box.
                    const auto goals = b.currentRequire();
                    b.currentRequire().clear();
                    b.Collect(*own->CurrentPack->slots[0].Item.Get(), 0, own);
                    b.currentRequire() = goals;
                  },
                  false},
        RouteCase{"OtherwiseTheGoal", [](LevelManager&, GridComponent*, GridComponent*) {}, true}),
    [](const auto& info) { return info.param.name; });

TEST(TrayPackClearing, ACompletePackReservesItsGoalWhenSixOrFewerRemain) {
  // The goal asks for 10. With 4 collected, 6 remain, and one full pack can finish it, so the cell
  // reserves it. With 3 collected, 7 remain and the goal stays open to other cells.
  for (const auto& [current, reserves] : std::vector<std::pair<int32_t, bool>>{{4, true}, {3, false}}) {
    TraySceneRun run(FixtureLevel(3, 3));
    run.Frames(1);
    LevelManager& board = run.board();
    board.currentRequire() = {{RequireData{false, A, 0, 10}, current, 0, {}}};
    PlacePack(board, {1, 1}, {A});
    PlacePack(board, {1, 0}, {A, A, A, A, A});
    CompleteDrop(board, {{1, 1}});
    // The reservation is made within the drop itself, before the items begin to leave, and it
    // names the cell where the pack was completed.
    EXPECT_EQ(board.currentRequire()[0].GridFull.Get(), reserves ? board.GetGrid({1, 0}) : nullptr) << current;
  }
}

TEST(TrayPackClearing, TheScorePointComesFromSlotFiveAndNeverPassesOneHundred) {
  struct Case {
    int32_t score;
    std::vector<int32_t> slots;
    int32_t expected;
  };
  // Slot 4 adds nothing and slot 5 adds one point. In the last case two packs give a point each at
  // 99, and the second is held at 100.
  for (const Case& c : std::vector<Case>{{10, {5}, 11}, {10, {4}, 10}, {100, {5}, 100}, {99, {5, 5}, 100}}) {
    TraySceneRun run(FixtureLevel(3, 3));
    run.Frames(1);
    LevelManager& board = run.board();
    run.record().MutableValue().score = c.score;
    for (const int32_t slot : c.slots) {
      PackObject* pack = PlacePack(board, {1, 1}, {A, A, A, A, A, A});
      board.Collect(*pack->slots[static_cast<size_t>(slot)].Item.Get(), slot, board.GetGrid({1, 1}));
      // Calling Collect directly leaves the pack on its cell, so the cell is freed by hand for the
      // next pack of the case.
      board.GetGrid({1, 1})->CurrentPack = {};
    }
    Seconds(run, 1.1f);
    EXPECT_EQ(run.record().Value().score, c.expected) << c.score;
  }
}

TEST(TrayPackClearing, DestroyingAPackTwiceDoesNothingTheSecondTime) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  PackObject* pack = PlacePack(board, {1, 1}, {A, B});
  PackObject* neighbour = PlacePack(board, {1, 0}, {B});
  pack->IsDestroyed = false;
  pack->DestroyPackImmediately();
  pack->IsDestroyed = true;  // as if still on its way out
  // Another pack now stands on the cell. A second destruction that cleared the cell without
  // looking at IsDestroyed would throw this one off.
  board.GetGrid({1, 1})->CurrentPack = neighbour;
  pack->DestroyPackImmediately();
  pack->CheckEmptyDestroy();
  EXPECT_EQ(board.GetGrid({1, 1})->CurrentPack.Get(), neighbour);  // untouched by the second call
  // The neighbour's real place is {1, 0}, so the borrowed link is taken away again.
  board.GetGrid({1, 1})->CurrentPack = {};
}

// Each stops settling jumps before they land; the count returns to where it was.
struct Interruption {
  std::string name;
  // Receives the pack the items are moving into; its slots 0 to 2 were full before the drop, so
  // slot 3 holds the first arrival.
  std::function<void(LevelManager&, PackObject& dest)> stop;
};

class TrayCounterInterruption : public ::testing::TestWithParam<Interruption> {};

TEST_P(TrayCounterInterruption, TheCountReturnsAndTheBoardStaysWhole) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  const int32_t before = board.DirtyCheckSave();
  PlacePack(board, {1, 1}, {A, A, B});
  PackObject* dest = PlacePack(board, {1, 0}, {A, A, A});
  CompleteDrop(board, {{1, 1}});
  ASSERT_GT(board.DirtyCheckSave(), before);
  // One jump runs from 0.1 to 0.4 s, and the next is still waiting for 0.2. The interruption
  // therefore meets both a jump in the air and one that has not begun.
  Seconds(run, 0.15f);  // the first jump is in the air
  GetParam().stop(board, *dest);
  Seconds(run, 2);
  // An interrupted jump must give back its count exactly once. A missed return would leave the
  // number too high, and a double one too low.
  EXPECT_EQ(board.DirtyCheckSave(), before);
  ExpectBoardConsistent(board);
}

INSTANTIATE_TEST_SUITE_P(
    Tray, TrayCounterInterruption,
    ::testing::Values(
        Interruption{"ASecondPassMovesAJumpingItem",
                     [](LevelManager&, PackObject& dest) {
                       ItemObject* jumping = dest.slots[3].Item.Get();
                       ASSERT_TRUE(jumping->IsJumping());
                       // Slots 3 and 4 hold the two arrivals, so slot 5 is free. BackHome then
                       // starts a new jump for an item whose old one is unfinished, and the two
                       // must not both stay counted.
                       dest.slots[5].SetItem(*jumping);
                       ASSERT_TRUE(jumping->BackHome(0));
                     }},
        Interruption{"ThePackIsDestroyedAtOnce", [](LevelManager&, PackObject& dest) { dest.DestroyPackImmediately(); }},
        Interruption{"AnItemReturnsToItsPoolMidJump",
                     [](LevelManager&, PackObject& dest) {
                       ItemObject* jumping = dest.slots[3].Item.Get();
                       // The item is taken out of its slot first; otherwise the pack would still
                       // point to an item that is back in its pool.
                       dest.RemoveItem(*jumping);
                       jumping->DestroyItem();
                     }},
        Interruption{"TheBoardCleansUp", [](LevelManager& board, PackObject&) { board.CleanUp(); }}),
    [](const auto& info) { return info.param.name; });

TEST(TrayPackClearing, ACompletePackWhoseSettlingStartsNoJumpClearsAtOnce) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(1);
  LevelManager& board = run.board();
  // Six equal items already stand in their slots, so nothing jumps and no landing can set off the
  // clearing. The pass has to start it itself, which is why IsCollecting is checked before a frame
  // runs.
  PackObject* six = PlacePack(board, {1, 1}, {A, A, A, A, A, A});
  CompleteDrop(board, {{1, 1}});
  EXPECT_TRUE(six->IsCollecting);
  EXPECT_EQ(board.GetGrid({1, 1})->CurrentPack.Get(), nullptr);
  Seconds(run, 2.5f);
  // Either sign is accepted, the flag or the inactive object, as the pack may already be back in
  // its pool.
  EXPECT_TRUE(six->IsDestroyed || !six->gameObject().activeSelf());
  EXPECT_EQ(board.DirtyCheckSave(), 0);
}

}  // namespace
}  // namespace Qorv::Loftra::testing
