// Trays dragged through scripted pointer input: the pick-up and its
// refusals, the speed cap, the cell choice and the placement rule, the
// release and the drop's completion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/variable.h"
#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_drag_driver.h"

namespace Qorv::Loftra::testing {
namespace {

constexpr int32_t A = 0, B = 1, C = 2;

// Formats a screen position the way the pointer scripts expect it, as two numbers with a space
// between them.
std::string Point(plat::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// A 4 x 4 board whose trays have slid in.
struct DragBoard {
  // Initialised before the constructor body runs, so the board already exists when the one-second
  // wait begins.
  TraySceneRun run{FixtureLevel(4, 4)};
  DragBoard() { Seconds(run, 1); }
  LevelManager& board() { return run.board(); }
  GridComponent& Cell(int32_t col, int32_t row) { return *board().GetGrid({col, row}); }
};

// A reason to refuse the pick-up. The arrange step spoils one condition of a tray that could
// otherwise be dragged.
struct Refusal {
  const char* name;
  std::function<void(DragBoard&)> arrange;
};

class TrayPickUpRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TrayPickUpRefusal, LeavesTheTrayIdleAndRaisesNothing) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}});
  GetParam().arrange(b);
  // Taken after the arrange step, so the comparison at the end covers only what the pointer did.
  const plat::Vec3 before = Tray(b.board(), 0).transform().position();
  // Tray index 0 is the object named Tray_1. The press has no release, so a tray picked up by
  // mistake would still be held when the checks run.
  PlayScript("0.0 down " + Point(ScreenOf("Tray_1")) + "\n0.2 move 300 600\n");
  // The press has been handled by now and the move at 0.2 s has not. The second wait passes the
  // move, which a refused tray must not follow.
  Seconds(b.run, 0.15f);
  EXPECT_FALSE(Tray(b.board(), 0).IsDragging);
  EXPECT_EQ(CountEvents(b.run.Dump(), "StartDragEvent"), 0);
  Seconds(b.run, 0.2f);
  EXPECT_EQ(Tray(b.board(), 0).transform().position(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrayPickUpRefusal,
    ::testing::Values(
        Refusal{"BlockTray", [](DragBoard& b) {
                  // The tray shares a flag variable here, so what blocks it is the variable's
                  // value at the press.
                  auto block = std::make_shared<plat::BoolVariable>(true);
                  Tray(b.board(), 0).BlockTray = block;
                }},
        Refusal{"NotDragAble", [](DragBoard& b) { Tray(b.board(), 0).IsDragAble = false; }},
        Refusal{"LevelOver", [](DragBoard& b) { b.board().SetIsEndGame(true); }},
        Refusal{"NoPacks", [](DragBoard& b) { LoadTray(b.board(), 0, {}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayDrag, FollowsThePointerAtMostFiftyUnitsASecondAndShowsTheDropPlaneMeanwhile) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}});
  TrayBehavior& tray = Tray(b.board(), 0);
  EXPECT_FALSE(b.board().plane->activeSelf());
  PlayScript("0.0 down " + Point(ScreenOf("Tray_1")) + "\n0.05 move 500 900\n1.0 up 500 900\n");
  b.run.Frames(1);
  EXPECT_TRUE(tray.IsDragging);
  EXPECT_TRUE(b.board().plane->activeSelf());
  // Three more frames bring the clock past the jump at 0.05 s, so the frames measured next are
  // those in which the tray chases a distant pointer.
  b.run.Frames(3);
  plat::Vec3 last = tray.transform().position();
  for (int frame = 0; frame < 10; ++frame) {
    b.run.Frames(1);
    const plat::Vec3 now = tray.transform().position();
    // 50 units a second at 60 frames a second make about 0.833 units a frame. The small extra
    // allows for rounding.
    EXPECT_LE((now - last).Length(), 50.0f / 60.0f + 1e-4f);
    last = now;
  }
  // Runs past the release at 1.0 s. The plane then has to be hidden again, and the drag must have
  // raised one start and one stop.
  Seconds(b.run, 1);
  EXPECT_FALSE(tray.IsDragging);
  EXPECT_FALSE(b.board().plane->activeSelf());
  const nlohmann::json dump = b.run.Dump();
  EXPECT_EQ(CountEvents(dump, "StartDragEvent"), 1);
  EXPECT_EQ(CountEvents(dump, "StopDragEvent"), 1);
}

TEST(TrayDrag, AOnePackTrayDroppedOnAnEmptyCellPlacesItsPackAndComesHomeEmpty) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A, B}});
  const plat::Vec3 home = Tray(b.board(), 0).transform().localPosition();
  PlayScript("0.0 drag Tray_1 Cell_2_1\n");
  Seconds(b.run, 1.2f);
  ASSERT_TRUE(b.Cell(2, 1).CurrentPack);
  // The second slot is read to show that the pack arrived with its contents in order.
  EXPECT_EQ(b.Cell(2, 1).CurrentPack->SlotTypes()[1], B);
  EXPECT_FALSE(Tray(b.board(), 0).HasPacks());
  EXPECT_EQ(Tray(b.board(), 0).transform().localPosition(), home);
  // The counter starts at 3, one for each tray of the deal, and goes down when a tray gives up its
  // packs.
  EXPECT_EQ(b.board().CountSpawned, 2);
  EXPECT_EQ(BoardFault(b.board()), "");
}

