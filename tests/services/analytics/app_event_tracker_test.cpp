// The current game's event producer: what each operation sends, with the
// level's flags, play time and progress of the moment.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/device_clock.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"
#include "services/support/service_world.h"

namespace Qorv::Tazzle {
namespace {

using Services::testing::CallLines;
using Services::testing::PropertySourceScope;
using Services::testing::ServiceWorld;
using Lines = std::vector<std::string>;

// Checks the event lines the static producer sends, comparing whole strings so that the order of
// the fields counts too. The fixture installs its own level source and a manual device clock
// before a test and puts the earlier ones back afterwards. A test sets level_ or progress_, runs
// an operation through Sent, and gets back the event lines that operation caused. Play time in a
// level comes from running the world after PushLevelStart, whereas the loading screen is timed by
// clock_, so the two kinds of duration are moved by different means.
class Producer : public ::testing::Test {
 protected:
  Producer()
      : previous_(AppEventTracker::SetLevelSource({[this] { return level_; }, [this] { return progress_; }})),
        previous_clock_(plat::DeviceClock::Set(clock_)) {
    w_.ReadyTracker();
  }
  // The installed callbacks capture this, so they have to be taken out here, while level_ and
  // progress_ still exist. DevMove is static and one test switches it on, so it is reset for the
  // tests that follow.
  ~Producer() override {
    AppEventTracker::SetLevelSource(std::move(previous_));
    plat::DeviceClock::Set(previous_clock_);
    ADSManagerAPI::DevMove = false;
  }

  // The events `action` sends, without the user properties after each.
  Lines Sent(const std::function<void()>& action) {
    // Drops what was recorded earlier, such as the calls made while the tracker became ready, so
    // that the result belongs to the action alone.
    w_.analytics().ClearCalls();
    action();
    Lines events;
    // rfind with position 0 is a prefix test. "event ui_track ..." passes and loses its first six
    // characters, while "user_property unlock_level ..." is skipped.
    for (const std::string& line : CallLines(w_.analytics()))
      if (line.rfind("event ", 0) == 0) events.push_back(line.substr(6));
    return events;
  }

