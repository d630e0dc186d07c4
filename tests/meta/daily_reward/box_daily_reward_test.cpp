// The daily-reward box on a manual device clock: the first open, the 24-hour
// rule read from the store, the doubled claim, the end of the cycle, the
// clock set back, damaged stored values and short reward data.
#include "meta/daily_reward/box_daily_reward.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "meta/daily_reward/panel_claim_reward.h"
#include "meta/support/shell_launch.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/save_store.h"
#include "platform/time/device_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/ad_rig.h"
#include "support/ready_analytics.h"

namespace Qorv::Tazzle {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The booster type as the plain integer used by the reward data and the player record. Day 2 of
// the shipped rewards gives this booster.
constexpr auto kClear = static_cast<int32_t>(BoosterType::CLEAR);

// Runs the box in a launched shell on a clock that moves only when a test advances it. The manual
// clock goes in before the shell launches and is taken out after it quits, so the shell does not
// see the real time in between.
class DailyReward : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SystemTime start;
    ASSERT_TRUE(plat::ParseLocalDateTime("2027-03-01T09:00:00", start));
    clock_ = std::make_shared<plat::ManualDeviceClock>(start);
    previous_ = plat::DeviceClock::Set(clock_);
    shell_.Launch();
    LoadDailyRewardData(TAZZLE_SOURCE_DIR "/data");
  }
  void TearDown() override {
    shell_.Quit();
    plat::DeviceClock::Set(previous_);
  }

  BoxDailyReward& box() {
    BoxDailyReward* found = BoxDailyReward::Find();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Moves the clock without running a frame. The countdown text follows only on the next frame,
  // while a claim checks the time at once, so some tests claim straight after advancing.
  void Advance(seconds by) { clock_->Advance(by); }
  void Frames(int n) { shell_.world().RunFrames(n); }
  plat::DateTime Now() const { return plat::DateTime::Now(); }

  static int32_t StoredDay() { return plat::SaveStore::Load(kSaveDailyRewardKey, kFirstDailyDay); }
  // The fallback of -1 differs from 0, the stored value for never claimed, so a missing key cannot
  // be mistaken for it.
  static int64_t StoredTicks() { return plat::SaveStore::Load(kSaveDailyRewardTimeKey, int64_t{-1}); }
  int32_t Coins() { return shell_.record().money; }
  int32_t ClearStock() { return shell_.record().FindBooster(kClear)->count; }

  // Searches by day, so tests do not depend on the order of the cells. Gives null when no active
  // cell has that day.
  ItemDailyReward* Cell(int32_t day) {
    for (ItemDailyReward* cell : box().GetItemsActive())
      if (cell->Day() == day) return cell;
    return nullptr;
  }
  bool CountdownShown() { return box().bgTimeCountdown->activeInHierarchy(); }
  bool ClaimButtonsShown() { return box().claimLayer->activeInHierarchy(); }
  std::string Countdown() { return box().txtTimeCountdown->text(); }

  testing::ShellLaunch shell_;
  std::shared_ptr<plat::ManualDeviceClock> clock_;
  std::shared_ptr<plat::DeviceClock> previous_;
};

