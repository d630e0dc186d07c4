// Locked bar slots: a tap on one asks for the "SlotADS" rewarded ad, and the
// reward opens exactly that slot.
#include <gtest/gtest.h>

#include <memory>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/support/hand_built_board.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/log/log.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"
#include "support/ready_analytics.h"

namespace Qorv::Tazzle::testing {
namespace {

// Length of the simulated ad in seconds. Tests that expect a reward run the board a little longer
// than this, for example 0.5 + 0.1 = 0.6 s.
constexpr float kAdTime = 0.5f;

class LockedSlot : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, not in the order written here, so this line
  // relies on ads_ standing above previous_ in the class. Swapped, the call would read ads_ before
  // it is constructed.
  LockedSlot() : previous_(ADSManagerAPI::SetRewardedService(ads_)) {
    analytics_ = &plat::test::ReadyAnalytics(b_.world());
    b_.Release();
  }
  // The rewarded service is static state that outlives a test. Putting the former one back keeps
  // this fixture's simulator out of later tests.
  ~LockedSlot() override { ADSManagerAPI::SetRewardedService(previous_); }

  // The tap is only queued until a frame runs, so the frame belongs to the tap. On return a
  // request may have been made, but a reward still needs further running time.
  void TapOn(const SlotBar& slot) {
    PushTap(ScreenPointOf(slot.gameObject()));
    b_.Frame();
  }
  bool CoverShown(const SlotBar& slot) const { return slot.adsLayer->activeSelf(); }

