// The rating panel: the star taps, confirming with each count, the rated
// flag, and the review flow that runs on after the panel has closed.
#include "services/rating/rate_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/ui/ui_element.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/toast.h"
#include "platform/ui/toggle.h"
#include "services/rating/rated_flag.h"
#include "services/rating/review_flow_runner.h"
#include "services/remote/manager.h"
#include "services/support/service_world.h"

namespace Qorv::Loftra {
namespace {

using Services::testing::ServiceWorld;
using Stars = std::vector<bool>;
using Strings = std::vector<std::string>;
using Sims = std::vector<std::pair<const char*, const char*>>;

// The rating box as the global canvas lays it out, on a fresh data folder.
class RateRig {
 public:
  // Builds the box inactive, so that opening it is a separate step that a test takes through Open.
  // The simulator settings must be complete before the world is constructed, which is why they are
  // prepared in the initialiser.
  explicit RateRig(const Sims& extra = {}) : w_(Settings(extra)) {
    w_.world.CreateGameObject("Manager")->AddComponent<Services::Manager>();
    box_ = w_.world.CreateGameObject("BoxRate");
    box_->SetActive(false);
    element_ = box_->AddComponent<VeltoEngine::UI::UIElement>();
    panel_ = box_->AddComponent<RatePanel>();
    // The order of creation is the order of the rating: index 0 is the first star. TapStar relies
    // on it when it turns star n into index n - 1.
    for (int i = 0; i < 5; ++i) {
      plat::GameObject* star = w_.world.CreateGameObject("RateStar" + std::to_string(i + 1), &box_->transform());
      auto* toggle = star->AddComponent<plat::Toggle>();
      plat::GameObject* shine = w_.world.CreateGameObject("Shine", &star->transform());
      shine->AddComponent<VeltoEngine::UI::UIElement>();
      shine->SetActive(false);
      shines_.push_back(shine);
      panel_->stars.push_back(toggle);
      toggles_.push_back(toggle);
    }
  }

  static plat::sdk::SdkSettings Settings(const Sims& extra) {
    plat::sdk::SdkSettings settings = Services::testing::TestSettings();
    settings.SetSimulator("review.request_delay", "0");
    settings.SetSimulator("review.dialog_seconds", "0.5");
    // Applied after the defaults so that a test can replace them, as the one with a request delay
    // of 0.5 does.
    for (const auto& [key, value] : extra) settings.SetSimulator(key, value);
    return settings;
  }

  void Open() {
    element_->Show(true);
    w_.Frames(1);
  }
  // Calls the handler directly with the star's object and leaves the toggle's own notification out
  // of it.
  void TapStar(int n) { panel_->ChangeValue(&toggles_[static_cast<size_t>(n - 1)]->gameObject()); }
  Stars Lit() const {
    Stars lit;
    for (auto* t : toggles_) lit.push_back(t->isOn());
    return lit;
  }
  const Strings& ReviewCalls() { return w_.sdk().reviewSimulator().calls(); }

