/*
 * Checks the revive that the bot uses in place of the HUD: it ends the end-of-game state, opens
 * one locked bar slot, raises the revive event and deals the line again from the reserve. Both
 * tests work on a hand-built board and read the result from it.
 */
#include "tools/bot/hud_revive_stand_in.h"

#include <gtest/gtest.h>

#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "board/support/hand_built_board.h"
#include "platform/events/event_bus.h"

namespace Qorv::Tazzle::testing {
namespace {

TEST(HudReviveStandInTest, ARevivOpensOnlyTheFirstLockedSlotAndRaisesItsEvent) {
  // Bar slots 3 and 4 start locked, which the checks below open one at a time.
  HandBuiltBoard hand(8, 5, {3, 4});
  LevelManager::SetIsEndGame(true);
  int revives = 0;
  auto counting = plat::EventBus::Listen<ReviveEvent>([&revives](const ReviveEvent&) { ++revives; });
  HudReviveStandIn().Revive();
  EXPECT_FALSE(LevelManager::IsEndGame());
  EXPECT_FALSE(hand.Bar(3).IsLock);
  EXPECT_TRUE(hand.Bar(4).IsLock);
  EXPECT_EQ(revives, 1);

  // The first of these opens slot 4 and the second finds nothing locked, yet both raise the event.
  HudReviveStandIn().Revive();
  HudReviveStandIn().Revive();
  EXPECT_FALSE(hand.Bar(4).IsLock);
  EXPECT_EQ(revives, 3) << "with no locked slot left a revive only re-sorts the line";
}

TEST(HudReviveStandInTest, TheLineIsDealtAgainWithTheBarsWantsFirst) {
  HandBuiltBoard hand;
  hand.PutOnBar(0, 1, kFourPlaces, /*filled=*/2);  // wants two cups of colour 1
  hand.SetLine({2, 1, 2});
  hand.SetReserve({3, 1, 1, 1});
  HudReviveStandIn::SortLine(hand.board());
  // Reserve after the take-back: 3 1 1 1 2 1 2; the two wanted 1s go to its front.
  EXPECT_EQ(hand.LineColours(), (std::vector<int32_t>{1, 1, 3, 1, 2, 1, 2, -1}));
  // Seven cups now stand on eight places, hence the -1 at the end of the line.
  EXPECT_TRUE(hand.board().coffeeQueue.empty());
  for (const int32_t colour : {1, 2, 3}) {
    SCOPED_TRACE("colour " + std::to_string(colour));
    EXPECT_EQ(hand.board().FindColor(colour)->totalRequire, 0) << "every cup of the reserve is on the line";
  }
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
