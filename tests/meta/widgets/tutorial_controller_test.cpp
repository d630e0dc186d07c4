// The feature-unlock animation: 3 s, then the container closes and a copy
// of the icon flies to the target, which switches its toggle on; with
// `dailyReward` the home screen's daily check runs 1 s after the arrival.
#include "meta/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include "framework/ui/ui_element.h"
#include "meta/support/shell_launch.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

TEST(TutorialControllerTest, TheIconFliesToItsTargetAndSwitchesItOn) {
  testing::ShellLaunch shell;
  shell.Launch();
  plat::World& world = shell.world();
  plat::GameObject& containerObject = *world.CreateGameObject("Container");
  auto* container = containerObject.AddComponent<VeltoEngine::UI::UIElement>();
  container->Show(true);
  plat::GameObject& target = *world.CreateGameObject("Target");
  target.transform().SetPosition({100, 200, 0});
  plat::GameObject& mark = *world.CreateGameObject("Mark", &target.transform());
  auto* toggle = mark.AddComponent<plat::Toggle>();
  toggle->SetIsOnWithoutNotify(false);

  auto* controller = world.CreateGameObject("Tutorial")->AddComponent<TutorialController>();
  controller->container = container;
  controller->icon = std::make_shared<plat::Template>("UnlockIcon", [](plat::GameObject&) {});
  controller->StartRoutine(controller->DelayAnimation(&target));

  world.RunFrames(170);
  EXPECT_TRUE(container->IsActive()) << "not before 3 s";
  EXPECT_EQ(world.Find("UnlockIcon"), nullptr);
  world.RunFrames(20);
  EXPECT_FALSE(container->IsActive());
  plat::GameObject* copy = world.Find("UnlockIcon");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &shell.canvas().transform());
  world.RunFrames(60);
  EXPECT_EQ(world.Find("UnlockIcon"), nullptr) << "gone on arrival";
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(controller->CheckTutorial());
}

}  // namespace
}  // namespace Qorv::Tazzle