  plat::TemporaryDataFolder folder;
  ServiceWorld w_;
  plat::GameObject* box_ = nullptr;
  VeltoEngine::UI::UIElement* element_ = nullptr;
  RatePanel* panel_ = nullptr;
  std::vector<plat::Toggle*> toggles_;
  std::vector<plat::GameObject*> shines_;
};

TEST(RatePanel, OpeningSwitchesEveryStarOffAndShowsTheirElements) {
  RateRig rig;
  // Lights the stars without notifying listeners, so the test starts from lit stars without having
  // tapped one.
  for (auto* t : rig.toggles_) t->SetIsOnWithoutNotify(true);
  rig.Open();
  EXPECT_EQ(rig.Lit(), Stars(5, false));
  for (auto* shine : rig.shines_) EXPECT_TRUE(shine->activeSelf());
}

TEST(RatePanel, ATappedStarLightsItselfAndThoseBefore) {
  struct Case {
    std::vector<int> taps;  // 0: an object that is no star
    Stars lit;
    int32_t count;
  };
  // The last tap decides, so 5 followed by 2 leaves two stars lit. An object that is no star
  // lights the whole row but leaves the count as it was: 4 stays 4, and an untouched panel stays
  // at 0.
  const std::vector<Case> cases = {
      {{3}, {true, true, true, false, false}, 3},
      {{5, 2}, {true, true, false, false, false}, 2},
      {{1}, {true, false, false, false, false}, 1},
      {{4, 0}, Stars(5, true), 4},
      {{0}, Stars(5, true), 0},
  };
  for (const Case& c : cases) {
    // A new rig for each case, because the count outlives closing and reopening the panel and
    // would leak into the next one.
    RateRig rig;
    rig.Open();
    for (int tap : c.taps) {
      if (tap == 0) rig.panel_->ChangeValue(rig.box_);
      else rig.TapStar(tap);
    }
    EXPECT_EQ(rig.Lit(), c.lit);
    EXPECT_EQ(rig.panel_->RateStarCount(), c.count);
  }
}

TEST(RatePanel, ConfirmingRatesAndReviewsFromFourStarsAndThanksBelow) {
  for (int count = 0; count <= 5; ++count) {
    SCOPED_TRACE(count);
    RateRig rig;
    rig.Open();
    if (count > 0) rig.TapStar(count);
    plat::LogCapture log;
    rig.panel_->Rate();
    // Long enough for a whole review flow: no request delay, 0.5 seconds of dialog and 2 seconds
    // at the end make about 2.5.
    rig.w_.Run(3);
    // The border lies between 3 and 4 stars. With 3 the player sees the toast and stays unrated;
    // with 4 the flag is set and the flow makes its two calls, without a toast.
    const bool rates = count > 3;
    EXPECT_EQ(Tazzle::RatedFlag::IsRated(), rates);
    EXPECT_EQ(log.Contains("Toast: Thank you for feedback!"), !rates);
    EXPECT_EQ(rig.ReviewCalls(), (rates ? Strings{"request", "launch"} : Strings{}));
    EXPECT_EQ(log.Count("In_App_Review - ReviewManager#"), rates ? 1u : 0u);
    EXPECT_FALSE(rig.element_->IsActive());
    EXPECT_FALSE(rig.box_->activeSelf());
  }
}

TEST(RatePanel, ReopeningShowsNoStarButKeepsTheCount) {
  RateRig rig;
  rig.Open();
  rig.TapStar(5);
  rig.panel_->Rate();
  // After one second the first flow is still in its closing wait, so the second Rate begins while
  // the first flow runs. Both must make their request and launch.
  rig.w_.Run(1);
  rig.Open();
  EXPECT_EQ(rig.Lit(), Stars(5, false));
  EXPECT_EQ(rig.panel_->RateStarCount(), 5);
  rig.panel_->Rate();  // repeats the last choice
  rig.w_.Run(3);
  EXPECT_EQ(rig.ReviewCalls(), (Strings{"request", "launch", "request", "launch"}));
}

TEST(RatePanel, ReviewErrorsAreLoggedWithTheirCodeNames) {
  struct Case {
    Sims sims;
    Strings calls;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{{"review.request", "error:NoActiveNetwork"}}, {"request"}, "In_App_Review - NoActiveNetwork"},
      {{{"review.launch", "error:ErrorLaunchingFlow"}}, {"request", "launch"}, "In_App_Review - ErrorLaunchingFlow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RateRig rig(c.sims);
    plat::LogCapture log;
    // Called without opening the panel or tapping a star, as the flow itself needs neither.
    rig.panel_->RateAndReview();
    rig.w_.Run(1);
    // A failed request ends the flow before the launch, while a failed launch has both calls
    // behind it.
    EXPECT_EQ(rig.ReviewCalls(), c.calls);
    EXPECT_TRUE(log.Contains(c.line));
    // Only one second has passed, so an error must also skip the 2 second wait that ends a
    // successful flow.
    EXPECT_EQ(ReviewFlowRunner::Find()->running(), 0);
  }
}

TEST(RatePanel, TheFlowReachesTheLaunchAlthoughThePanelIsGoneAtOnce) {
  RateRig rig(Sims{{"review.request_delay", "0.5"}});
  rig.Open();
  rig.TapStar(4);
  rig.panel_->Rate();
  // The request still has half a second to go when the panel is destroyed. The flow survives
  // because it runs on the ReviewFlowRunner and not on the panel.
  rig.w_.world.DestroyImmediate(rig.box_);
  rig.w_.Run(1);
  EXPECT_EQ(rig.ReviewCalls(), (Strings{"request", "launch"}));
  EXPECT_EQ(rig.w_.sdk().reviewSimulator().dialogsShown(), 1);
  ASSERT_NE(ReviewFlowRunner::Find(), nullptr);
  EXPECT_EQ(ReviewFlowRunner::Find()->running(), 1);  // the 2 s at the end
  // Brings the total to 3.5 seconds, past the roughly 3 that the request delay, the dialog and the
  // closing wait take together.
  rig.w_.Run(2.5);
  EXPECT_EQ(ReviewFlowRunner::Find()->running(), 0);
}

}  // namespace
}  // namespace Qorv::Loftra
