// The home screen: visits counted under "Session", the decor button by the
// level, the level label written when the screen is shown.
#include "meta/shell/home_scene.h"

#include <gtest/gtest.h>

#include "board/level_scene/mugvale_scene.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/transition_loading.h"
#include "meta/support/launch_world.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using testing::LaunchWorld;

// Moves a launched world between the home screen and the level, then reads back the session count,
// the label, the buttons and the box. SwitchTo() asks TransitionLoading for a scene and settles
// the world, so its callers see the finished switch. Tests that begin with the launch loader
// settle once before anything else, because a request made while it runs is ignored. The daily
// reward test starts directly instead, loads the home scene itself and steps a few frames by hand.
void SwitchTo(LaunchWorld& launch, const char* scene) {
  TransitionLoading::LoadScene(scene);
  launch.Settle();
}

TEST(HomeScene, SessionCountsTheLaunchAndEveryReturn) {
  LaunchWorld launch;
  launch.Settle();
  // The launch ends on the level, yet it has already counted one visit, since the home screen is
  // enabled once on the way there.
  EXPECT_EQ(plat::Preferences::GetInt(kSessionPreference), 1);
  SwitchTo(launch, "Home");
  EXPECT_EQ(plat::Preferences::GetInt(kSessionPreference), 2);
  SwitchTo(launch, "Mugvale");
  EXPECT_EQ(plat::Preferences::GetInt(kSessionPreference), 2) << "a level does not count";
  SwitchTo(launch, "Home");
  EXPECT_EQ(plat::Preferences::GetInt(kSessionPreference), 3);
}

TEST(HomeScene, TheDecorButtonOpensAboveLevelThreeAndTheLabelWaitsForTheNextVisit) {
  LaunchWorld launch;
  launch.Settle();
  SwitchTo(launch, "Home");
  // The reference stays good through the switches below: going to the level hides the home screen
  // but does not unload it.
  HomeScene& home = *HomeScene::InstanceRaw();
  EXPECT_EQ(home.textLevel->text(), "Level 1");
  auto level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  // 3 and 4 are the two sides of the limit. The button follows the variable at once, without a new
  // visit, while the label does not.
  level->SetValue(3);
  EXPECT_FALSE(home.btnDecor->interactable());
  level->SetValue(4);
  EXPECT_TRUE(home.btnDecor->interactable());
  EXPECT_EQ(home.textLevel->text(), "Level 1") << "written only when the screen is shown";
  EXPECT_EQ(HomeScene::Report()["levelText"], "Level 1");
  EXPECT_EQ(HomeScene::Report()["decorInteractable"], true);
  // Leaving and returning shows the screen again, which is when the label catches up with level 4.
  SwitchTo(launch, "Mugvale");
  SwitchTo(launch, "Home");
  EXPECT_EQ(home.textLevel->text(), "Level 4");
}

TEST(HomeScene, TheShopButtonReportsAndAsksTheGlobalCanvas) {
  LaunchWorld launch;
  launch.Settle();
  SwitchTo(launch, "Home");
  int shown = 0;
  // A second listener beside the canvas, so the number of events is checked apart from what the
  // canvas does with them.
  struct Counter : plat::IBusListener<ShowShopEvent> {
    int* count;
    explicit Counter(int* c) : count(c) {}
    void OnBusEvent(const ShowShopEvent&) override { ++*count; }
  } counter(&shown);
  // Declared after the counter and therefore destroyed before it, so the listener outlives its
  // subscription.
  plat::Subscription listening = plat::EventBus::Listen<ShowShopEvent>(counter);
  HomeScene::InstanceRaw()->OpenShop("Home");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(GlobalCanvas::Instance()->shopPanel->IsActive());
}

TEST(HomeScene, NextStateRunsTheQueueInOrder) {
  LaunchWorld launch;
  launch.Settle();
  HomeScene& home = *HomeScene::InstanceRaw();
  home.NextState();  // empty: nothing
  std::string order;
  home.queueUIState.push([&] { order += "a"; });
  home.queueUIState.push([&] { order += "b"; });
  home.NextState();
  home.NextState();
  // The third call finds the queue empty again. The order stays "ab" because each action leaves
  // the queue when it runs.
  home.NextState();
  EXPECT_EQ(order, "ab");
}

TEST(HomeScene, TheDailyButtonOpensTheBoxAndTheAutomaticCheckLeavesItClosedInPlay) {
  LaunchWorld launch(ShellStart::kDirect);
  // Additive keeps the bootstrap objects loaded beside the home scene.
  launch.world().scenes().LoadScene("Home", plat::LoadSceneMode::Additive);
  launch.Frames(2);
  BoxDailyReward* box = BoxDailyReward::Find();
  ASSERT_NE(box, nullptr);
  HomeScene::InstanceRaw()->CheckShowDailyReward();
  // Checked before the click, as the button is what opens the box below.
  EXPECT_FALSE(box->container->IsActive());
  plat::GameObject* button = launch.world().Find("ButtonDailyReward");
  ASSERT_NE(button, nullptr);
  button->GetComponent<plat::Button>()->Click();
  EXPECT_TRUE(box->container->IsActive());
  EXPECT_EQ(box->ClaimableDay(), 1);
}

}  // namespace
}  // namespace Qorv::Tazzle
