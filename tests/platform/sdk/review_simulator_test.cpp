// The review simulator: the request's review information, the dialog shown
// as the store decides, the launch completing when it closes, the errors.
#include "platform/sdk/review_simulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world/world.h"

namespace plat::sdk {
namespace {

class ReviewSimulatorTest : public ::testing::Test {
 protected:
  // A request finishes within one Step, while a dialog stays up for one second of the world's
  // time, so a test can look at it before it closes.
  ReviewSimulatorTest() {
    settings_.requestDelay = 0;
    settings_.dialogSeconds = 1.0;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world_.Step();
      sim_->Pump(world_.time().realtime);
    }
  }
  // Requests and launches one flow; the launch's operation.
  std::shared_ptr<ReviewOperation> Flow() {
    auto request = sim_->RequestReviewFlow();
    Step();
    EXPECT_TRUE(request->IsDone());
    // A failed request carries no review information, and there is nothing to launch with. The
    // null result stops the calling test at its ASSERT_TRUE.
    if (!request->info) return nullptr;
    auto launch = sim_->LaunchReviewFlow(*request->info);
    Step();
    return launch;
  }

  World world_;
  ReviewSimulatorSettings settings_;
  std::unique_ptr<ReviewSimulator> sim_;
};

TEST_F(ReviewSimulatorTest, TheStoreShowsItsDialogAsConfigured) {
  struct Case {
    ReviewDialogShow show;
    int dialogs;  // of two flows
  };
  for (const Case c : {Case{ReviewDialogShow::Always, 2}, Case{ReviewDialogShow::OncePerRun, 1},
                       Case{ReviewDialogShow::Never, 0}}) {
    settings_.show = c.show;
    // A new simulator for each case starts the count of shown dialogs and the list of calls from
    // zero, and for OncePerRun it also starts a new run.
    sim_ = std::make_unique<ReviewSimulator>(settings_);
    for (int flow = 0; flow < 2; ++flow) {
      auto launch = Flow();
      ASSERT_TRUE(launch);
      const bool shown = sim_->dialogShowing();
      EXPECT_EQ(launch->IsDone(), !shown);  // a dialog holds the launch until it closes
      // The 61 frames must add up to more than the dialog's one second. With OncePerRun the first
      // flow waits for this and the second is done before it, yet both end with NoError, so the
      // caller cannot tell from the result whether a dialog appeared.
      Step(61);
      EXPECT_TRUE(launch->IsDone());
      EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    }
    EXPECT_EQ(sim_->dialogsShown(), c.dialogs);
    EXPECT_EQ(sim_->calls(), (std::vector<std::string>{"request", "launch", "request", "launch"}));
  }
}

TEST_F(ReviewSimulatorTest, ErrorsAndStaleReviewInformationEndTheSteps) {
  settings_.requestError = ReviewErrorCode::NoActiveNetwork;
  sim_ = std::make_unique<ReviewSimulator>(settings_);
  auto request = sim_->RequestReviewFlow();
  Step();
  EXPECT_EQ(request->Error(), ReviewErrorCode::NoActiveNetwork);
  EXPECT_FALSE(request->info);

  settings_.requestError = ReviewErrorCode::NoError;
  sim_ = std::make_unique<ReviewSimulator>(settings_);
  // This information came from no request of the simulator, so the launch ends with an error and
  // shows no dialog.
  auto stale = sim_->LaunchReviewFlow(ReviewInfo{42});
  Step();
  EXPECT_EQ(stale->Error(), ReviewErrorCode::InvalidReviewInfo);
  EXPECT_EQ(sim_->dialogsShown(), 0);
}

TEST_F(ReviewSimulatorTest, TheDialogWaitsForThePlayerInAWindow) {
  // Without a duration the dialog does not close by itself: 600 frames pass, about ten times what
  // the timed dialog needs, and the launch is still open. CloseDialog then ends it, seen after one
  // more Step.
  settings_.dialogSeconds.reset();
  sim_ = std::make_unique<ReviewSimulator>(settings_);
  auto launch = Flow();
  Step(600);
  EXPECT_FALSE(launch->IsDone());
  sim_->CloseDialog(true);
  Step();
  EXPECT_TRUE(launch->IsDone());
  EXPECT_FALSE(sim_->dialogShowing());
}

}  // namespace
}  // namespace plat::sdk
