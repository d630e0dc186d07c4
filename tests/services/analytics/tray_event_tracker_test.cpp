// The tray puzzle's event producer over a source standing for the saved
// board: what each level and booster operation sends, the flags and play time
// it reads from the board, and the operations it shares with the current
// game's producer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/temporary_data_folder.h"
#include "services/analytics/app_event_tracker.h"
#include "services/analytics/tray_event_tracker.h"
#include "services/support/service_world.h"

namespace Qorv::Loftra {
namespace {

using Services::testing::CallLines;
using Services::testing::PropertySourceScope;
using Services::testing::ServiceWorld;
using Lines = std::vector<std::string>;

// Checks the tray producer's event lines against a level source made of plain members. The source
// reads level_, hard_, stage_ and flags_ at the moment of a call and has a fifth callback through
// which the producer writes flags back. Play time and the two marks therefore live in flags_ and
// not in the producer, so a test can set them directly and can also see what an operation stored.
// Sent isolates the events of one operation, and the last test runs operations through both
// producers and expects equal results.
class TrayProducer : public ::testing::Test {
 protected:
  TrayProducer() {
    previous_ = AppEventTracker::SetLevelSource(
        {[this] { return level_; }, [this] { return hard_; }, [this] { return stage_; }, [this] { return flags_; },
         [this](const AppEventTracker::LevelFlags& flags, bool announce) {
           // Storing the flags closes the loop: what an operation writes here is what the next one
           // reads. The announce argument is counted apart, so a test can tell an announced write
           // from a quiet one.
           flags_ = flags;
           announced_ += announce ? 1 : 0;
         }});
    w_.ReadyTracker();
  }
  // The callbacks capture this, so the earlier source is put back before the members they read are
  // destroyed.
  ~TrayProducer() override { AppEventTracker::SetLevelSource(std::move(previous_)); }

  Lines Sent(const std::function<void()>& action) {
    // Removes calls left by the fixture's setup or by an earlier Sent in the same test.
    w_.analytics().ClearCalls();
    action();
    Lines events;
    for (const std::string& line : CallLines(w_.analytics()))
      if (line.rfind("event ", 0) == 0) events.push_back(line.substr(6));
    return events;
  }

  plat::TemporaryDataFolder folder_;
  ServiceWorld w_;
  PropertySourceScope source_{3, 40};
  int32_t level_ = 3;
  bool hard_ = false;
  int32_t stage_ = 1;
  // The time is 41.9 so that the cases can tell cutting from rounding: the events must say
  // duration=41, not 42.
  AppEventTracker::LevelFlags flags_{41.9f, true, true};
  int announced_ = 0;
  AppEventTracker::LevelSource previous_;
};

TEST_F(TrayProducer, LevelEvents) {
  struct Case {
    std::function<void()> action;
    const char* sent;
  };
  // Steps count from 1 while stages count from 0. PushStageStart takes its stage as an argument,
  // so 0 gives step=1, whereas the other operations read stage_, where 1 gives step=2.
  const Case cases[] = {
      {[] { AppEventTracker::PushStageStart(0); },
       "level_track level=3 action_name=start action_type=start duration=41 step=1 mode=normal"},
      {AppEventTracker::PushLevelComplete,
       "level_track level=3 action_name=end action_type=end duration=41 step=2 mode=normal result=win is_view_ads=1 "
       "is_use_booster=1"},
      {AppEventTracker::PushLevelFail,
       "level_track level=3 action_name=end action_type=end duration=41 step=2 mode=normal result=lose "
       "is_view_ads=1 is_use_booster=1"},
      {AppEventTracker::PushLevelSurender,
       "level_track level=3 action_name=surrender action_type=action duration=41 step=2 mode=normal is_view_ads=1 "
       "is_use_booster=1"},
      {[] { AppEventTracker::PushLevelRevive(true); },
       "level_track level=3 action_name=revive action_type=action duration=41 revive_type=ADS step=2 mode=normal"},
      {[] { AppEventTracker::PushLevelRevive(false); },
       "level_track level=3 action_name=revive action_type=action duration=41 revive_type=Cash step=2 mode=normal"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sent(c.action), Lines{c.sent});
}

TEST_F(TrayProducer, AFreshLevelSendsNothingAndClearsTheBoardsFlags) {
  // A level start is silent here and works through the write callback alone: it replaces the 41.9
  // seconds and both marks with cleared flags. The start event comes from PushStageStart instead.
  EXPECT_EQ(Sent(AppEventTracker::PushLevelStart), Lines{});
  EXPECT_EQ(flags_.timeMatch, 0);
  EXPECT_FALSE(flags_.useBooster);
  EXPECT_FALSE(flags_.isViewAds);
  std::vector<std::string> steps;
  // The text after "step=" is cut to one character, which is enough for these three stages. Stages
  // 0, 1 and 2 must give "1", "2" and "3".
  for (int32_t stage : {0, 1, 2})
    for (const std::string& line : Sent([stage] { AppEventTracker::PushStageStart(stage); }))
      steps.push_back(line.substr(line.find("step=") + 5, 1));
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "3"}));
  // Changed after PushLevelStart on purpose: a mode remembered from the start would still read
  // normal.
  hard_ = true;
  EXPECT_EQ(Sent(AppEventTracker::PushLevelComplete),
            Lines{"level_track level=3 action_name=end action_type=end duration=0 step=2 mode=hard result=win "
                  "is_view_ads=0 is_use_booster=0"})
      << "the mode is the current level's, not the one taken at a fresh start";
}

TEST_F(TrayProducer, BoosterEvents) {
  // The fixture begins with this mark set, so it is cleared first. Otherwise the check below would
  // pass even if UseBooster stored nothing.
  flags_.useBooster = false;
  EXPECT_EQ(Sent([] { AppEventTracker::UseBooster("HAMER"); }),
            Lines{"booster_track placement=Game action_type=action booster_name=HAMER action_name=out"});
  EXPECT_TRUE(flags_.useBooster);
  EXPECT_EQ(announced_, 1) << "the mark is stored with the board";
  EXPECT_EQ(Sent([] { AppEventTracker::BuyBooster("ROCKET", 3); }),
            Lines{"booster_track placement=Game action_type=action booster_name=ROCKET action_name=in value=3"});
}

TEST_F(TrayProducer, SharedOperationsThroughEitherProducer) {
  const Lines energy{
      "soft_currency action_name=out action_type=action currency=cash value=25 placement=BuyEnergy "
      "group_placement=BuyEnergy"};
  EXPECT_EQ(Sent([] { AppEventTracker::Currency(-25, "BuyEnergy", "cash"); }), energy);
  // Runs the other game's producer while this fixture's source is installed. The result must match
  // in full, including the sign turned into action_name=out.
  EXPECT_EQ(Sent([] { Tazzle::AppEventTracker::Currency(-25, "BuyEnergy", "cash"); }), energy);
  EXPECT_EQ(Sent([] { AppEventTracker::OpenShop("MoreCash"); }),
            Sent([] { Tazzle::AppEventTracker::OpenShop("MoreCash"); }));
  EXPECT_EQ(AppEventTracker::ToInt(-2.9), Tazzle::AppEventTracker::ToInt(-2.9));
}

}  // namespace
}  // namespace Qorv::Loftra
