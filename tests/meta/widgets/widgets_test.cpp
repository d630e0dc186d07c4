// The shell's small components: the coin and star counters, the camera
// that keeps the horizontal view, the grid arranger, the tutorial hand and
// the decor tutorial overlay.
#include <gtest/gtest.h>

#include <vector>

#include "meta/player_record/player_data_variable.h"
#include "meta/support/shell_launch.h"
#include "meta/tutorial/tutorial_decor.h"
#include "meta/tutorial/tutorial_hand.h"
#include "meta/widgets/camera_size.h"
#include "meta/widgets/grid_layout.h"
#include "meta/widgets/record_counters.h"
#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/scene/scene_graph.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

class ShellWidgets : public ::testing::Test {
 protected:
  void SetUp() override { shell_.Launch(); }
  plat::GameObject& Object(const char* name) { return *shell_.world().CreateGameObject(name); }

  testing::ShellLaunch shell_;
};

TEST_F(ShellWidgets, CountersShowTheRecordAndFollowItsChanges) {
  plat::GameObject& bar = Object("TopBar");
  auto* coins = bar.AddComponent<MoneyDisplay>();
  auto* stars = bar.AddComponent<StarDisplay>();
  // Switched off and on again so that the counters redraw on enabling, with their texts now set.
  bar.SetActive(false);
  coins->moneyText = bar.AddComponent<plat::Text>();
  stars->moneyText = Object("Stars").AddComponent<plat::Text>();
  // Written to the record without SetMoney, so only the redraw on enabling can show these values.
  shell_.record().money = 1234567;
  shell_.record().countStar = 42;
  bar.SetActive(true);
  EXPECT_EQ(coins->moneyText->text(), "1.234.567");
  EXPECT_EQ(stars->moneyText->text(), "42");

  Loftra::PlayerDataVariable::SetMoney(5);
  EXPECT_EQ(coins->moneyText->text(), "5");
  // A disabled counter misses the change: 5 stays in the text while the record holds 1000.
  // UpdateTrigger redraws on demand even though the bar is still off.
  bar.SetActive(false);
  Loftra::PlayerDataVariable::SetMoney(1000);
  EXPECT_EQ(coins->moneyText->text(), "5") << "not redrawn while disabled";
  coins->UpdateTrigger();
  EXPECT_EQ(coins->moneyText->text(), "1.000");
}

TEST_F(ShellWidgets, TheCameraKeepsItsHorizontalViewOnEveryScreenShape) {
  plat::GameObject& object = Object("HomeCamera");
  auto* camera = object.AddComponent<plat::Camera>();
  object.AddComponent<CameraSize>();
  struct Case {
    int width, height;
    float fieldOfView;
  };
  // The field of view grows with height over width: 2400 / 1920 is 1.25, and 11.2 times 1.25 is
  // 14.
  for (const Case& c : {Case{1080, 1920, 11.2f}, Case{1080, 2400, 14.0f}}) {
    plat::Screen::SetSize(c.width, c.height);
    shell_.world().Step();
    EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 1e-4f) << c.width << " x " << c.height;
  }
  // The screen size is static and outlives the fixture, so it is put back for the tests that
  // follow.
  plat::Screen::SetSize(plat::Screen::kHeadlessWidth, plat::Screen::kHeadlessHeight);
}

