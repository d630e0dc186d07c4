// The four boosters as they act on the board, armed as the booster bar arms
// them and used through scripted taps: the hammer, the swap, new trays and
// the rocket, with the board's animation counter around each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/world/world.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/rocket_controller.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_drag_driver.h"

namespace Qorv::Loftra::testing {
namespace {

// Item types for filling packs. In the lists returned by CellTypes, -1 stands for a slot that
// holds none of them.
constexpr int32_t A = 0, B = 1, C = 2;

// Builds a board, lets it run for a second before the test begins, and records every booster use
// from then on. A booster counts as used when its UseBoosterEvent arrives, so an empty list means
// that nothing would have been spent yet.
struct BoosterBoard {
  explicit BoosterBoard(int32_t cols = 4, int32_t rows = 6) : run(FixtureLevel(cols, rows)) {
    Seconds(run, 1);
    uses = plat::EventBus::Listen<UseBoosterEvent>([this](const UseBoosterEvent& e) {
      used.push_back(e.boosterType);
      usedAt.push_back(plat::Time::time());
    });
  }
  LevelManager& board() { return run.board(); }
  GridComponent& Cell(int32_t col, int32_t row) { return *board().GetGrid({col, row}); }
  static std::shared_ptr<plat::BoolGameEvent> Hammer() {
    // Looked up by asset name and created if missing, so the test raises the same event object
    // that the board's cells listen to. The swap flag below is shared in the same way.
    return plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kHammerEventAsset);
  }
  static std::shared_ptr<plat::BoolVariable> Swap() {
    return plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  }

