// The HUD's goal cells count arriving items: the
// type and kind filter, one claim per item, the stage the item left in, a
// met goal that stays met, tile items counted at once.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/item_require.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/text.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/support/tray_board_fixture.h"

namespace Qorv::Loftra::testing {
namespace {

// Sends loose items and tile items at the goal cells and watches two numbers: the goal's
// currentCount and the board's DirtyCheckSave. A claimed flight raises the second at take-off and
// lowers it when it ends, by arrival or by being stopped, while currentCount moves only on a
// counted arrival. Tests that swap the goals by hand call LoadLevel on the strip afterwards, so
// that the cells match the new list before an item flies.
constexpr int32_t A = 0, B = 1, C = 2;

// An item of a cleared pack on its way to a goal.
ItemObject& FlyingItem(LevelManager& board, int32_t type) {
  // The item is taken out of its slot and off the pack's transform before the pack is destroyed,
  // so it outlives the pack and can fly alone.
  PackObject* pack = board.SpawnPackWithID({type});
  ItemObject& item = *pack->slots[0].Item.Get();
  pack->RemoveItem(item);
  item.transform().SetParent(nullptr, true);
  pack->DestroyPackImmediately();
  return item;
}

// Cells are indexed in goal order, the same index as in currentRequire; at() throws when the strip
// has no such cell.
ItemRequire& GoalCell(size_t index) { return *BoxRequire::Find()->Items().at(index).Get(); }

// Stage 0 wants three A items and two tile items of type 0, stage 1 three A items again. The same
// type in both stages lets a test see whether a late item leaks into the next stage, and A being 0
// too makes the item and tile goals differ only in kind.
class TrayGoalCells : public ::testing::Test {
 protected:
  TrayGoalCells() : run_(FixtureStages(3, 3, {{ItemGoal(A, 3), TileGoal(0, 2)}, {ItemGoal(A, 3)}})) { run_.Frames(1); }
  LevelManager& board() { return run_.board(); }
  TraySceneRun run_;
};

TEST_F(TrayGoalCells, AnItemOfTheGoalsTypeFliesInAndCountsOnArrival) {
  ItemObject& item = FlyingItem(board(), A);
  item.StartFly();
  EXPECT_EQ(board().DirtyCheckSave(), 1);
  // The two waits bracket the arrival: nothing is counted at 0.9 s, and the item is in by 1.1 s.
  run_.Seconds(0.9f);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 0);
  run_.Seconds(0.2f);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 1);
  EXPECT_EQ(board().DirtyCheckSave(), 0);
  EXPECT_FALSE(item.gameObject().activeSelf()) << "returned to its pool";
}

TEST_F(TrayGoalCells, AnItemOfAnotherTypeOrKindIsIgnored) {
  // No goal wants B or C, so the item isn't claimed: nothing is pending and it stays active.
  for (int32_t type : {B, C}) {
    ItemObject& item = FlyingItem(board(), type);
    item.StartFly();
    EXPECT_EQ(board().DirtyCheckSave(), 0) << type;
    EXPECT_TRUE(item.gameObject().activeSelf());
  }
  // A tile-item goal whose tile-item type is the item's number.
  board().currentRequire() = {{TileGoal(A, 2), 0, 0, {}}};
  // Rebinds the cells to the replaced list; a flight started before this would meet cells set up
  // for the old goals.
  BoxRequire::Find()->LoadLevel();
  FlyingItem(board(), A).StartFly();
  EXPECT_EQ(board().DirtyCheckSave(), 0);
  run_.Seconds(1.5f);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 0);
}

TEST_F(TrayGoalCells, AnItemArrivingAfterItsStageChangedIsReturnedUncounted) {
  ItemObject& item = FlyingItem(board(), A);
  item.StartFly();
  run_.Seconds(0.3f);
  // Both goals of stage 0 are filled by hand, 3 of 3 and 2 of 2, while the item is still in the
  // air. UpdateRequire only asks for the check; the next frame makes it and moves to stage 1.
  board().currentRequire()[0].currentCount = 3;
  board().currentRequire()[1].currentCount = 2;
  LevelManager::UpdateRequire();
  run_.Frames(1);
  ASSERT_EQ(board().CurrentStageIndex->Value(), 1);
  run_.Seconds(1);
  // The item left in stage 0, so it can't count for stage 1 although the type fits. Its claim is
  // still released, or the board would go on waiting for it.
  EXPECT_EQ(board().currentRequire()[0].currentCount, 0) << "the new stage's goal of the same type";
  EXPECT_EQ(board().DirtyCheckSave(), 0);
  EXPECT_FALSE(item.gameObject().activeSelf());
}

