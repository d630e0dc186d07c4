// The home screen's widgets as the home scene holds them: the counters
// follow the record, the gear opens the settings panel, and from level 4
// the decor hint shows once over everything and closes with a tap.
#include <gtest/gtest.h>

#include "meta/player_record/player_data_variable.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/shell/home_scene_layout.h"
#include "meta/support/shell_launch.h"
#include "meta/tutorial/tutorial_decor.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

class HomeWidgets : public ::testing::Test {
 protected:
  void OpenHome(int level) {
    shell_.Launch();
    shell_.manager().currentLevel->SetValue(level);
    Build();
  }
  // As a scene load builds it: nothing wakes before the whole screen exists.
  void Build() {
    {
      plat::World::ConstructionScope scope(shell_.world());
      BuildHomeScene(shell_.world());
    }
    shell_.world().Step();
  }
  plat::GameObject* Find(const char* name) { return shell_.world().Find(name); }
  void Click(const char* name) { Find(name)->GetComponent<plat::Button>()->Click(); }

  testing::ShellLaunch shell_;
};

TEST_F(HomeWidgets, CountersFollowTheRecordAndTheGearOpensTheSettings) {
  OpenHome(1);
  Loftra::PlayerDataVariable::SetMoney(1234);
  EXPECT_EQ(Find("TextMoney")->GetComponent<plat::Text>()->text(), "1.234");
  EXPECT_EQ(Find("TextStar")->GetComponent<plat::Text>()->text(), "0");
  EXPECT_EQ(Find("DecorHint"), nullptr) << "no decor tutorial before level 4";
  Click("ButtonSettings");
  auto* panel = shell_.world().FindObjectOfType<Loftra::PanelSetting>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->btnHome) << "the home screen's panel has no home button";
}

TEST_F(HomeWidgets, TheDecorHintShowsOnceFromLevelFourAndClosesWithATap) {
  OpenHome(4);
  ASSERT_NE(Find("DecorHint"), nullptr);
  EXPECT_TRUE(shell_.canvas().blockTouch->activeSelf());
  Click("CloseTutorial");
  EXPECT_EQ(Find("DecorHint"), nullptr);
  EXPECT_FALSE(shell_.canvas().blockTouch->activeSelf());

  shell_.world().Destroy(shell_.world().FindWithTag("Home"));
  shell_.world().Step();
  Build();
  EXPECT_EQ(Find("DecorHint"), nullptr) << "shown once";
}

}  // namespace
}  // namespace Qorv::Tazzle
