// The global canvas: the debug panel's actions and toggles, the rating box,
// and the shop opened from the bus only while the canvas is enabled.
#include "meta/shell/global_canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "board/level_data/level_container.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/player_record_store.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "meta/support/shell_launch.h"

namespace Qorv::Tazzle {
namespace {

// Works the global canvas of a launched shell the way its own buttons, toggles and the event bus
// would. SetUp() launches the shell before each test, so a test starts with a live canvas, record
// and game manager, all reached through shell_. Results are read back from the record in memory,
// from the saved copy in SaveStore or from Preferences, and the tests depend on keeping these
// apart. A test may launch again midway to see what a newly created canvas picks up.
class GlobalCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { shell_.Launch(); }
  // Asks shell_ on every call instead of keeping a reference, so after a second Launch() the tests
  // see whatever canvas shell_ then holds.
  GlobalCanvas& canvas() { return shell_.canvas(); }
  testing::ShellLaunch shell_;
};

TEST_F(GlobalCanvasTest, CoinButtonsEditTheRecordWithoutSaving) {
  shell_.record().money = 30;
  // From 30 a single removal ends at 0, not below it. The two additions then bring 100 each,
  // giving 200.
  canvas().RemoveMoney();
  EXPECT_EQ(shell_.record().money, 0);
  canvas().AddMoney();
  canvas().AddMoney();
  EXPECT_EQ(shell_.record().money, 200);
  EXPECT_FALSE(plat::SaveStore::KeyExists(kPlayerRecordKey)) << "saved with the record's next change";
  // Stands for any later change of the record: raising the variable is what writes it out, and the
  // 200 coins go along.
  shell_.manager().playerData->Raise();
  EXPECT_EQ(plat::SaveStore::Load(kPlayerRecordKey, Loftra::PlayerData{}).money, 200);
}

TEST_F(GlobalCanvasTest, TheLevelFieldTakesOnlyALevelOfTheTable) {
  const auto count = static_cast<int32_t>(LevelContainer::Instance()->levels.size());
  // The first case needs level 7 to exist in the table.
  ASSERT_GE(count, 7);
  struct Case {
    std::string text;
    int32_t level;  // the current level afterwards
  };
  // The cases share one canvas and run in order, so each starts from the level the last one left.
  // Blanks around " 7 " are accepted, while "12a" is refused whole instead of being read as 12. 0
  // and count + 1 lie just outside the range 1 to count. The empty text comes last and must leave
  // the level at count.
  for (const Case& c : {Case{" 7 ", 7}, Case{"12a", 7}, Case{"0", 7}, Case{std::to_string(count + 1), 7},
                        Case{std::to_string(count), count}, Case{"", count}}) {
    SCOPED_TRACE("\"" + c.text + "\"");
    // A new capture for each case, so the counts below belong to this text alone.
    plat::LogCapture log;
    canvas().ChangeLevel(c.text);
    EXPECT_EQ(shell_.manager().currentLevel->Value(), c.level);
    EXPECT_EQ(plat::SaveStore::Load(kPlayerRecordKey, Loftra::PlayerData{}).currentLevel, c.level);
    const bool refused = log.Contains("level unchanged");
    // Exactly one of the two must happen: a refusal without a save, or a save without a refusal.
    EXPECT_EQ(refused, log.Count("SaveData") == 0);
  }
}

TEST_F(GlobalCanvasTest, TogglesWriteTheirPreferencesAndReadThemBackAtCreationWithoutFiring) {
  EXPECT_FALSE(canvas().attributionSandbox->isOn()) << "absent preferences read as off";
  canvas().attributionSandbox->SetIsOn(true);
  canvas().automation->SetIsOn(true);
  // On and then off, so the 0 read below was written by the handler. The fallback of -1 would show
  // a preference that was never written.
  canvas().automation->SetIsOn(false);
  EXPECT_EQ(plat::Preferences::GetInt(kAttributionSandboxPreference, -1), 1);
  EXPECT_EQ(plat::Preferences::GetInt(kAutomationPreference, -1), 0);
  canvas().automation->SetIsOn(true);
  EXPECT_EQ(plat::Preferences::GetInt(kAutomationPreference, -1), 1);

  // Changed behind the toggle's back: it was left on with 1 stored, so only a canvas that reads
  // the preference at creation comes up with it off.
  plat::Preferences::SetInt(kAttributionSandboxPreference, 0);
  shell_.Launch();
  EXPECT_FALSE(canvas().attributionSandbox->isOn());
  EXPECT_TRUE(canvas().automation->isOn());
  EXPECT_EQ(plat::Preferences::GetInt(kAttributionSandboxPreference, -1), 0) << "reading them fired no handler";
}

TEST_F(GlobalCanvasTest, ShowRateShowsTheBoxOnlyToPlayersWhoHaveNotRated) {
  // The refusal is tried first, while the box is still closed. Once ShowRate() has opened it, an
  // active box would prove nothing.
  plat::Preferences::SetInt("Rate", 1);
  GlobalCanvas::ShowRate();
  EXPECT_FALSE(canvas().boxRate->IsActive());
  plat::Preferences::SetInt("Rate", 0);
  GlobalCanvas::ShowRate();
  EXPECT_TRUE(canvas().boxRate->IsActive());
  EXPECT_TRUE(canvas().boxRate->gameObject().activeInHierarchy());
}

TEST_F(GlobalCanvasTest, ShowShopEventOpensTheShopOnlyWhileTheCanvasIsEnabled) {
  canvas().SetEnabled(false);
  plat::EventBus::Raise(ShowShopEvent{});
  EXPECT_FALSE(canvas().shopPanel->IsActive());
  canvas().SetEnabled(true);
  plat::EventBus::Raise(ShowShopEvent{});
  EXPECT_TRUE(canvas().shopPanel->IsActive());
}

TEST_F(GlobalCanvasTest, TheRewardPanelShowsOneRowPerReward) {
  // The first field is null in both rewards, so the rows are told apart by their quantity text
  // alone.
  const RewardInfo rewards[] = {{nullptr, "x2"}, {nullptr, "x50"}};
  canvas().panelReward->ShowRewards(rewards);
  ASSERT_EQ(canvas().panelReward->rows().size(), 2u);
  EXPECT_EQ(canvas().panelReward->rows()[1]->textQuantity->text(), "x50");
  // Stacked and centred on the content, a row height apart.
  EXPECT_EQ(canvas().panelReward->rows()[0]->transform().localPosition().y, PanelReward::kRowHeight / 2);
  EXPECT_EQ(canvas().panelReward->rows()[1]->transform().localPosition().y, -PanelReward::kRowHeight / 2);
  // Fewer rewards than before: rows() must shrink to the shown row, while the box keeps both items
  // for reuse.
  canvas().panelReward->ShowRewards(std::span(rewards, 1));
  EXPECT_EQ(canvas().panelReward->rows().size(), 1u);
  EXPECT_EQ(canvas().panelReward->rows()[0]->textQuantity->text(), "x2");
  EXPECT_EQ(canvas().panelReward->box()->Items().size(), 2u);  // the second row waits hidden in the pool
  EXPECT_TRUE(canvas().panelReward->IsActive());
  EXPECT_FALSE(canvas().blockTouch->activeSelf());
  EXPECT_FALSE(canvas().dailyreward->activeSelf());
}

}  // namespace
}  // namespace Qorv::Tazzle