TEST_F(ShellWidgets, TheGridArrangerPlacesActiveChildrenInCompleteRows) {
  plat::GameObject& grid = Object("Grid");
  auto* layout = grid.AddComponent<GridLayout>();
  layout->col = 3;
  layout->row = 5;
  std::vector<plat::GameObject*> children;
  for (int i = 0; i < 8; ++i) children.push_back(shell_.world().CreateGameObject("Child", &grid.transform()));
  children[1]->SetActive(false);  // counted for the rows, not placed
  shell_.world().Step();
  // Eight children over three columns give two complete rows, centred on z = 0 at 0.5 and -0.5.
  // The seven active ones fill the cells in order, so the inactive child leaves no gap and the
  // last one starts a third row at -1.5.
  const std::vector<plat::Vec3> expected{{-1, 0, 0.5f}, {0, 0, 0.5f}, {1, 0, 0.5f}, {-1, 0, -0.5f},
                                         {0, 0, -0.5f}, {1, 0, -0.5f}, {-1, 0, -1.5f}};
  std::vector<plat::GameObject*> active;
  for (plat::GameObject* child : children)
    if (child->activeSelf()) active.push_back(child);
  ASSERT_EQ(active.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(active[i]->transform().localPosition(), expected[i]) << i;

  // A new child lays the grid out again.
  shell_.world().CreateGameObject("Late", &grid.transform());
  // The ninth child completes a third row, so the rows now start at z = 1 to stay centred. No
  // frame is run in between: adding the child is enough.
  EXPECT_EQ(active[0]->transform().localPosition(), (plat::Vec3{-1, 0, 1})) << "three complete rows now";
}

TEST_F(ShellWidgets, TheTutorialHandGrowsThenPulses) {
  plat::GameObject& hand = Object("TutorialHand");
  hand.AddComponent<TutorialHand>();
  shell_.world().Step();
  EXPECT_LT(hand.transform().localScale().x, 0.1f);
  // Thirty frames are half a second: the hand is full size by about 0.5 s, down to 0.8 at 1 s and
  // back to 1 at 1.5 s.
  shell_.world().RunFrames(30);
  EXPECT_FLOAT_EQ(hand.transform().localScale().x, 1.0f);
  shell_.world().RunFrames(30);
  EXPECT_NEAR(hand.transform().localScale().x, 0.8f, 1e-3f);
  shell_.world().RunFrames(30);
  EXPECT_NEAR(hand.transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(ShellWidgets, TheDecorTutorialShowsOnceFromLevelFour) {
  plat::GameObject& overlay = Object("TutorialDecor");
  // Inactive before the component is added, so its event can be wired up before it is first
  // enabled.
  overlay.SetActive(false);
  auto* decor = overlay.AddComponent<Loftra::TutorialDecor>();
  auto backPanel = std::make_shared<plat::BoolGameEvent>();
  decor->showBackPanel = backPanel;
  std::vector<bool> heard;
  auto listening = backPanel->AddListener([&](const bool& shown) { heard.push_back(shown); });
  int events = 0;
  auto counting = decor->tutorialEvent.AddListener([&] { ++events; });
  plat::GameObject& blocker = *shell_.canvas().blockTouch.Get();

  // Below level 4 enabling shows nothing, and it does not use up the one showing: the same overlay
  // still opens at level 4.
  shell_.manager().currentLevel->SetValue(3);
  overlay.SetActive(true);
  EXPECT_FALSE(decor->isShow);
  EXPECT_EQ(overlay.GetComponent<plat::Canvas>(), nullptr);
  overlay.SetActive(false);

  shell_.manager().currentLevel->SetValue(4);
  overlay.SetActive(true);
  EXPECT_TRUE(decor->isShow);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(blocker.activeSelf());
  ASSERT_NE(overlay.GetComponent<plat::Canvas>(), nullptr);
  EXPECT_EQ(overlay.GetComponent<plat::Canvas>()->EffectiveSortingOrder(), 100);
  // Stored as soon as the overlay opens, so it counts as shown even before it is closed.
  EXPECT_EQ(plat::Preferences::GetInt(Loftra::kTutorialDecorPreference), 1);

  decor->CloseTutorial();
  EXPECT_FALSE(decor->isShow);
  EXPECT_FALSE(blocker.activeSelf());
  EXPECT_EQ(overlay.GetComponent<plat::Canvas>(), nullptr);
  EXPECT_EQ(overlay.GetComponent<plat::GraphicRaycaster>(), nullptr);
  // The whole history since the start: one true on opening, one false on closing, and nothing from
  // the level 3 attempt.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  overlay.SetActive(false);
  overlay.SetActive(true);
  EXPECT_FALSE(decor->isShow) << "a step-0 overlay shows once";
  // The stored mark is still set here, so it is the step that lets the overlay open again.
  decor->step = 1;
  overlay.SetActive(false);
  overlay.SetActive(true);
  EXPECT_TRUE(decor->isShow) << "a step-1 overlay shows every time";
}

}  // namespace
}  // namespace Qorv::Tazzle
