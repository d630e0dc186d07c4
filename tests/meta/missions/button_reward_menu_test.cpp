// The home screen's reward-menu button: usable above level 2; it opens the
// mission board.
#include "meta/missions/button_reward_menu.h"

#include <gtest/gtest.h>

#include "board/level_scene/mugvale_scene.h"
#include "meta/missions/mission_controller.h"
#include "meta/shell/transition_loading.h"
#include "meta/support/launch_world.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

TEST(ButtonRewardMenu, OpensTheMissionBoardFromLevelThree) {
  // The two levels sit on either side of the limit: 2 > 2 is false, 3 > 2 is true. Each gets a
  // launch of its own.
  for (const int32_t level : {2, 3}) {
    SCOPED_TRACE(level);
    testing::LaunchWorld launch(ShellStart::kDirect);
    // The level is stored before the home scene loads, so the button finds it there whenever it
    // first reads it.
    plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->SetValue(level);
    launch.world().scenes().LoadScene("Home", plat::LoadSceneMode::Additive);
    launch.Frames(2);
    auto* menu = launch.world().FindObjectOfType<ButtonRewardMenu>();
    ASSERT_TRUE(menu);
    plat::Button& button = *menu->rwBtn.Get();
    EXPECT_EQ(button.interactable(), level > 2);
    // Level 2 ends here; only the enabled button is clicked.
    if (!button.interactable()) continue;
    button.Click();
    launch.Frames(1);
    const auto* board = launch.world().FindObjectOfType<MissionController>()->board.Get();
    // The panel must be active itself and have no inactive parent, or it would not be on screen.
    EXPECT_TRUE(board->IsActive() && board->gameObject().activeInHierarchy());
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