TEST(TrayDrag, ATwoPackTrayTakesTwoCellsOfOneColumn) {
  DragBoard b;
  LoadTray(b.board(), 1, {{A}, {B}});
  // Grabs the tray by its first pack, so that pack goes to the named cell and the other one to the
  // next row of the same column.
  PlayScript("0.0 drag Tray_2/Pack_1 Cell_1_1\n");
  Seconds(b.run, 1.2f);
  ASSERT_TRUE(b.Cell(1, 1).CurrentPack);
  ASSERT_TRUE(b.Cell(1, 2).CurrentPack);
  EXPECT_EQ(b.Cell(1, 1).CurrentPack->SlotTypes()[0], A);
  EXPECT_EQ(b.Cell(1, 2).CurrentPack->SlotTypes()[0], B);
}

// Releases that are not drops: the tray flies home in 0.6 s with its packs.
struct Invalid {
  const char* name;
  std::vector<std::vector<int32_t>> packs;
  // May be null when the release point alone makes the drop invalid, so it is tested before the
  // call.
  std::function<void(DragBoard&)> arrange;
  const char* script;
};

class TrayInvalidRelease : public ::testing::TestWithParam<Invalid> {};

TEST_P(TrayInvalidRelease, SendsTheTrayHomeWithItsPacks) {
  DragBoard b;
  LoadTray(b.board(), 1, GetParam().packs);
  if (GetParam().arrange) GetParam().arrange(b);
  TrayBehavior& tray = Tray(b.board(), 1);
  // Read after the arrange step and before the script starts, while the tray still rests in its
  // place.
  const plat::Vec3 home = tray.transform().localPosition();
  PlayScript(GetParam().script);
  // The two waits bracket the flight home: after 0.9 s the tray has been released but has not
  // arrived, and after 0.4 s more it must be back exactly.
  Seconds(b.run, 0.9f);
  EXPECT_FALSE(tray.IsDragging);
  EXPECT_EQ(tray.PackObjects.size(), GetParam().packs.size());
  EXPECT_NE(tray.transform().localPosition(), home) << "still on its way after 0.3 s";
  Seconds(b.run, 0.4f);
  EXPECT_EQ(tray.transform().localPosition(), home);
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t col = 0; col < 4; ++col)
      if (!b.Cell(col, row).CurrentPack) {
        // A refused drop must not leave a target highlight behind on any free cell.
        EXPECT_FALSE(b.Cell(col, row).IsSelected);
      }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrayInvalidRelease,
    ::testing::Values(
        // A two-pack tray turned so that its packs lie side by side in one row.
        Invalid{"TwoCellsOfOneRow", {{A}, {B}},
                [](DragBoard& b) {
                  plat::Transform& attachment = Tray(b.board(), 1).attachment->transform();
                  attachment.GetChild(0)->SetLocalPosition({-0.6f, 0, 0});
                  attachment.GetChild(1)->SetLocalPosition({0.6f, 0, 0});
                },
                "0.0 drag Tray_2 Cell_1_1 0.5\n"},
        // Both packs over one cell.
        Invalid{"OneCellForTwoPacks", {{A}, {B}},
                [](DragBoard& b) {
                  plat::Transform& attachment = Tray(b.board(), 1).attachment->transform();
                  // A shift of 0.1 either way keeps both packs above the same cell, so there is
                  // one target for two packs.
                  attachment.GetChild(0)->SetLocalPosition({0, 0, 0.1f});
                  attachment.GetChild(1)->SetLocalPosition({0, 0, -0.1f});
                },
                "0.0 drag Tray_2 Cell_1_1 0.5\n"},
        Invalid{"OccupiedCell", {{A}}, [](DragBoard& b) { PlacePack(b.board(), {2, 2}, {C}); },
                "0.0 drag Tray_2 Cell_2_2 0.5\n"},
        Invalid{"CellTakenByATileItem", {{A}},
                [](DragBoard& b) {
                  auto* object = plat::World::Current().CreateGameObject("Block", &b.Cell(3, 0).transform());
                  auto* item = object->AddComponent<ItemOnTileBehaviour>();
                  // This flag makes the item take up its cell. The item and the cell are linked in
                  // both directions by hand, as no template is used.
                  item->isTakeSpace = true;
                  item->Parent = &b.Cell(3, 0);
                  b.Cell(3, 0).Item = item;
                },
                "0.0 drag Tray_2 Cell_3_0 0.5\n"},
        Invalid{"OffTheBoard", {{A}}, nullptr, "0.0 drag Tray_2 Tray_1 0.5\n"},
        Invalid{"LevelEndedDuringTheDrag", {{A}},
                [](DragBoard& b) {
                  // Lost a moment before the release.
                  const plat::Ref<LevelManager> board = &b.board();
                  // The delayed call at 0.4 s falls before the 0.5 s drag ends, so the board is
                  // already over when the tray is let go.
                  b.board().DefineOperation("Lose", [board] { board->SetIsEndGame(true); });
                  b.board().Invoke("Lose", 0.4f);
                },
                "0.0 drag Tray_2 Cell_1_1 0.5\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayDrag, RaysHittingOneCellTwiceChooseItOverACellHitOnce) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}});
  PackObject& pack = *Tray(b.board(), 0).PackObjects[0];
  // Three ray points: one over the cell (1, 1), two over (2, 1).
  pack.pointRayCast.clear();
  // The offsets are measured from the pack, which is dragged to (1, 1): -0.3 stays over that cell,
  // while 0.7 and 0.9 reach into the next column. Two hits against one make (2, 1) the target,
  // although the pack's centre is elsewhere.
  for (float x : {-0.3f, 0.7f, 0.9f}) {
    auto* point = plat::World::Current().CreateGameObject("Ray", &pack.transform());
    point->transform().SetLocalPosition({x, 0.5f, 0});
    pack.pointRayCast.emplace_back(point);
  }
  PlayScript("0.0 drag Tray_1 Cell_1_1 0.5\n");
  // The drag takes 0.5 s, so this looks at the choice while the tray is still held. The later
  // checks show that the drop uses the same cell.
  Seconds(b.run, 0.4f);
  EXPECT_EQ(pack.SelectGrid.Get(), &b.Cell(2, 1));
  Seconds(b.run, 0.8f);
  EXPECT_TRUE(b.Cell(2, 1).CurrentPack);
  EXPECT_FALSE(b.Cell(1, 1).CurrentPack);
}

TEST(TrayDrag, HoveringOverAnOccupiedCellWobblesItOnceAndNeverTargetsIt) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}});
  PlacePack(b.board(), {1, 1}, {C});
  PlayScript("0.0 drag Tray_1 Cell_1_1 1.0\n");
  // Still inside the drag of one second, so the checks see the hover and not the release.
  Seconds(b.run, 0.9f);
  const PackObject& pack = *Tray(b.board(), 0).PackObjects[0];
  EXPECT_FALSE(pack.SelectGrid);
  // The shared reference names the cell that wobbled last. The pack's own target stays empty, and
  // so does the tray's selection.
  EXPECT_EQ(PackObject::lastSpring.Get(), &b.Cell(1, 1));
  EXPECT_TRUE(Tray(b.board(), 0).selectedGrid.empty());
  Seconds(b.run, 1);
  EXPECT_TRUE(Tray(b.board(), 0).HasPacks()) << "the release over it is no drop";
}