TEST_F(DailyReward, FirstOpenOffersDayOneThenCountsDownToDayTwo) {
  EXPECT_EQ(BoxDailyReward::Report()["open"], false);
  box().Show();
  EXPECT_EQ(BoxDailyReward::Report(), plat::Json::parse(R"({"open":true,"day":1,"countdown":"","claimOpen":true})"));
  ASSERT_EQ(box().GetItemsActive().size(), 7u);
  EXPECT_TRUE(box().container->IsActive());
  EXPECT_FALSE(CountdownShown());
  EXPECT_TRUE(ClaimButtonsShown());
  EXPECT_EQ(box().ClaimableDay(), 1);
  EXPECT_EQ(Cell(1)->gameObject().name(), "DailyDay1");
  EXPECT_EQ(Cell(1)->txtDayTitle->text(), "Day 1");
  EXPECT_EQ(Cell(1)->txtQuantity->text(), "+50");
  EXPECT_EQ(Cell(7)->txtQuantity->text(), "+1.000");
  EXPECT_EQ(Cell(1)->iconTitle->sprite(), Cell(1)->titleBgActive);
  EXPECT_EQ(Cell(2)->iconTitle->sprite(), Cell(2)->titleBgDeActive);
  EXPECT_EQ(Cell(1)->iconReward->sprite(), box().iconCash);
  // A booster reward takes its icon from the list indexed by booster type, while a coin reward
  // shows the cash icon.
  EXPECT_EQ(Cell(2)->iconReward->sprite(), box().boosterIcon[static_cast<size_t>(kClear)]);

  box().Claim();
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(plat::SaveStore::Load("Main", Loftra::PlayerData{}).money, 50) << "saved with the claim";
  // The stored day is the next one to claim, not the last one claimed: claiming day 1 stores 2.
  EXPECT_EQ(StoredDay(), 2);
  EXPECT_EQ(StoredTicks(), Now().Ticks());
  EXPECT_TRUE(box().panelClaimReward->IsActive());
  EXPECT_EQ(box().panelClaimReward->textCoin->text(), "+50");
  EXPECT_TRUE(CountdownShown());
  EXPECT_FALSE(ClaimButtonsShown());
  // The claim itself refreshes the box; no frame has run since.
  EXPECT_EQ(Countdown(), "24:00:00");
  EXPECT_EQ(Cell(2)->iconTitle->sprite(), Cell(2)->titleBgActive);
  EXPECT_FALSE(Cell(1)->currentButton->interactable()) << "a day passed";
  EXPECT_TRUE(Cell(2)->currentButton->interactable());
  Advance(seconds(1));
  Frames(1);
  EXPECT_EQ(Countdown(), "23:59:59");
  EXPECT_EQ(box().ClaimableDay(), 0);
  EXPECT_EQ(BoxDailyReward::Report(),
            plat::Json::parse(R"({"open":true,"day":2,"countdown":"23:59:59","claimOpen":false})"));

  Cell(2)->currentButton->Click();  // the cell's own button only asks for the claim
  // The wait is still running, so the click changes neither the stored day nor the booster stock.
  EXPECT_EQ(StoredDay(), 2);
  EXPECT_EQ(ClearStock(), 0);
}

TEST_F(DailyReward, TheNextDayWaitsTwentyFourHours) {
  box().Show();
  box().Claim();
  // One minute short of the wait, so the claim below must change nothing.
  Advance(hours(23) + minutes(59));
  box().Claim();
  EXPECT_EQ(StoredDay(), 2);
  EXPECT_EQ(ClearStock(), 0);
  Frames(1);
  EXPECT_EQ(Countdown(), "00:01:00");

  // The limit is inclusive: exactly 24 hours after the claim are enough.
  Advance(minutes(1));
  Frames(1);  // the countdown ran out while the box was open: the day is offered
  EXPECT_FALSE(CountdownShown());
  EXPECT_TRUE(ClaimButtonsShown());
  EXPECT_EQ(box().ClaimableDay(), 2);
  // With the wait over, the same button now claims. Day 2 gives two boosters.
  Cell(2)->currentButton->Click();
  EXPECT_EQ(StoredDay(), 3);
  EXPECT_EQ(ClearStock(), 2);
  EXPECT_EQ(box().panelClaimReward->textQuantityItem->text(), "+2");
  // activeSelf shows what the panel chose for each layer, whatever the state of its parents: a
  // booster reward turns the item layer on and the coin layer off.
  EXPECT_TRUE(box().panelClaimReward->layerItem->activeSelf());
  EXPECT_FALSE(box().panelClaimReward->layerCoin->activeSelf());
}

