// The logger's ready gate and the two user properties after every record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/support/service_world.h"

namespace Analytics {
namespace {

using Qorv::Services::testing::CallLines;
using Qorv::Services::testing::PropertySourceScope;
using Qorv::Services::testing::ServiceWorld;
using Lines = std::vector<std::string>;

// Exercises the logger's gate with a minimal loading screen record, built here. Records pass
// through the static Tracker to whichever TrackerController is loaded, and they reach the
// simulated analytics once its dependency check has succeeded. The tests set the length or the
// result of that check through simulator settings, advance the world, and compare the recorded
// calls. Records logged before the gate opens are lost, so the order of logging and running
// matters.
Feature_LOADING_SCREEN Start() {
  Feature_LOADING_SCREEN r;
  r.action_name = Feature_LOADING_SCREEN::ActionName::_start;
  return r;
}

TEST(TrackerGate, RecordsAndPropertiesWaitForTheDependencyCheck) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w({{"analytics.dependency_delay", "0.5"}});
  PropertySourceScope source(7, 250);
  TrackerController& tracker = w.AddTracker();
  w.Frames(1);
  // One frame has passed of a check that takes half a second, so the gate is still closed for this
  // record.
  Tracker::LogEvent(Start());
  EXPECT_FALSE(tracker.analyticsIsReady());
  EXPECT_EQ(CallLines(w.analytics()), Lines{}) << "dropped, not queued";

  w.Run(0.5);
  ASSERT_TRUE(tracker.analyticsIsReady());
  EXPECT_EQ(CallLines(w.analytics()), Lines{}) << "nothing early comes back";
  Tracker::LogEvent(Start());
  EXPECT_EQ(CallLines(w.analytics()), (Lines{"event loading_screen action_name=start",
                                             "user_property unlock_level value=7",
                                             "user_property soft_currency_current value=250"}));
  // The lines compared above hold no user_id call, although it is the first one made. It is
  // therefore looked up in the raw call list.
  ASSERT_FALSE(w.analytics().calls().empty());
  EXPECT_EQ(w.analytics().calls().front().kind, "user_id");
  EXPECT_EQ(w.analytics().calls().front().name, plat::DeviceInfo::DeviceUniqueIdentifier());
}

TEST(TrackerGate, AFailedCheckDropsEverythingForTheRun) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w({{"analytics.dependencies", "missing"}});
  PropertySourceScope source;
  plat::LogCapture log;
  TrackerController& tracker = w.ReadyTracker();
  w.Run(2);
  Tracker::LogEvent(Start());
  EXPECT_FALSE(tracker.analyticsIsReady());
  EXPECT_EQ(CallLines(w.analytics()), Lines{});
  EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: missing"));
}

TEST(TrackerGate, WithoutALoggerOrASourceOneWarningEach) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  plat::LogCapture log;
  Tracker::LogEvent(Start());
  // The second record repeats the same condition and must not add a second warning.
  Tracker::LogEvent(Start());
  EXPECT_EQ(log.Count("no analytics logger is loaded"), 1u);

  // An empty source leaves out the two user properties but does not hold back the event itself.
  Tracker::SetUserPropertySource({});
  w.ReadyTracker();
  Tracker::LogEvent(Start());
  Tracker::LogEvent(Start());
  EXPECT_EQ(log.Count("no game has installed its user properties"), 1u);
  EXPECT_EQ(CallLines(w.analytics()),
            (Lines{"event loading_screen action_name=start", "event loading_screen action_name=start"}));
}

TEST(TrackerGate, ASecondLoggerDestroysItsObject) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  TrackerController& first = w.ReadyTracker();
  plat::GameObject* second = w.world.CreateGameObject("Second");
  second->AddComponent<TrackerController>();
  // The frame gives the second logger time to remove its object. Instance must still be the first
  // one, since records go through it.
  w.Frames(1);
  EXPECT_EQ(TrackerController::Instance(), &first);
  EXPECT_EQ(w.world.Find("Second"), nullptr);
}

}  // namespace
}  // namespace Analytics