TEST(TrayDrag, TheTargetCellsAreHighlightedWhileTheDropWouldBeValid) {
  DragBoard b;
  LoadTray(b.board(), 1, {{A}, {B}});
  PlayScript("0.0 drag Tray_2/Pack_1 Cell_0_2 1.0\n");
  Seconds(b.run, 0.9f);
  // The pack held over (0, 2) puts its partner over (0, 3). Both cells light up, and the row
  // before them stays dark.
  EXPECT_TRUE(b.Cell(0, 2).IsSelected);
  EXPECT_TRUE(b.Cell(0, 3).IsSelected);
  EXPECT_FALSE(b.Cell(0, 1).IsSelected);
  Seconds(b.run, 0.5f);
  EXPECT_FALSE(b.Cell(0, 2).IsSelected) << "the highlight goes with the release";
}

TEST(TrayDrag, TheLastFullTrayDroppedDealsThreeTraysBeforeTheMergePasses) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A, A}});
  LoadTray(b.board(), 1, {});
  LoadTray(b.board(), 2, {});
  // The pack to merge with stands next to the target cell. Emptying the other two trays leaves one
  // on the counter, so this drop is the one that triggers the deal.
  PlacePack(b.board(), {1, 2}, {A, B});
  ASSERT_EQ(b.board().CountSpawned, 1);
  // Stays negative until the merge is seen, so a merge that never happens fails the check below
  // instead of passing with a count of 0.
  int32_t traysWithPacksAtMerge = -1;
  // The merge pass of the dropped cell moves the A over: by then the deal has run.
  PlayScript("0.0 drag Tray_1 Cell_1_1 0.5\n");
  for (int frame = 0; frame < 90 && traysWithPacksAtMerge < 0; ++frame) {
    b.run.Frames(1);
    // The two As of the dropped pack and the one from (1, 2) make 3, which marks the first frame
    // after the merge.
    if (b.Cell(1, 1).CurrentPack && b.Cell(1, 1).CurrentPack->CountOf(A) == 3) {
      traysWithPacksAtMerge = 0;
      for (const auto& ref : b.board().tray) traysWithPacksAtMerge += ref->HasPacks() ? 1 : 0;
    }
  }
  EXPECT_EQ(traysWithPacksAtMerge, 3);
  // The drop takes the counter from 1 to 0, and the new deal sets it to 3.
  EXPECT_EQ(b.board().CountSpawned, 3);
}

