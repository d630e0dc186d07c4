// The level's booster buttons: the lock, the arrow, the stock and buy looks
// and their interactability, the charge at the board's use, exclusive
// arming, and the bar's buttons arming each booster on the board.
#include "sibling_game/ui/booster_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_drag_driver.h"
#include "sibling_game/support/tray_scene_run.h"
#include "sibling_game/ui/booster_bar_layout.h"

namespace Qorv::Loftra {
namespace {

using testing::TraySceneRun;

// Every row unlocks at `unlock` and costs 50.
TraySceneRun::Options Level(int32_t level, int32_t unlock) {
  TraySceneRun::Options options;
  options.level = level;
  // AnalyticsCount fails on a run built without this, and the charge test below counts currency
  // events.
  options.readyAnalytics = true;
  options.edit = [unlock](TrayDataSet& data) {
    // Every row gets the same values, so the tests do not depend on the unlock levels and prices
    // in the shipped data.
    for (BoosterConfig& row : data.gameConfig->boosterConfig) {
      row.levelUnlock = unlock;
      row.prrice = 50;
    }
  };
  return options;
}

BoosterButton& Button(BoosterItem type) {
  for (BoosterButton* button : plat::World::Current().FindObjectsOfType<BoosterButton>())
    if (button->boosterType == type) return *button;
  // The function must return a reference, so after recording the failure it hands back some other
  // button. The test continues but is already failed.
  ADD_FAILURE() << "no button for " << BoosterItemName(type);
  return *plat::World::Current().FindObjectOfType<BoosterButton>();
}

void SetStock(TraySceneRun& run, BoosterItem type, int32_t count, int32_t money) {
  run.record().MutableValue().FindBooster(static_cast<int32_t>(type))->count = count;
  run.record().MutableValue().money = money;
  // Raised once, after both writes, so listeners see the new stock and the new money together.
  run.record().Raise();
}

// Each case builds a fresh run and checks the lock, the stock or buy look, and whether the button
// can be pressed.
TEST(TrayBoosterButtonTest, LooksAndInteractabilityByLevelStockAndCoins) {
  struct Case {
    const char* name;
    int32_t level, unlock, stock, money;
    bool locked, stockLook, interactable;
  };
  // The price is 50 throughout. Below the unlock level neither the stock of 1 nor the 500 coins
  // helps; at exactly that level the button opens, and stock is enough without coins. With no
  // stock, 30 coins are too few and exactly 50 are enough.
  for (const Case& c : {Case{"below the unlock level", 4, 5, 1, 500, true, true, false},
                        Case{"at the unlock level", 5, 5, 1, 0, false, true, true},
                        Case{"no stock, 30 coins for 50", 5, 5, 0, 30, false, false, false},
                        Case{"no stock, 50 coins for 50", 5, 5, 0, 50, false, false, true}}) {
    SCOPED_TRACE(c.name);
    TraySceneRun run(Level(c.level, c.unlock));
    run.Frames(1);
    SetStock(run, BoosterItem::HAMER, c.stock, c.money);
    // Read without running another frame, so the button has to redraw as part of the raise in
    // SetStock.
    const plat::Json r = Button(BoosterItem::HAMER).Report();
    EXPECT_EQ(r["layers"]["lock"], c.locked);
    EXPECT_EQ(r["layers"]["base"], !c.locked);
    EXPECT_EQ(r["layers"]["stock"], c.stockLook);
    EXPECT_EQ(r["layers"]["buy"], !c.stockLook);
    EXPECT_EQ(r["interactable"], c.interactable);
    // Checks the real button as well, since the report could say one thing and the control do
    // another.
    EXPECT_EQ(Button(BoosterItem::HAMER).btnBuy->interactable(), c.interactable);
    EXPECT_EQ(r["unlockText"], "LEVEL " + std::to_string(c.unlock));
    EXPECT_EQ(r["price"], "50");
    EXPECT_EQ(r["stock"], std::to_string(c.stock));
  }
}

TEST(TrayBoosterButtonTest, TheArrowShowsOnceAtTheUnlockLevel) {
  // Declared outside both runs and kept by ownDataFolder = false, so the second run reads the
  // preferences the first one wrote.
  plat::TemporaryDataFolder folder;
  TraySceneRun::Options options = Level(5, 5);
  options.ownDataFolder = false;
  {
    TraySceneRun run(options);
    run.Frames(1);
    BoosterButton& hammer = Button(BoosterItem::HAMER);
    EXPECT_TRUE(hammer.Report()["arrow"]);
    // Pressing the button hides its arrow and stores 1 under the booster's name, which marks the
    // arrow as seen.
    hammer.Execute();
    EXPECT_FALSE(hammer.Report()["arrow"]);
    EXPECT_EQ(plat::Preferences::GetInt("HAMER", 0), 1);
    EXPECT_TRUE(Button(BoosterItem::ROCKET).Report()["arrow"]) << "each booster has its own arrow";
  }
  // The scene is gone: every button was destroyed, and with it the arrows for good.
  EXPECT_EQ(plat::Preferences::GetInt("ROCKET", 0), 1);
  // The rocket was not pressed in the first run. Its mark was stored when that scene was
  // destroyed, so the arrow must stay hidden here even at the unlock level.
  TraySceneRun again(options);
  again.Frames(1);
  EXPECT_FALSE(Button(BoosterItem::ROCKET).Report()["arrow"]);
}

// Raises the use event directly in place of a real use on the board, so only the charge is under
// test: stock first, then coins, never below 0.
TEST(TrayBoosterButtonTest, TheBoardsUseSpendsTheStockOrPaysThePrice) {
  TraySceneRun run(Level(5, 5));
  run.Frames(1);
  SetStock(run, BoosterItem::HAMER, 2, 100);
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::ROCKET});
  EXPECT_EQ(run.record().Value().FindBooster(static_cast<int32_t>(BoosterItem::HAMER))->count, 2)
      << "another booster's use changes nothing here";
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::HAMER});
  EXPECT_EQ(run.record().Value().FindBooster(static_cast<int32_t>(BoosterItem::HAMER))->count, 1);
  EXPECT_EQ(Button(BoosterItem::HAMER).Report()["stock"], "1") << "redrawn at once";
  // While stock remains the coins are left alone: the use took the stock from 2 to 1 and the money
  // stays 100.
  EXPECT_EQ(run.record().Value().money, 100);

  // With no stock and exactly the price in hand, the use costs 50 and leaves 0.
  SetStock(run, BoosterItem::HAMER, 0, 50);
  // Taken just before the use, so currency events sent earlier in the run do not matter; only the
  // difference of one is checked.
  const int64_t currencyBefore = run.AnalyticsCount("soft_currency");
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::HAMER});
  EXPECT_EQ(run.record().Value().money, 0);
  EXPECT_EQ(run.AnalyticsCount("soft_currency"), currencyBefore + 1);
  // Now there is neither stock nor money, so the button must have switched itself off.
  EXPECT_FALSE(Button(BoosterItem::HAMER).Report()["interactable"]);

  // Created before the use so that it catches the message. 20 coins less 50 would be -30; the
  // money must read 0, with one log entry.
  plat::LogCapture log;
  SetStock(run, BoosterItem::HAMER, 0, 20);
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::HAMER});
  EXPECT_EQ(run.record().Value().money, 0) << "a use the coins no longer cover stops at 0";
  EXPECT_EQ(log.Count("the charge stops at 0"), 1u);
}