  // Declared before w_, so the temporary folder exists when the services are built and is removed
  // after they are gone.
  plat::TemporaryDataFolder folder_;
  ServiceWorld w_;
  PropertySourceScope source_{5, 40};
  int32_t level_ = 5;
  float progress_ = 0.5f;
  // This clock moves when a test calls Advance, so loading durations do not depend on how long the
  // test really takes.
  std::shared_ptr<plat::ManualDeviceClock> clock_ =
      std::make_shared<plat::ManualDeviceClock>(plat::SystemTime(std::chrono::hours(24 * 365 * 50)));
  // This and previous_clock_ must stay below clock_. Members are initialised in declaration order,
  // and the initialiser of previous_clock_ hands clock_ to DeviceClock::Set, which would otherwise
  // read a pointer not yet constructed.
  AppEventTracker::LevelSource previous_;
  std::shared_ptr<plat::DeviceClock> previous_clock_;
};

TEST_F(Producer, LevelEvents) {
  AppEventTracker::PushLevelStart();
  // Durations are sent as whole seconds, so 35.4 seconds of play appear as duration=35 in the
  // cases below.
  w_.Run(35.4);
  struct Case {
    std::function<void()> action;
    const char* sent;
  };
  const Case cases[] = {
      {AppEventTracker::PushLevelStart, "level_track level=5 action_name=start action_type=start step=1"},
      {AppEventTracker::PushLevelComplete,
       "level_track level=5 action_name=end action_type=end duration=35 step=1 result=win is_view_ads=0 "
       "is_use_booster=0"},
      {AppEventTracker::PushLevelFail,
       "level_track level=5 action_name=end action_type=end duration=35 progress=0.5 step=1 result=lose "
       "lose_reason=no space is_view_ads=0 is_use_booster=0"},
      {AppEventTracker::PushLevelSurender,
       "level_track level=5 action_name=surrender action_type=action duration=35 progress=0.5 step=1 mode=normal "
       "is_view_ads=0 is_use_booster=0"},
      {[] { AppEventTracker::PushLevelRevive(true); },
       "level_track level=5 action_name=revive action_type=action revive_type=ADS step=1"},
      {[] { AppEventTracker::PushLevelRevive(false); },
       "level_track level=5 action_name=revive action_type=action revive_type=Cash step=1"},
  };
  // Cases 1 to 5 report on the level begun at the top and rely on its 35 seconds. The start case
  // begins a level anew, so it is left for the line after the loop.
  for (size_t i = 1; i < std::size(cases); ++i) EXPECT_EQ(Sent(cases[i].action), Lines{cases[i].sent}) << i;
  EXPECT_EQ(Sent(cases[0].action), Lines{cases[0].sent});
}

TEST_F(Producer, TheLevelFlagsFollowTheAdsAndBoostersOfTheLevel) {
  AppEventTracker::PushLevelStart();
  ADSManagerAPI::DevMove = true;
  ADSManagerAPI::ShowRewardADS([] {}, "Revive");
  AppEventTracker::UseBooster("Hammer", true);
  EXPECT_EQ(Sent(AppEventTracker::PushLevelComplete),
            Lines{"level_track level=5 action_name=end action_type=end duration=0 step=1 result=win is_view_ads=1 "
                  "is_use_booster=1"});
  // A new start has to clear both marks. The failure that follows reports 0 for ads and boosters,
  // although the completion just before reported 1 for each.
  AppEventTracker::PushLevelStart();
  EXPECT_EQ(Sent(AppEventTracker::PushLevelFail),
            Lines{"level_track level=5 action_name=end action_type=end duration=0 progress=0.5 step=1 result=lose "
                  "lose_reason=no space is_view_ads=0 is_use_booster=0"});
}

TEST_F(Producer, BoosterEvents) {
  AppEventTracker::PushLevelStart();
  w_.Run(12);
  // The source is read when the event is sent, so changing progress_ is enough. One third as a
  // float is written with seven digits, 0.3333333.
  progress_ = 1.0f / 3.0f;
  EXPECT_EQ(Sent([] { AppEventTracker::UseBooster("UnlockSpace", true); }),
            Lines{"booster_track placement=Game action_type=action booster_name=UnlockSpace action_name=out value=1 "
                  "duration=12 progress=0.3333333"});
  progress_ = 1.0f;
  // The last argument picks the placement: true gives Coin and false gives ADS. Neither purchase
  // event carries a duration, unlike the booster use above.
  EXPECT_EQ(Sent([] { AppEventTracker::BuyBooster("booster", 1, true); }),
            Lines{"booster_track placement=Coin action_type=action booster_name=booster action_name=in value=1 "
                  "progress=1"});
  EXPECT_EQ(Sent([] { AppEventTracker::BuyBooster("booster", 3, false); }),
            Lines{"booster_track placement=ADS action_type=action booster_name=booster action_name=in value=3 "
                  "progress=1"});
}

TEST_F(Producer, ShopAndPurchaseEvents) {
  struct Case {
    std::function<void()> action;
    const char* sent;
  };
  const Case cases[] = {
      {[] { AppEventTracker::OpenShop("home"); },
       "iap_track view_from=home placement=shop action_name=show type_shop=all action_type=start"},
      {[] { AppEventTracker::CloseShop(42); },
       "iap_track placement=shop action_name=end type_shop=all duration=42 action_type=action"},
      {[] { AppEventTracker::IAP_PurchaseClick("pack_1", "shop"); },
       "iap_track placement=shop action_name=click_button_iap type_shop=normal action_type=action product_id=pack_1"},
      {[] { AppEventTracker::IAP_PurchaseResult("pack_1", "shop", true, ""); },
       "iap_track placement=shop action_name=purchase_success action_type=action product_id=pack_1 error_message="},
      {[] { AppEventTracker::IAP_PurchaseResult("pack_1", "shop", false, "UserCancelled"); },
       "iap_track placement=shop action_name=purchase_error action_type=action product_id=pack_1 "
       "error_message=UserCancelled"},
      {[] { AppEventTracker::ClickButton("Home", "Play"); },
       "ui_track button_name=Play action_name=click placement=Home action_type=action"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sent(c.action), Lines{c.sent});
}

TEST_F(Producer, CurrencyEvents) {
  plat::LogCapture log;
  // A change of zero is no movement of currency and sends no event.
  EXPECT_EQ(Sent([] { AppEventTracker::Currency(0, "Win", "cash"); }), Lines{});
  // The sign selects the direction and the value is sent as a magnitude, so -25 becomes
  // action_name=out with value=25.
  EXPECT_EQ(Sent([] { AppEventTracker::Currency(-25, "BuyEnergy", "cash"); }),
            Lines{"soft_currency action_name=out action_type=action currency=cash value=25 placement=BuyEnergy "
                  "group_placement=BuyEnergy"});
  // The magnitude of INT32_MIN is 2147483648, one more than an int32_t can hold. It has to be
  // negated in a wider type, as negating it in 32 bits would overflow.
  EXPECT_EQ(Sent([] { AppEventTracker::Currency(INT32_MIN, "Mission", "cash"); }),
            Lines{"soft_currency action_name=out action_type=action currency=cash value=2147483648 placement=Mission "
                  "group_placement=Mission"});
  // Shows that the calls so far logged no error, so the single one counted at the end comes from
  // the last call.
  EXPECT_FALSE(log.Contains("Error"));
  EXPECT_EQ(Sent([] { AppEventTracker::Currency(5, "", "cash"); }),
            Lines{"soft_currency action_name=in action_type=action currency=cash value=5 placement= group_placement="});
  EXPECT_EQ(log.Count("Error"), 1u);
}

TEST_F(Producer, LoadingScreenDurationsFollowTheDeviceClock) {
  plat::LogCapture log;
  EXPECT_EQ(Sent(AppEventTracker::EndLoadScreen), Lines{"loading_screen action_name=end duration=0"})
      << "no start yet";
  EXPECT_EQ(log.Count("without a start"), 1u);
  EXPECT_EQ(Sent(AppEventTracker::StartLoadScreen), Lines{"loading_screen action_name=start"});
  clock_->Advance(std::chrono::seconds(9));
  EXPECT_EQ(Sent(AppEventTracker::EndLoadScreen), Lines{"loading_screen action_name=end duration=9"});
  // The clock now stands 51 seconds before the start (9 - 60). The duration is held at 0 and a
  // warning is logged. That it is this warning and not the one about a missing start shows that
  // the first EndLoadScreen kept the start time.
  clock_->Advance(std::chrono::seconds(-60));
  EXPECT_EQ(Sent(AppEventTracker::EndLoadScreen), Lines{"loading_screen action_name=end duration=0"});
  EXPECT_EQ(log.Count("would be negative"), 1u);
}

TEST(ProducerFormats, ProgressAndToInt) {
  EXPECT_EQ(AppEventTracker::FormatProgress(1.0f), "1");
  EXPECT_EQ(AppEventTracker::FormatProgress(0.5f), "0.5");
  EXPECT_EQ(AppEventTracker::FormatProgress(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(AppEventTracker::FormatProgress(0.0f), "0");
  // Conversion cuts toward zero, so -2.9 gives -2 and not -3. A value beyond the range, such as
  // 1e12, is held at the limit instead of wrapping.
  EXPECT_EQ(AppEventTracker::ToInt(-2.9), -2);
  EXPECT_EQ(AppEventTracker::ToInt(1e12), INT32_MAX);
}

}  // namespace
}  // namespace Qorv::Tazzle
