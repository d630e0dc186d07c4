// The level HUD's top bar: the gear opens the level settings panel, whose
// retry and home are the HUD's own; the win panel's coins and star fly to
// the bar's counters, which show the old values until each reward lands.
#include <gtest/gtest.h>

#include <string>

#include "board/level_manager.h"
#include "meta/end_panels/reward_flight.h"
#include "meta/end_panels/win_panel.h"
#include "meta/hud/hud_settings.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/settings/panel_setting.h"
#include "meta/settings/shell_ports.h"
#include "meta/support/hud_on_board.h"
#include "meta/widgets/record_counters.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle::testing {
namespace {

using VeltoEngine::UI::UIElement;

bool Open(const UIElement& panel) { return panel.IsActive() && panel.gameObject().activeInHierarchy(); }

Loftra::PlayerData& Record() {
  return plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset)->MutableValue();
}

TEST(HudSettings, TheGearOpensTheLevelPanelWhoseRetryAndHomeAreTheHudsOwn) {
  HudOnBoard h;
  UIElement& panel = h.Panel("Content/PanelSettingLevel");
  EXPECT_FALSE(Open(panel));
  h.b().Release();  // the level runs: the gear shows
  h.b().Frame();
  h.Click("Content/TopLayer/HudSettings");
  h.b().Frame();
  ASSERT_TRUE(Open(panel));
  auto& settings = *panel.gameObject().GetComponent<PanelSetting>();
  EXPECT_EQ(FindPort<ILevelHudActions>(), static_cast<ILevelHudActions*>(&h.hud()));

  // No transition is loaded here: each way out shows as the scene it asks for.
  struct Case {
    void (PanelSetting::*action)();
    const char* scene;
  };
  for (const Case& c : {Case{&PanelSetting::Retry, "Mugvale"}, Case{&PanelSetting::ExitGame, "Home"}}) {
    LevelManager::SetIsEndGame(true);
    plat::LogCapture log;
    (settings.*c.action)();
    EXPECT_FALSE(LevelManager::IsEndGame()) << c.scene << ": the HUD's step clears the end-of-level flag";
    EXPECT_TRUE(log.Contains(std::string("to load ") + c.scene)) << c.scene;
  }
}

TEST(HudCounters, TheWinRewardsLandInTheTopBarsCountersWhichKeepTheOldValuesUntilThen) {
  HudOnBoard h;
  Record().money = 1234;
  Record().countStar = 7;
  plat::AssetDatabase::GetOrCreate<Loftra::PlayerDataVariable>(Loftra::kPlayerDataAsset)->Raise();
  plat::GameObject& bar = h.Object("Content/TopBar");
  plat::Text& money = *h.Object("Content/TopBar/TextMoney").GetComponent<plat::Text>();
  plat::Text& stars = *h.Object("Content/TopBar/TextStar").GetComponent<plat::Text>();
  h.b().Frame();
  EXPECT_EQ(money.text(), "1.234");
  EXPECT_EQ(stars.text(), "7");

  h.hud().winPanel->Show();
  h.b().Frame();
  WinPanel& win = *h.Object("Content/WinPanel").GetComponent<WinPanel>();
  EXPECT_EQ(win.fxCoin->target.Get(), &h.Object("Content/TopBar/TextMoneyIcon"));
  EXPECT_EQ(win.fxStar->target.Get(), &h.Object("Content/TopBar/TextStarIcon"));
  EXPECT_GT(bar.transform().GetSiblingIndex(), h.Object("Content/WinPanel").transform().GetSiblingIndex())
      << "the counters lie over the panel's backdrop";

  win.NextGame();
  h.b().Run(0.5f);
  EXPECT_GT(win.fxCoin->InFlight(), 0);
  EXPECT_EQ(money.text(), "1.234") << "no coin has landed yet";
  EXPECT_EQ(stars.text(), "7");
  h.b().Run(1.5f);
  EXPECT_EQ(win.fxCoin->InFlight(), 0);
  EXPECT_EQ(money.text(), "1.239") << "five coins landed";
  EXPECT_EQ(stars.text(), "8");
  EXPECT_EQ(Record().money, 1239);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