TEST_F(DailyReward, ARewardedAdDoublesTheClaim) {
  plat::test::ReadyAds(shell_.world());
  plat::sdk::AnalyticsSimulator& analytics = plat::sdk::Sdk::Get().analyticsSimulator();
  box().Show();
  box().ClaimX2();
  EXPECT_EQ(StoredDay(), 1) << "nothing before the ad's reward";
  // The claim is paid out only in the course of these frames, once the ad has run: 2 x 50 coins
  // for day 1.
  Frames(240);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(box().panelClaimReward->textCoin->text(), "+100");
  EXPECT_EQ(StoredDay(), 2);
  std::vector<std::string> currency;
  for (const plat::sdk::AnalyticsCall* event : analytics.Events("soft_currency")) {
    EXPECT_EQ(plat::test::Parameter(*event, "placement"), "DailyReward");
    currency.push_back(plat::test::Parameter(*event, "value"));
  }
  // The doubled amount is reported as a single event of 100, not as two of 50.
  EXPECT_EQ(currency, std::vector<std::string>{"100"});

  Advance(hours(24));
  box().ClaimX2();
  Frames(240);
  // Day 2 gives two boosters, doubled to 4.
  EXPECT_EQ(ClearStock(), 4);
  EXPECT_EQ(box().panelClaimReward->textQuantityItem->text(), "+4");
  EXPECT_EQ(StoredDay(), 3);
  // The wait for day 3 has only just begun, so nothing is due here; the call still has to set the
  // factor back from 2 to 1.
  box().Claim();
  EXPECT_EQ(box().Factor, 1) << "a plain claim is single again";
}