  // The last list holds the locked slots: Bar(3) and Bar(4) start locked, Bar(1) and Bar(2) start
  // open. The tests rely on having two locked slots, so that one can be opened while the other
  // serves as a check.
  HandBuiltBoard b_{8, 5, {3, 4}};
  std::shared_ptr<RewardedAdSimulator> ads_ =
      std::make_shared<RewardedAdSimulator>(RewardedAdSimulator::Outcome::Grant, kAdTime);
  std::shared_ptr<IRewardedAdService> previous_;
  plat::sdk::AnalyticsSimulator* analytics_ = nullptr;
  plat::LogCapture log_;
};

TEST_F(LockedSlot, TheCoverShowsExactlyWhileLocked) {
  EXPECT_FALSE(CoverShown(b_.Bar(2)));
  EXPECT_TRUE(CoverShown(b_.Bar(3)));
  b_.Bar(2).IsLock = true;
  b_.Bar(2).UpdateView();
  EXPECT_TRUE(CoverShown(b_.Bar(2)));
}

// The request goes out with the tap, but the unlock, its event and the booster record come only
// after the ad time has passed.
TEST_F(LockedSlot, ARewardOpensTheTappedSlotOnly) {
  TapOn(b_.Bar(4));
  EXPECT_EQ(ads_->requestCount(), 1);
  EXPECT_EQ(ads_->lastPlacement(), "SlotADS");
  EXPECT_TRUE(AppEventTracker::isViewAds());
  EXPECT_TRUE(b_.Bar(4).IsLock) << "the slot waits for the reward";

  b_.Run(kAdTime + 0.1f);

  EXPECT_FALSE(b_.Bar(4).IsLock);
  EXPECT_FALSE(CoverShown(b_.Bar(4)));
  // Slot 3 is locked too and comes before slot 4, so a reward that opened the first locked slot
  // would fail here.
  EXPECT_TRUE(b_.Bar(3).IsLock);
  EXPECT_EQ(b_.Count("UnlockAdsSlotEvent"), 1);
  const auto boosters = analytics_->Events("booster_track");
  // Stops the test on a wrong count, because the next line reads element 0.
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_EQ(plat::test::Parameter(*boosters[0], "booster_name"), "UnlockSpace");
  EXPECT_TRUE(AppEventTracker::useBooster());
}

TEST_F(LockedSlot, AnOpenedSlotTakesTheNextTappedBoxWhenItIsTheFirstFreeOne) {
  // Slots 0 to 2 are taken and slot 3 stays locked, which makes slot 4 the first free one once its
  // ad has paid.
  for (int slot = 0; slot < 3; ++slot) b_.PutOnBar(slot, slot + 1);
  BoxCoffeeBehavior& box = b_.PutOnBoard(6, kFourPlaces, {0, 0, 1});
  TapOn(b_.Bar(4));
  b_.Run(kAdTime + 0.1f);

  b_.board().FindSlotEmpty(&box);
  EXPECT_EQ(b_.Bar(4).BoxCoffeeBehavior(), &box);
}

TEST_F(LockedSlot, NoRewardNoUnlock) {
  ads_->SetOutcome(RewardedAdSimulator::Outcome::Never);
  TapOn(b_.Bar(3));
  // Six times the ad time, so a reward that was merely late would show up as an unlock.
  b_.Run(3.0f);
  EXPECT_EQ(ads_->requestCount(), 1);
  EXPECT_TRUE(b_.Bar(3).IsLock);
  EXPECT_EQ(b_.Count("UnlockAdsSlotEvent"), 0);
}

TEST_F(LockedSlot, TapsThatStartNoAd) {
  // An open slot.
  TapOn(b_.Bar(1));
  // A locked slot under a panel.
  plat::GameObject* panelObject = b_.world().CreateGameObject("Panel");
  const auto panel = plat::UiHitRegistry::Get().AddRect(panelObject, {0, 0, 10000, 10000});
  TapOn(b_.Bar(3));
  // The panel has to go before the last case, or it would block that tap and the ended level would
  // not be tested. That case comes last because the end-of-game flag is static and would hide the
  // panel case in the same way.
  plat::UiHitRegistry::Get().Remove(panel);
  // A locked slot once the level has ended.
  LevelManager::SetIsEndGame(true);
  TapOn(b_.Bar(3));

  EXPECT_EQ(ads_->requestCount(), 0);
}

TEST_F(LockedSlot, ATouchIsTestedAgainstTheUiWhereTheFingerIs) {
  constexpr plat::Vec2 kRest{6, 6};
  const plat::Vec2 point = ScreenPointOf(b_.Bar(3).gameObject());
  plat::GameObject* panelObject = b_.world().CreateGameObject("Panel");
  // A 40 by 40 rectangle centred on the tap point, while the mouse rests outside it at (6, 6). A
  // check made at the mouse position would let this touch through and request an ad.
  auto panel = plat::UiHitRegistry::Get().AddRect(panelObject, {point.x - 20, point.y - 20, 40, 40});
  PushMouseRest(kRest);
  b_.Frame();

  PushTouchTap(point);
  b_.Frame();
  EXPECT_EQ(ads_->requestCount(), 0) << "the finger is on a panel over the slot";

  plat::UiHitRegistry::Get().Remove(panel);
  // The roles are swapped: the rectangle now spans 1 to 11 on both axes around the resting mouse
  // and leaves the slot free, so the same touch must get through.
  panel = plat::UiHitRegistry::Get().AddRect(panelObject, {kRest.x - 5, kRest.y - 5, 10, 10});
  b_.Frame();
  PushTouchTap(point);
  b_.Frame();
  EXPECT_EQ(ads_->requestCount(), 1) << "only the idle mouse rests on a panel";
}

TEST_F(LockedSlot, ALateSecondRewardForAnOpenedSlotChangesNothing) {
  TapOn(b_.Bar(4));
  b_.Frame();
  TapOn(b_.Bar(4));  // tapped again before the first ad has paid out
  ASSERT_EQ(ads_->requestCount(), 2);
  // The second ad started a few frames after the first, so the wait is longer here to let both
  // rewards arrive. The first opens the slot and the second finds it open.
  b_.Run(kAdTime + 0.2f);

  EXPECT_FALSE(b_.Bar(4).IsLock);
  EXPECT_EQ(b_.Count("UnlockAdsSlotEvent"), 1);
  const auto boosters = analytics_->Events("booster_track");
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_EQ(plat::test::Parameter(*boosters[0], "booster_name"), "UnlockSpace");
}

TEST_F(LockedSlot, ARewardForASlotTheReviveOpenedMeanwhileChangesNothing) {
  TapOn(b_.Bar(3));
  b_.Bar(3).IsLock = false;  // the revive opens the first locked slot
  b_.Bar(3).UpdateView();
  b_.Run(kAdTime + 0.1f);
  EXPECT_EQ(b_.Count("UnlockAdsSlotEvent"), 0);
  // The reward is not passed on to the next locked slot when its own is already open.
  EXPECT_TRUE(b_.Bar(4).IsLock);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