TEST(TrayDrag, ADropDuringTheDealsSlideStillLands) {
  // Uses the scene directly because DragBoard waits until the trays have come to rest, and this
  // test needs them still moving.
  TraySceneRun run(FixtureLevel(4, 4));
  run.Frames(2);  // the first deal is still sliding in
  LevelManager& board = run.board();
  LoadTray(board, 0, {{A}});
  PlayScript("0.0 drag Tray_1 Cell_3_3 0.6\n");
  Seconds(run, 1.5f);
  EXPECT_TRUE(board.GetGrid({3, 3})->CurrentPack);
  EXPECT_EQ(BoardFault(board), "");
}

TEST(TrayDrag, AReleaseOfATrayEmptiedWhileDraggedIsNoDrop) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}});
  const plat::Ref<LevelManager> board = &b.board();
  b.board().DefineOperation("Empty", [board] { LoadTray(*board, 0, {}); });
  // Empties the tray at 0.3 s, in the middle of a 0.5 s drag. The counter goes from 3 to 2 for
  // that, and the release must not lower it again.
  b.board().Invoke("Empty", 0.3f);
  PlayScript("0.0 drag Tray_1 Cell_0_0 0.5\n");
  Seconds(b.run, 1.2f);
  EXPECT_EQ(b.board().CountSpawned, 2) << "the emptying counted, the release not";
  // The drag still ends with its stop event, so whatever was started with the pick-up is closed
  // even though nothing was dropped.
  EXPECT_EQ(CountEvents(b.run.Dump(), "StopDragEvent"), 1);
}

TEST(TrayDrag, APackSmashedWhileLandingStillCompletesTheDropWithTheNewDeal) {
  DragBoard b;
  LoadTray(b.board(), 0, {{A}, {B}});
  // With the other two trays empty, this drop is the last one and its completion owes a new deal.
  LoadTray(b.board(), 1, {});
  LoadTray(b.board(), 2, {});
  PlayScript("0.0 drag Tray_1/Pack_1 Cell_2_1 0.5\n");
  // Just after the release, while both packs slide onto their cells.
  for (int frame = 0; frame < 60 && !b.Cell(2, 2).CurrentPack; ++frame) b.run.Frames(1);
  ASSERT_TRUE(b.Cell(2, 2).CurrentPack);
  // Removes one of the two packs before it has landed. The completion must not depend on that
  // pack, or the deal would never come.
  b.Cell(2, 2).ExplosionRocket();
  Seconds(b.run, 0.6f);
  int32_t holding = 0;
  for (const auto& ref : b.board().tray) holding += ref->HasPacks() ? 1 : 0;
  EXPECT_EQ(holding, 3);
  // The other pack finishes its landing as if nothing had happened to its partner.
  EXPECT_TRUE(b.Cell(2, 1).CurrentPack);
  EXPECT_EQ(BoardFault(b.board()), "");
}

}  // namespace
}  // namespace Qorv::Loftra::testing