TEST_F(DailyReward, DaySevenEndsTheCycle) {
  // Writes the day together with a claim time two days back, so the wait is already over and day 7
  // is on offer without playing through the first six.
  ASSERT_TRUE(SaveDailyRewardClaim(7, Now() - plat::TimeSpan::FromDays(2)));
  box().Show();
  EXPECT_EQ(box().ClaimableDay(), 7);
  box().Claim();
  EXPECT_EQ(Coins(), 1000);
  // 8 marks a finished cycle. It is a legal stored value, although no cell carries that day.
  EXPECT_EQ(StoredDay(), 8);
  // Two days rule out the wait as the reason why nothing can be claimed.
  Advance(hours(48));
  box().Show();
  EXPECT_EQ(box().ClaimableDay(), 0);
  EXPECT_TRUE(ClaimButtonsShown()) << "no wait runs, but no cell has day 8";
  for (ItemDailyReward* cell : box().GetItemsActive()) EXPECT_FALSE(cell->currentButton->interactable());
  box().Claim();
  EXPECT_EQ(StoredDay(), 8);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(DailyReward, AClockSetBackRestampsTheLastClaim) {
  box().Show();
  box().Claim();
  Advance(hours(2));
  Frames(1);
  EXPECT_EQ(Countdown(), "22:00:00");
  plat::LogCapture log;
  // The clock now stands one hour before the stored claim. Without a new stamp the elapsed time
  // would be -1 h and the countdown would show 25 hours.
  Advance(-hours(3));
  Frames(1);
  EXPECT_EQ(log.Count("the clock was set back"), 1u);
  EXPECT_EQ(StoredTicks(), Now().Ticks()) << "saved as now";
  EXPECT_EQ(StoredDay(), 2);
  EXPECT_EQ(Countdown(), "24:00:00") << "never above 24 hours";
  // After the new stamp the elapsed time is no longer negative, so further frames must not log or
  // save again.
  Frames(10);
  EXPECT_EQ(log.Count("the clock was set back"), 1u);
  // The wait is counted from the new stamp, so a full 24 hours from here make day 2 due.
  Advance(hours(24));
  box().Claim();
  EXPECT_EQ(StoredDay(), 3);
}

TEST_F(DailyReward, AClaimReadsTheStoredTimeNotTheCellsCopy) {
  box().Show();  // the cells were bound while no claim existed
  // Stores a claim time behind the box's back. The cell still looks claimable, so only a fresh
  // read of the store can refuse the click.
  ASSERT_TRUE(plat::SaveStore::Save(kSaveDailyRewardTimeKey, Now().Ticks()));
  Cell(1)->currentButton->Click();
  EXPECT_EQ(StoredDay(), 1);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyReward, DamagedStoredValuesAreBroughtIntoRange) {
  struct Case {
    int32_t day;
    int64_t ticks;
    int32_t repairedDay;
    int64_t repairedTicks;
    std::string logged;
  };
  // A day and a half is past the 24 hours, so these rows also show no countdown after the repair.
  const int64_t yesterday = (Now() - plat::TimeSpan::FromDays(1.5)).Ticks();
  const std::vector<Case> cases = {
      {0, yesterday, 1, yesterday, "stored day 0 is outside 1-8"},
      {12, yesterday, 8, yesterday, "stored day 12 is outside 1-8"},
      {3, -5, 3, 0, "is negative; read as never claimed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    ASSERT_TRUE(plat::SaveStore::Save(kSaveDailyRewardKey, c.day));
    ASSERT_TRUE(plat::SaveStore::Save(kSaveDailyRewardTimeKey, c.ticks));
    plat::LogCapture log;
    box().Show();
    box().Show();
    EXPECT_EQ(log.Count(c.logged), 1u) << "saved once repaired";
    // Only the damaged value changes: a day is pulled to the nearer end of 1-8 while its time is
    // kept, and a negative time becomes 0 while its day is kept.
    EXPECT_EQ(StoredDay(), c.repairedDay);
    EXPECT_EQ(StoredTicks(), c.repairedTicks);
    EXPECT_FALSE(CountdownShown());
  }
}

TEST_F(DailyReward, ShortDataOffersOnlyItsDaysAndAnUnknownIconShowsCoins) {
  // Replaces the box's data with two lines, the second naming a booster type for which the box has
  // no icon.
  box().dailyRewardContainer = std::make_shared<DailyRewardContainer>();
  box().dailyRewardContainer->listItemReward = {{.quantity = 10}, {.isBooster = true, .booster = 9, .quantity = 1}};
  plat::LogCapture log;
  box().Show();
  box().Show();
  EXPECT_EQ(box().GetItemsActive().size(), 2u);
  EXPECT_EQ(Cell(2)->iconReward->sprite(), box().iconCash);
  // One line for two calls of Show: the missing icon is not reported each time the box opens.
  EXPECT_EQ(log.Count("booster 9 has no icon"), 1u);

  // Day 3 is within 1-8 and is therefore not repaired, but the data ends at day 2. Nothing is on
  // offer, and a claim must leave the stored day alone.
  ASSERT_TRUE(SaveDailyRewardClaim(3, Now() - plat::TimeSpan::FromDays(2)));
  box().Show();
  EXPECT_EQ(box().ClaimableDay(), 0);
  box().Claim();
  EXPECT_EQ(StoredDay(), 3);
}

TEST_F(DailyReward, BackMarksTheFirstReceiptAndTheAutomaticOfferNeverActsInPlay) {
  box().Show();
  // Showing the box does not write the key; going back does.
  EXPECT_FALSE(plat::SaveStore::KeyExists(kFirstTimeReceiveDailyRewardKey));
  box().Back();
  EXPECT_TRUE(plat::SaveStore::Load(kFirstTimeReceiveDailyRewardKey, false));
  int closed = 0;
  box().onCloseBox = [&] { ++closed; };
  box().Close();
  EXPECT_EQ(closed, 1);

  // Closed beforehand, so that the last check fails only if CheckShow opens the box.
  box().container->Close(true);
  EXPECT_FALSE(box().CheckShow());
  EXPECT_FALSE(box().container->IsActive());
}

}  // namespace
}  // namespace Qorv::Tazzle