TEST_F(TrayGoalCells, AMetGoalStaysAtItsCount) {
  board().currentRequire()[0].currentCount = 3;
  // A direct Collect on a full goal must not reach 4, and the item flown after it must not either.
  GoalCell(0).Collect();
  EXPECT_EQ(board().currentRequire()[0].currentCount, 3);
  FlyingItem(board(), A).StartFly();
  run_.Seconds(1.2f);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 3);
}

TEST_F(TrayGoalCells, ATileItemCountsAtOnce) {
  plat::GameObject* object = run_.world().CreateGameObject("Grass");
  auto* grass = object->AddComponent<GrassItem>();
  grass->Index = 0;
  // There is no flight, so the count is up in the same call and nothing is left pending.
  grass->CollectEvent();
  EXPECT_EQ(board().currentRequire()[1].currentCount, 1);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 0);
  EXPECT_EQ(board().DirtyCheckSave(), 0);
}

TEST_F(TrayGoalCells, TwoGoalsOfOneTypeClaimEachItemOnce) {
  // A saved board could hold them; the first goal of the list takes the item.
  board().currentRequire() = {{ItemGoal(A, 3), 0, 0, {}}, {ItemGoal(A, 3), 0, 0, {}}};
  BoxRequire::Find()->LoadLevel();
  FlyingItem(board(), A).StartFly();
  // One claim, not two, though both cells match; a second would count the item twice or leave the
  // board waiting.
  EXPECT_EQ(board().DirtyCheckSave(), 1);
  run_.Seconds(1.2f);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 1);
  EXPECT_EQ(board().currentRequire()[1].currentCount, 0);
  EXPECT_EQ(board().DirtyCheckSave(), 0);
}

TEST_F(TrayGoalCells, AFlightStoppedOnTheWayLowersTheCountOnce) {
  ItemObject& item = FlyingItem(board(), A);
  item.StartFly();
  run_.Seconds(0.3f);
  // Stopped at 0.3 s, before arrival. The claim falls from 1 to 0 here, and the wait past the
  // normal arrival time shows that it doesn't fall again to -1.
  item.DestroyItem();
  EXPECT_EQ(board().DirtyCheckSave(), 0);
  run_.Seconds(1.5f);
  EXPECT_EQ(board().DirtyCheckSave(), 0);
  EXPECT_EQ(board().currentRequire()[0].currentCount, 0);
}

TEST_F(TrayGoalCells, ACellShowsWhatIsLeftAndItsDoneMarkWhenMet) {
  ItemRequire& cell = GoalCell(0);
  const plat::Text& left = *cell.textRequire.Get();
  EXPECT_EQ(left.text(), "3");
  EXPECT_FALSE(cell.toggle.Get()->activeSelf());
  // Counts run 1, 2, 3 against a goal of 3, so the label goes 2, 1 and then hides. The tile goal
  // is still unmet, so the stage stays put.
  for (const auto& [counted, text, done] :
       {std::tuple{1, "2", false}, std::tuple{2, "1", false}, std::tuple{3, "", true}}) {
    SCOPED_TRACE(counted);
    cell.Collect();
    EXPECT_EQ(board().currentRequire()[0].currentCount, counted);
    EXPECT_EQ(left.gameObject().activeSelf(), !done) << "the count shows only above 0";
    if (!done) {
      EXPECT_EQ(left.text(), text);
    }
    EXPECT_EQ(cell.toggle.Get()->activeSelf(), done);
  }
}

TEST_F(TrayGoalCells, TheCellsPlayTheirStageChangeOneAfterAnother) {
  ItemRequire& first = GoalCell(0);
  ItemRequire& second = GoalCell(1);
  // Raised by hand without changing the stage: the cells animate on the event alone.
  plat::EventBus::Raise(NextStageEvent{});
  EXPECT_TRUE(first.tweenChangeStage.Get()->IsPlaying()) << "index 0 starts at once";
  EXPECT_FALSE(second.tweenChangeStage.Get()->IsPlaying());
  run_.Seconds(0.12f);
  EXPECT_TRUE(second.tweenChangeStage.Get()->IsPlaying()) << "index 1 starts 0.1 s later";
}

}  // namespace
}  // namespace Qorv::Loftra::testing
