// The tile-item kinds hit by a cleared pack or a booster: grass, rainbow,
// toast and its bread, and the ad tile behind a rewarded ad.
#include <gtest/gtest.h>

#include <string>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_mediation_simulator.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_drag_driver.h"
#include "support/ad_rig.h"

namespace Qorv::Loftra::testing {
namespace {

// Ties a toast to a goal: PutTileItem gives the item this type, and the level's requirement asks
// for the same one.
constexpr int32_t kToastType = 2;

// One hit on one item, with the state it must leave. The first fields after the names set up the
// item and the place of the blast, the last four are the expectations.
struct Hit {
  const char* name;
  const char* templateName;
  bool fromOwnCell;       // else from the neighbour at (col + 1, row)
  int32_t health;         // 0: the template's
  // Damage restored from a save, applied before the hit. 0 skips the restoring.
  int32_t savedDamage;
  bool gone;
  bool collected;         // a CollectItemTileEvent
  // True for the rainbow, which deals a pack onto its own cell when it is hit.
  bool packOnCell;
  bool cellOpen;          // a pack could be dropped on the cell afterwards
};

class TileItemHit : public ::testing::TestWithParam<Hit> {};

// Puts the item on the middle cell of a 3 x 3 board, sets off a single blast and compares the cell
// with the row's expectations.
TEST_P(TileItemHit, FollowsItsKind) {
  const Hit& hit = GetParam();
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(2);
  LevelManager& board = run.board();
  GridComponent& cell = *board.GetGrid({1, 1});
  ItemOnTileBehaviour& item = PutTileItem(cell, hit.templateName);
  // Health has to be set before the saved damage is applied. With health 3 and damage 2 one point
  // is left, and the next hit removes the item.
  if (hit.health > 0) item.health = hit.health;
  if (hit.savedDamage > 0) item.ApplyData(hit.savedDamage);
  const plat::Ref<ItemOnTileBehaviour> ref = &item;
  int collected = 0;
  const plat::Subscription listen =
      plat::EventBus::Listen<CollectItemTileEvent>([&](const CollectItemTileEvent&) { ++collected; });
  board.ExplosionAround(hit.fromOwnCell ? cell : *board.GetGrid({2, 1}));
  // One frame lets the destruction take effect, so that the reference shows whether the item is
  // gone.
  run.Frames(1);
  EXPECT_EQ(!ref, hit.gone);
  EXPECT_EQ(collected, hit.collected ? 1 : 0);
  EXPECT_EQ(static_cast<bool>(cell.CurrentPack), hit.packOnCell);
  EXPECT_EQ(cell.IsEmpty(), hit.cellOpen);
  EXPECT_EQ(board.DirtyCheckSave(), 0) << "no bread without a goal";
}

// The rows show how the kinds differ. Grass reacts to its own cell being cleared but not to a
// neighbour, and it leaves the cell open while it lives. A toast blocks its cell until its last
// hit. A rainbow answers a neighbour's blast with a pack, whether or not that hit uses it up, so
// its cell ends up occupied either way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TileItemHit,
    ::testing::Values(Hit{"GrassNextToTheClearedPack", "TileGrass", false, 0, 0, false, false, false, true},
                      Hit{"GrassUnderTheClearedPack", "TileGrass", true, 0, 0, true, true, false, true},
                      Hit{"ToastWithoutAGoal", "TileToast", true, 0, 0, false, false, false, false},
                      Hit{"RainbowHitByANeighbour", "TileRainbow", false, 0, 0, true, false, true, false},
                      Hit{"RainbowThatStays", "TileRainbow", false, 3, 0, false, false, true, false},
                      Hit{"ResumedToastOnItsLastHit", "TileToast", false, 3, 2, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileItems, AResumedDamageShowsItsLookAndASecondRainbowHitDealsNoSecondPack) {
  TraySceneRun run(FixtureLevel(3, 3));
  run.Frames(2);
  LevelManager& board = run.board();
  ItemOnTileBehaviour& toast = PutTileItem(*board.GetGrid({0, 0}), "TileToast");
  toast.ApplyData(2);
  // The object for damage 1 may be missing or just inactive. Both are fine as long as it is not
  // shown.
  EXPECT_FALSE(plat::World::Current().Find("Damage1") && plat::World::Current().Find("Damage1")->activeSelf());
  EXPECT_TRUE(plat::World::Current().Find("Damage2")) << "entry 1 shows damage 2";

  GridComponent& cell = *board.GetGrid({2, 2});
  ItemOnTileBehaviour& rainbow = PutTileItem(cell, "TileRainbow");
  // More than one hit is needed to use up this rainbow, so it is still there to receive the second
  // blast.
  rainbow.health = 3;
  board.ExplosionAround(*board.GetGrid({2, 1}));
  const plat::Ref<PackObject> first = cell.CurrentPack;
  board.ExplosionAround(*board.GetGrid({2, 1}));
  EXPECT_EQ(cell.CurrentPack, first);
  // The first blast takes health from 3 to 2 and deals the pack. The second finds the cell
  // occupied and must not take health either.
  EXPECT_EQ(rainbow.currentHealth, 2);
  int packs = 0;
  // Looks through every pack in the world, because a second one dealt onto the cell would not show
  // in CurrentPack, which holds a single reference.
  for (const PackObject* pack : plat::FindObjectsOfType<PackObject>()) packs += pack->Cell() == &cell ? 1 : 0;
  EXPECT_EQ(packs, 1);
}

TEST(TileItems, AToastOfHealthThreeCountsThreeTimesAndHoldsTheBoardWhileItsBreadFlies) {
  TraySceneRun run(FixtureLevel(3, 3, {RequireData{true, 0, kToastType, 5}}));
  run.Frames(2);
  LevelManager& board = run.board();
  GridComponent& cell = *board.GetGrid({1, 1});
  PutTileItem(cell, "TileToast", kToastType);
  for (int hit = 0; hit < 3; ++hit) {
    // Each hit sends off one bread and raises the animation counter by one. The 1.1 s wait
    // outlasts the flight, so the counter is back at 0 before the next hit.
    board.ExplosionAround(cell);
    EXPECT_EQ(board.DirtyCheckSave(), 1) << "hit " << hit;
    Seconds(run, 1.1f);
    EXPECT_EQ(board.DirtyCheckSave(), 0);
  }
  // The goal counts the hits, not the removed toast: three hits on one item give 3.
  EXPECT_EQ(board.currentRequire()[0].currentCount, 3);
  EXPECT_FALSE(cell.Item);
}

class AdTile : public ::testing::Test {
 protected:
  // Has to be called before anything else in a test, since it sets both pointers. The ads service
  // is started before the tile is placed, and the viewed flag is cleared so that a later true can
  // only come from the test's own ad.
  void Ready(plat::test::AdSims sims) {
    plat::sdk::Sdk::Install(run_.world(), plat::test::AdRigSettings(sims));
    ads_ = &plat::test::AddAdsObjects(run_.world());
    plat::test::StartAds(run_.world(), *ads_);
    TableInfoVariable::Instance()->MutableValue().isViewAds = false;
    // The cast on a reference throws if the template carries another kind of item, so a wrong
    // template fails here and not at a later null pointer.
    tile_ = &dynamic_cast<ItemTileADS&>(PutTileItem(*run_.board().GetGrid({1, 1}), "TileAds"));
  }
  plat::sdk::AdMediationSimulator& sim() { return plat::sdk::Sdk::Get().adsSimulator(); }

  // Owns the world in which the ads manager and the tile live. The two pointers below do not own
  // what they point to.
  TraySceneRun run_{FixtureLevel(3, 3)};
  AdsManager* ads_ = nullptr;
  ItemTileADS* tile_ = nullptr;
};

TEST_F(AdTile, OpensWhenTheAdGrantsAndMarksTheBoardAsAdViewed) {
  Ready({});
  // The raw pointer must not be used once the ad has opened the tile, so a checked reference is
  // taken before the tap.
  const plat::Ref<ItemTileADS> tile = tile_;
  PlayScript("0.0 tap Cell_1_1\n");
  Seconds(run_, 0.1f);
  // The flag is set while the ad is still on screen, before any reward is known.
  EXPECT_TRUE(AppEventTracker::isViewAds());
  EXPECT_TRUE(tile) << "the ad is still on";
  Seconds(run_, 3);
  EXPECT_FALSE(tile);
  EXPECT_TRUE(run_.board().GetGrid({1, 1})->IsEmpty());
}

TEST_F(AdTile, StaysWhenTheAdNeverGrantsAndAsksOnceWhileItsAdShows) {
  // The player closes the ad before its countdown ends.
  Ready({{"ads.rewarded.early_close", "true"}, {"ads.auto_close", "off"}});
  const plat::Ref<ItemTileADS> tile = tile_;
  // The second tap arrives 0.1 s after the first, with the ad still pending, and must not request
  // another one.
  PlayScript("0.0 tap Cell_1_1\n0.1 tap Cell_1_1\n");
  Seconds(run_, 0.3f);
  EXPECT_TRUE(tile_->AdPending());
  EXPECT_EQ(sim().showCount(plat::sdk::AdUnitFormat::Rewarded), 1);
  // Closes the ad by its button before the reward. The tile stays, yet the viewed flag does too,
  // as it records the showing and not the grant.
  PlayScript("0.0 tap AdClose\n");
  Seconds(run_, 3);
  EXPECT_TRUE(tile);
  EXPECT_TRUE(AppEventTracker::isViewAds());
}

TEST_F(AdTile, ACompletionAfterTheTileIsGoneDoesNothing) {
  Ready({});
  PlayScript("0.0 tap Cell_1_1\n");
  Seconds(run_, 0.1f);
  // Removes the tile while its ad is running and clears the cell's link by hand. The completion
  // that follows then has to cope with a tile that no longer exists.
  tile_->DestroyItem();
  run_.board().GetGrid({1, 1})->Item = {};
  run_.Frames(1);
  Seconds(run_, 3);  // the reward arrives with no tile to open
  EXPECT_FALSE(run_.board().GetGrid({1, 1})->Item);
}

}  // namespace
}  // namespace Qorv::Loftra::testing