// Arms the boosters in turn and checks after each step that the one armed before is off again.
TEST(TrayBoosterButtonTest, ArmingOneBoosterDisarmsTheOthers) {
  TraySceneRun run(Level(1, 1));
  testing::Seconds(run, 1);
  // The dump shows the hammer; the swap state is read from the variable stored under this asset
  // name.
  const auto swap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  Button(BoosterItem::HAMER).Execute();
  EXPECT_TRUE(run.Dump()["boosters"]["hammerArmed"]);
  Button(BoosterItem::SWAP_TRAY).Execute();
  EXPECT_FALSE(run.Dump()["boosters"]["hammerArmed"]);
  EXPECT_TRUE(swap->Value());
  Button(BoosterItem::ROCKET).Execute();
  EXPECT_FALSE(swap->Value());
  // The pointer is kept because the same object is checked again below: arming the hammer must
  // switch the launcher off.
  const plat::GameObject* launcher = run.world().Find("Rocket_0");
  ASSERT_TRUE(launcher);
  EXPECT_TRUE(launcher->activeSelf());
  Button(BoosterItem::HAMER).Execute();
  EXPECT_FALSE(launcher->activeSelf());
  EXPECT_TRUE(run.Dump()["boosters"]["hammerArmed"]);

  SCOPED_TRACE("a booster that cannot be had arms nothing");
  // Arms the swap first so that the hammer, still armed from the step above, is off. Otherwise the
  // last check could not tell a refused press from an old state.
  ArmBooster(BoosterItem::SWAP_TRAY);
  // No stock and 10 coins against a price of 50, so the press below must be refused.
  SetStock(run, BoosterItem::HAMER, 0, 10);
  Button(BoosterItem::HAMER).Execute();
  EXPECT_FALSE(run.Dump()["boosters"]["hammerArmed"]);
}

// Goes through real taps on the bar, unlike the tests above that call Execute, so it also covers
// the names and places of the buttons.
TEST(TrayBoosterButtonTest, TheBarsButtonsArmEachBoosterOnTheBoard) {
  TraySceneRun run(Level(1, 1));
  testing::Seconds(run, 1);
  std::vector<BoosterItem> used;
  // Held in a local for the whole test, so that uses are recorded from before the first tap to the
  // final check.
  const plat::Subscription uses =
      plat::EventBus::Listen<UseBoosterEvent>([&used](const UseBoosterEvent& e) { used.push_back(e.boosterType); });
  // Taps come 0.2 seconds apart and the checks at 0.1, 0.3, 0.5 and 0.7, so each one falls halfway
  // between two taps and sees only the booster tapped last.
  testing::PlayScript("0.0 tap Booster_HAMER\n0.2 tap Booster_SWAP_TRAY\n0.4 tap Booster_ROCKET\n0.6 tap Booster_NEW_TRAYS\n");
  testing::Seconds(run, 0.1f);
  EXPECT_TRUE(run.Dump()["boosters"]["hammerArmed"]);
  testing::Seconds(run, 0.2f);
  EXPECT_TRUE(run.Dump()["boosters"]["allowSwap"]);
  testing::Seconds(run, 0.2f);
  EXPECT_TRUE(run.world().Find("Rocket_3"));
  testing::Seconds(run, 0.2f);
  // Arming is not using: the first three taps raise no use event, while the new trays need no
  // target and are used at the tap itself.
  EXPECT_EQ(used, std::vector<BoosterItem>{BoosterItem::NEW_TRAYS});
  EXPECT_EQ(run.record().Value().FindBooster(static_cast<int32_t>(BoosterItem::NEW_TRAYS))->count, 0)
      << "the new trays took the one a new player starts with";
}

}  // namespace
}  // namespace Qorv::Loftra