  TraySceneRun run;
  std::vector<BoosterItem> used;
  std::vector<double> usedAt;
  // Declared after the two lists that its callback fills, so it is destroyed before them.
  plat::Subscription uses;
};

TEST(HammerBooster, SmashesThePackHalfASecondAfterTheTapAndReleasesTheCounterAt051) {
  BoosterBoard b;
  PlacePack(b.board(), {1, 2}, {A, B});
  Seconds(b.run, 1);
  // Raising the event arms the cells. The tap that follows picks the one to smash.
  BoosterBoard::Hammer()->Raise(true);
  const double start = plat::Time::time();
  PlayScript("0.0 tap Cell_1_2\n");
  b.run.Frames(1);
  ASSERT_EQ(b.used, std::vector<BoosterItem>{BoosterItem::HAMER});
  // The animation counter rises with the use itself, half a second before the pack disappears, so
  // the board already counts as busy during the swing.
  EXPECT_EQ(b.board().DirtyCheckSave(), 1);
  EXPECT_FALSE(b.Cell(0, 0).allowHammer) << "every cell is disarmed";
  while (b.Cell(1, 2).CurrentPack && plat::Time::time() < start + 1) b.run.Frames(1);
  // The tap is handled one frame after start, so the pack is due at about 0.517 s. The tolerance
  // of one and a half frames covers the step at which the loop notices it.
  EXPECT_NEAR(plat::Time::time() - start, 0.5 + 1.0 / 60, 1.5 / 60);
  // On the frame in which the pack vanishes the counter is still held. It drops shortly
  // afterwards, within the 0.05 s that follow.
  EXPECT_EQ(b.board().DirtyCheckSave(), 1);
  Seconds(b.run, 0.05f);
  EXPECT_EQ(b.board().DirtyCheckSave(), 0);
  EXPECT_EQ(BoardFault(b.board()), "");
}

TEST(HammerBooster, OnGrassCollectsItAndOnAnEmptyCellStaysArmed) {
  BoosterBoard b;
  ItemOnTileBehaviour& grass = PutTileItem(b.Cell(2, 2), "TileGrass");
  // Turns false once the item is destroyed, whereas the plain reference must not be touched after
  // that.
  const plat::Ref<ItemOnTileBehaviour> grassRef = &grass;
  int collected = 0;
  const plat::Subscription listen =
      plat::EventBus::Listen<CollectItemTileEvent>([&](const CollectItemTileEvent&) { ++collected; });
  BoosterBoard::Hammer()->Raise(true);
  PlayScript("0.0 tap Cell_3_3\n0.2 tap Cell_2_2\n");
  // Stops between the two taps: the one on the empty cell at 0.0 has been handled, the one on the
  // grass at 0.2 has not.
  Seconds(b.run, 0.1f);
  EXPECT_TRUE(b.used.empty());
  EXPECT_TRUE(b.Cell(3, 3).allowHammer) << "an empty cell leaves the hammer armed";
  Seconds(b.run, 1);
  EXPECT_EQ(b.used.size(), 1u);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(grassRef);
  EXPECT_FALSE(b.Cell(2, 2).Item);
}

TEST(SwapBooster, ExchangesTwoPacksAndMergesTheFirstCellThenTheSecond) {
  BoosterBoard b;
  // No neighbours share a type at the start. After the exchange the single B stands on (0, 0)
  // beside the two Bs of (1, 0), which gives the merge something to do.
  PlacePack(b.board(), {0, 0}, {A, A});
  PlacePack(b.board(), {2, 2}, {B});
  PlacePack(b.board(), {1, 0}, {B, B, C});  // Q lands next to it
  Seconds(b.run, 1);
  BoosterBoard::Swap()->SetValue(true);
  PlayScript("0.0 tap Cell_0_0\n0.3 tap Cell_2_2\n");
  // At 0.2 s the first pack is chosen and the second tap is still to come. Choosing a pack is not
  // yet a use, which happens with the second tap at 0.3 s.
  Seconds(b.run, 0.2f);
  EXPECT_EQ(GridComponent::gridSelectFirst.Get(), &b.Cell(0, 0));
  EXPECT_TRUE(b.used.empty());
  Seconds(b.run, 0.2f);
  EXPECT_EQ(b.used, std::vector<BoosterItem>{BoosterItem::SWAP_TRAY});
  Seconds(b.run, 1.5f);
  // The finished swap switches its own flag off and forgets the first cell, so the next tap does
  // not start another exchange.
  EXPECT_FALSE(BoosterBoard::Swap()->Value());
  EXPECT_FALSE(GridComponent::gridSelectFirst);
  EXPECT_EQ(CellTypes(b.board(), {2, 2})[0], A);
  // Q's B on (0, 0) merged with its neighbour (1, 0): the Bs gather there.
  EXPECT_EQ(CellTypes(b.board(), {0, 0}), (std::vector<int32_t>{B, B, B, -1, -1, -1}));
  // The two Bs have left and the C moved up into the first slot: 1 + 2 gives the three Bs on (0,
  // 0).
  EXPECT_EQ(CellTypes(b.board(), {1, 0}), (std::vector<int32_t>{C, -1, -1, -1, -1, -1}));
  EXPECT_EQ(BoardFault(b.board()), "");
}

TEST(SwapBooster, AThirdTapDuringTheLiftIsNoSecondUse) {
  BoosterBoard b;
  PlacePack(b.board(), {0, 0}, {A});
  PlacePack(b.board(), {1, 1}, {B});
  PlacePack(b.board(), {2, 2}, {C});
  BoosterBoard::Swap()->SetValue(true);
  // The third tap comes 0.05 s after the second, while the exchange of the first two packs is
  // still running.
  PlayScript("0.0 tap Cell_0_0\n0.3 tap Cell_1_1\n0.35 tap Cell_2_2\n");
  Seconds(b.run, 1.5f);
  EXPECT_EQ(b.used.size(), 1u);
  EXPECT_EQ(CellTypes(b.board(), {0, 0})[0], B);
  EXPECT_EQ(CellTypes(b.board(), {1, 1})[0], A);
  EXPECT_EQ(CellTypes(b.board(), {2, 2})[0], C);
  // A pack that has been lifted and dropped ends at height 0, as the test below shows. The 0.1
  // left over from placing it therefore proves that this one was not moved at all.
  EXPECT_EQ(b.board().GetGrid({2, 2})->CurrentPack->transform().localPosition().y, 0.1f) << "never lifted";
}

TEST(SwapBooster, TurnedOffAfterTheFirstTapDropsThePackBackAndUsesNothing) {
  BoosterBoard b;
  PackObject* p = PlacePack(b.board(), {0, 0}, {A});
  BoosterBoard::Swap()->SetValue(true);
  PlayScript("0.0 tap Cell_0_0\n");
  Seconds(b.run, 0.3f);
  // A chosen pack hovers at height 1 while the second tap is awaited.
  EXPECT_NEAR(p->transform().localPosition().y, 1, 1e-4);
  // Stands for the mode being cancelled from outside the board. The cell must release its pack,
  // its swapping state and the shared first selection, or the next swap would begin with a stale
  // cell.
  BoosterBoard::Swap()->SetValue(false);
  Seconds(b.run, 0.3f);
  EXPECT_NEAR(p->transform().localPosition().y, 0, 1e-4);
  EXPECT_FALSE(GridComponent::gridSelectFirst);
  EXPECT_FALSE(b.Cell(0, 0).isSwapping);
  EXPECT_TRUE(b.used.empty());
}

TEST(SwapBooster, ASecondTapOnTheFirstCellIsAUse) {
  BoosterBoard b;
  PlacePack(b.board(), {0, 0}, {A});
  BoosterBoard::Swap()->SetValue(true);
  PlayScript("0.0 tap Cell_0_0\n0.3 tap Cell_0_0\n");
  // Swapping a cell with itself still runs to its end: the mode goes off, one use is raised and
  // the pack is back where it was.
  Seconds(b.run, 1.2f);
  EXPECT_EQ(b.used.size(), 1u);
  EXPECT_FALSE(BoosterBoard::Swap()->Value());
  EXPECT_EQ(CellTypes(b.board(), {0, 0})[0], A);
}

TEST(NewTraysBooster, DestroysTheWaitingPacksDealsAgainAndChecksASecondLater) {
  BoosterBoard b;
  LoadTray(b.board(), 0, {{A}});
  // Follows the object itself, so the check below can tell a destroyed pack from one that was
  // merely emptied and put aside.
  const plat::Ref<PackObject> old = Tray(b.board(), 0).PackObjects[0];
  // Only a vertical pair would fit, and no cell is free: the check after the deal loses.
  for (int32_t row = 0; row < 6; ++row)
    for (int32_t col = 0; col < 4; ++col) PlacePack(b.board(), {col, row}, {(row * 4 + col) % 2 == 0 ? A : B});
  // The board is full by now. As row * 4 is even, the type depends on the column alone: A in even
  // columns and B in odd ones.
  b.board().SwapTray();
  EXPECT_EQ(b.used, std::vector<BoosterItem>{BoosterItem::NEW_TRAYS});
  b.run.Frames(1);
  EXPECT_FALSE(old) << "destroyed, not pooled";
  for (const auto& ref : b.board().tray) EXPECT_TRUE(ref->HasPacks());
  Seconds(b.run, 0.9f);
  // The two checks bracket the delayed one: no loss after about 0.92 s, exactly one after about
  // 1.12 s.
  EXPECT_EQ(CountEvents(b.run.Dump(), "FailEvent"), 0);
  Seconds(b.run, 0.2f);
  EXPECT_EQ(CountEvents(b.run.Dump(), "FailEvent"), 1);
}

TEST(RocketBooster, SmashesItsColumnFromTheNearRowToTheFarOneOnTheSixBeats) {
  BoosterBoard b;
  std::vector<plat::Ref<PackObject>> column;
  // Types alternate along the column, so no two neighbours match and a pack can vanish only
  // through the rocket.
  for (int32_t row = 0; row < 6; ++row) column.emplace_back(PlacePack(b.board(), {2, row}, {row % 2 == 0 ? A : B}));
  Seconds(b.run, 1);
  plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset)->Raise(true);
  ASSERT_TRUE(plat::World::Current().Find("Rocket_2"));
  const double start = plat::Time::time() + 1.0 / 60;  // the tap lands on the next frame
  PlayScript("0.0 tap Rocket_2\n");
  // A negative time marks a row whose pack still stands, so that only the first frame without it
  // is recorded.
  std::vector<double> hits(6, -1);
  // 150 frames are 2.5 s, well past the last beat at 1.75 s.
  for (int frame = 0; frame < 150; ++frame) {
    b.run.Frames(1);
    for (int32_t row = 0; row < 6; ++row)
      if (hits[static_cast<size_t>(row)] < 0 && !b.Cell(2, row).CurrentPack)
        hits[static_cast<size_t>(row)] = plat::Time::time() - start;
    // About 0.2 s after the tap no row has been hit yet, but the counter must already be up so
    // that the board waits for the whole flight.
    if (frame == 10) {
      EXPECT_EQ(b.board().DirtyCheckSave(), 1);
    }
  }
  EXPECT_EQ(b.used, std::vector<BoosterItem>{BoosterItem::ROCKET});
  const double beats[] = {1.30, 1.33, 1.39, 1.48, 1.60, 1.75};
  // Row 5 is nearest to the launcher and takes the first beat, so beat i belongs to row 5 - i: row
  // 5 falls at 1.30 s and row 0 at 1.75 s.
  for (int32_t i = 0; i < 6; ++i) EXPECT_NEAR(hits[static_cast<size_t>(5 - i)], beats[i], 1.5 / 60) << "row " << 5 - i;
  EXPECT_EQ(b.board().DirtyCheckSave(), 0);
  EXPECT_FALSE(plat::World::Current().Find("Rocket_0")) << "the launchers hide with the launch";
  EXPECT_TRUE(b.Cell(1, 0).IsEmpty());
}

