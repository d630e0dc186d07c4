// The dependency check completing on its worker thread, unsynchronised, while
// the main loop logs records (run under ThreadSanitizer).
#include <gtest/gtest.h>

#include "platform/storage/temporary_data_folder.h"
#include "services/support/service_world.h"

namespace Analytics {
namespace {

using Qorv::Services::testing::PropertySourceScope;
using Qorv::Services::testing::ServiceWorld;

TEST(TrackerThreads, TheWorkerRaisesTheFlagWhileRecordsAreLogged) {
  plat::TemporaryDataFolder folder;
  PropertySourceScope source;
  size_t sent = 0;
  {
    ServiceWorld w({{"analytics.threads", "free"}, {"analytics.dependency_delay", "0.05"}});
    TrackerController& tracker = w.AddTracker();
    Feature_UI_TRACK record;
    record.button_name = "Play";
    // Records race the flag's first write: each one is sent or dropped.
    for (int frame = 0; frame < 100000 && !tracker.analyticsIsReady(); ++frame) {
      w.Frames(1);
      for (int i = 0; i < 20; ++i) Tracker::LogEvent(record);
    }
    w.analytics().JoinWorkers();
    ASSERT_TRUE(tracker.analyticsIsReady());
    w.analytics().ClearCalls();
    for (int i = 0; i < 20; ++i) Tracker::LogEvent(record);
    sent = w.analytics().Events("ui_track").size();
    // The World ends here: the simulator joins its workers before it goes.
  }
  EXPECT_EQ(sent, 20u);
}

TEST(TrackerThreads, TheWorkerMayOutliveTheLogger) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w({{"analytics.threads", "free"}});
  plat::GameObject* object = w.world.CreateGameObject("TrackerController");
  object->AddComponent<TrackerController>();
  w.Frames(1);  // the check starts
  plat::Destroy(object);
  w.Frames(2);  // the worker completes after the logger is gone
  w.analytics().JoinWorkers();
  EXPECT_EQ(TrackerController::Instance(), nullptr);
}

}  // namespace
}  // namespace Analytics