// Here four rows meet the flight's six beats. Beats without a cell must still leave the animation
// counter balanced, or the board would stay busy for good.
TEST(RocketBooster, OnABoardOfFourRowsLeavesTheCounterWhereItWas) {
  BoosterBoard b(3, 4);
  PlacePack(b.board(), {0, 3}, {A});
  auto* controller = plat::FindObjectOfType<RocketController>();
  ASSERT_TRUE(controller);
  plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset)->Raise(true);
  controller->OnRocketFire(0);
  // The board has three columns, so index 7 must add neither a use nor an animation to the count.
  controller->OnRocketFire(7);  // no such rocket: nothing
  EXPECT_EQ(b.used.size(), 1u);
  Seconds(b.run, 2.2f);
  EXPECT_EQ(b.board().DirtyCheckSave(), 0);
  EXPECT_FALSE(b.Cell(0, 3).CurrentPack);
}

TEST(RocketBooster, ARainbowOnItsWayGetsAPackThatTheSameSmashRemoves) {
  BoosterBoard b;
  // Hitting a rainbow puts a pack on its cell. Since the rocket clears the cell in the same smash,
  // neither the item nor the new pack may be left behind.
  PutTileItem(b.Cell(2, 3), "TileRainbow");
  auto* controller = plat::FindObjectOfType<RocketController>();
  plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset)->Raise(true);
  controller->OnRocketFire(2);
  Seconds(b.run, 2.2f);
  EXPECT_FALSE(b.Cell(2, 3).Item);
  EXPECT_FALSE(b.Cell(2, 3).CurrentPack);
  EXPECT_EQ(BoardFault(b.board()), "");
}

}  // namespace
}  // namespace Qorv::Loftra::testing
