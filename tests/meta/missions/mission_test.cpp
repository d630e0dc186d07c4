// The weekly missions: which event each kind counts, the count rebuilt from
// the stored ratio, the week's start and renewal, the two gifts, the board's
// texts, and counts that reach the disk without the board being opened.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "board/board_events.h"
#include "board/ports/level_revive.h"
#include "meta/missions/mission_controller.h"
#include "meta/missions/mission_kinds.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell_data/shell_data.h"
#include "meta/support/shell_launch.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "platform/time/device_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

using std::chrono::seconds;
// In seconds, so it adds up directly with the 3600 and 60 used for hours and minutes below.
constexpr int64_t kDay = 86400;

struct MissionSpec {
  std::string id;
  MissionKind kind;
  int32_t require;
  // Handed to MakeMission for every kind, but set explicitly only for UseBooster missions; the
  // others leave the default.
  BoosterType booster = BoosterType::SORT_LINE;
};

// A shell launch on a manual clock (2027-03-01 09:00) with missions of the test's own.
class Missions : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<plat::ManualDeviceClock>(std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} +
                                                       std::chrono::hours{9});
    previous_ = plat::DeviceClock::Set(clock_);
    shell_.KeepShellData();
  }
  // The shell quits first, while its assets and the manual clock are still in place. Clearing the
  // assets then keeps one test's mission config from reaching the next, and the earlier clock goes
  // back last.
  void TearDown() override {
    shell_.Quit();
    plat::AssetDatabase::Clear();
    plat::DeviceClock::Set(previous_);
  }

  // Registers a mission config under the asset key the game reads, so it has to run before Launch.
  // Tests that loop call it again for each case to put a new config in place. The default gifts
  // pay 100 and 300 coins.
  void Use(const std::vector<MissionSpec>& specs, std::vector<ItemWithQuantity> reward1 = {{.quantity = 100}},
           std::vector<ItemWithQuantity> reward2 = {{.quantity = 300}}) {
    auto config = std::make_shared<MissionConfig>();
    for (const MissionSpec& spec : specs) {
      auto item = std::make_shared<MissionItem>();
      item->id = spec.id;
      // The placeholder takes the mission's target: with a target of 100 the row reads "Do it 100
      // times".
      item->description.text = "Do it {0} times";
      item->mission = MakeMission(spec.kind, spec.require, spec.booster);
      config->board.missions.push_back(std::move(item));
    }
    config->board.reward1 = std::move(reward1);
    config->board.reward2 = std::move(reward2);
    plat::AssetDatabase::Load(kMissionConfigAsset, config);
  }
  // Eight missions of one level each: `done` of them are done after as many wins.
  void UseEightLevelMissions() {
    std::vector<MissionSpec> specs;
    // Targets rise from 1 to 8 and a win counts in every mission, so three wins finish m1, m2 and
    // m3 and leave m4 at 3 of 4.
    for (int i = 1; i <= 8; ++i) specs.push_back({"m" + std::to_string(i), MissionKind::CompleteLevel, i});
    Use(specs, {{.quantity = 100}, {.isBooster = true, .booster = 2, .quantity = 1}}, {{.quantity = 300}});
  }

  // Anything the launch should find, such as the config and a saved week, must be stored before
  // this call. One step follows, so tests look at the state after a first frame.
  void Launch() {
    shell_.Launch();
    shell_.world().Step();
  }
  // Looked up afresh on each call, because a relaunch builds a new controller. A reference taken
  // before a launch must not be used after it.
  MissionController& controller() { return *shell_.world().FindObjectOfType<MissionController>(); }
  // Throws on an unknown id, since there is no mission to return a reference to; the test then
  // fails with the id in its message.
  const BaseMission& Mission(const std::string& id) {
    for (const auto& m : controller().missionSource())
      if (m->missionItem->id == id) return *m;
    throw std::runtime_error("no mission " + id);
  }
  // Reads the save store, not the controller's memory, so it shows what has really been saved.
  // With nothing saved it gives a default week.
  MainMissionData Stored() { return plat::SaveStore::Load(kWeekMainMissionKey, MainMissionData{}); }
  // Reads the manual clock set in SetUp. Tests compare times for exact equality, which works only
  // because that clock stands still until it is advanced.
  plat::DateTime Now() { return plat::DateTime::Now(); }
  // All the wins are raised within one frame, and the single step comes after the last of them.
  void Win(int times) {
    for (int i = 0; i < times; ++i) plat::EventBus::Raise(CompleteEvent{});
    shell_.world().Step();
  }

  std::shared_ptr<plat::ManualDeviceClock> clock_;
  // The device clock is shared by the whole process, so the one in place before the test is kept
  // here for TearDown to restore.
  std::shared_ptr<plat::DeviceClock> previous_;
  testing::ShellLaunch shell_;
};

TEST_F(Missions, EachKindCountsItsOneEvent) {
  // Targets of 1000 are far above anything the cases add, so no mission gets finished along the
  // way.
  Use({{"coin", MissionKind::CollectCoin, 1000},
       {"cups", MissionKind::CollectCoffee, 1000},
       {"revive", MissionKind::Revive, 1000},
       {"clear", MissionKind::UseBooster, 1000, BoosterType::CLEAR},
       {"slot", MissionKind::UnlockSlot, 1000},
       {"level", MissionKind::CompleteLevel, 1000}});
  Launch();
  struct Case {
    std::string name;
    std::function<void()> raise;
    // The id of the one mission that should move; empty when none should.
    std::string counts;
    int32_t by;
  };
  const std::vector<Case> cases = {
      {"coins gained", [] { Loftra::PlayerDataVariable::AddMoney(40); }, "coin", 40},
      {"a full box leaves", [] { plat::EventBus::Raise(CollectCoffeeEvent{.quantity = 6}); }, "cups", 6},
      {"a revive", [] { plat::EventBus::Raise(ReviveEvent{}); }, "revive", 1},
      {"a use of its booster", [] { plat::EventBus::Raise(UseBoosterEvent{BoosterType::CLEAR}); }, "clear", 1},
      {"a use of another booster", [] { plat::EventBus::Raise(UseBoosterEvent{BoosterType::SORT_LINE}); }, "", 0},
      {"a slot unlocked by ad", [] { plat::EventBus::Raise(UnlockAdsSlotEvent{}); }, "slot", 1},
      {"a level won", [] { plat::EventBus::Raise(CompleteEvent{}); }, "level", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, int32_t> before;
    // Counts carry over from case to case within one launch, so each case is judged by its
    // difference from this snapshot.
    for (const auto& m : controller().missionSource()) before[m->missionItem->id] = m->Current();
    c.raise();
    // No frame is stepped after the raise, so the count has to change while the event is being
    // handled. Every mission is checked, which also catches an event that counts in the wrong one;
    // an empty name matches no id and expects 0 everywhere.
    for (const auto& m : controller().missionSource()) {
      const std::string& id = m->missionItem->id;
      EXPECT_EQ(m->Current() - before[id], id == c.counts ? c.by : 0) << id;
    }
  }
}

TEST_F(Missions, TheCountIsRebuiltFromTheStoredRatioByRounding) {
  struct Case {
    int32_t count, require;
  };
  // A float ratio times its target can land just under the whole number: 7/23 times 23 may come
  // out slightly below 7, and cutting it off would give 6. The 130/100 case shows that a ratio
  // above 1 is not clamped.
  for (const Case c : {Case{7, 23}, Case{1, 3}, Case{2, 3}, Case{99, 100}, Case{0, 5}, Case{130, 100}, Case{29, 31}}) {
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.require));
    Use({{"m", MissionKind::CollectCoin, c.require}});
    MainMissionData week;
    week.timeStart = Now();
    week.data.push_back({"m", static_cast<float>(static_cast<double>(c.count) / c.require), false});
    plat::SaveStore::Save(kWeekMainMissionKey, week);
    Launch();
    EXPECT_EQ(Mission("m").Current(), c.count);
    // Ends this launch before the next case replaces the config and the saved week. TearDown quits
    // once more after the last case, so quitting twice must be harmless.
    shell_.Quit();
  }
}

TEST_F(Missions, AWeekIsKeptForSevenDaysThenRenewed) {
  struct Case {
    std::string name;
    int64_t startedAgo;  // seconds; negative: ahead of the clock
    bool kept;
  };
  const std::vector<Case> cases = {
      {"6 d 23 h ago", 6 * kDay + 23 * 3600, true},
      {"7 d 1 min ago", 7 * kDay + 60, false},
      {"an hour ahead of the clock", -3600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use({{"m", MissionKind::CompleteLevel, 4}});
    MainMissionData week;
    // Subtracting a negative span moves the start forward: -3600 puts it one hour after now.
    week.timeStart = Now() - plat::TimeSpan::FromSeconds(static_cast<double>(c.startedAgo));
    week.claimed1 = true;
    // Half of a target of 4 is 2, the count expected when the week is kept; a renewed week starts
    // from 0.
    week.data.push_back({"m", 0.5f, false});
    plat::SaveStore::Save(kWeekMainMissionKey, week);
    // Must exist before Launch, because the message it counts is logged while the saved week is
    // being read in.
    plat::LogCapture log;
    Launch();
    // Read before quitting, so a renewed or corrected week must already have been saved during the
    // launch.
    const MainMissionData stored = Stored();
    EXPECT_EQ(Mission("m").Current(), c.kept ? 2 : 0);
    EXPECT_EQ(stored.claimed1, c.kept);
    // A start in the future moves only the start time: the count of 2 and the claimed gift stay,
    // and the time left becomes a full seven days.
    if (c.startedAgo < 0) {
      EXPECT_EQ(stored.timeStart, Now()) << "a start ahead of the clock becomes now";
      EXPECT_EQ(log.Count("the week started after now"), 1u);
      EXPECT_EQ(controller().RemainingText(), "7d 0h 0m");
    } else {
      EXPECT_EQ(stored.timeStart, c.kept ? week.timeStart : Now());
    }
    shell_.Quit();
  }
}

TEST_F(Missions, TheTimeLeftReadsDaysHoursAndMinutesAndStopsAtZero) {
  Use({{"m", MissionKind::CompleteLevel, 1}});
  MainMissionData week;
  // This is 192,610 seconds, so the week began 604,800 - 192,610 = 412,190 seconds ago. The last
  // ten seconds are there to show that the text drops them instead of rounding up.
  const int64_t left = 2 * kDay + 5 * 3600 + 30 * 60 + 10;
  week.timeStart = Now() - plat::TimeSpan::FromSeconds(static_cast<double>(7 * kDay - left));
  plat::SaveStore::Save(kWeekMainMissionKey, week);
  Launch();
  EXPECT_EQ(controller().time->text(), "2d 5h 30m");
  // Goes an hour past the end, where an unclamped difference would be negative. The text must then
  // stay at zero and not jump to a new week's seven days.
  clock_->Advance(seconds(left + 3600));
  shell_.world().RunFrames(70);
  EXPECT_EQ(controller().time->text(), "0d 0h 0m") << "the week ended while the game runs";
}

TEST_F(Missions, GiftsPayOnceWhenEarnedAndStayTakenAfterARestart) {
  UseEightLevelMissions();
  Launch();
  MissionController& board = controller();
  board.Claim1();
  EXPECT_EQ(shell_.record().money, 0) << "not earned with none done";
  Win(2);
  EXPECT_EQ(board.DoneCount(), 2);
  EXPECT_FALSE(board.gift1Button->interactable());
  Win(1);
  EXPECT_EQ(board.DoneCount(), 3);
  EXPECT_TRUE(board.gift1->isOn());
  EXPECT_TRUE(board.gift1Button->interactable());
  EXPECT_FALSE(board.gift2Button->interactable());
  // The bar runs to the six missions gift 2 needs, not to all eight: 3 / 6 is 0.5 here, and six
  // done fill it.
  EXPECT_FLOAT_EQ(board.sliderComplete->value(), 0.5f);

  // The gift adds to whatever the record already holds, so the count is checked against this
  // starting value.
  const int32_t clearBefore = shell_.record().FindBooster(2)->count;
  board.Claim1();
  // The second claim comes at once, with no frame between, so the first must mark the gift as
  // taken before it returns.
  board.Claim1();
  EXPECT_EQ(shell_.record().money, 100) << "one payment";
  EXPECT_EQ(shell_.record().FindBooster(2)->count, clearBefore + 1);
  // Loaded from the store while the game still runs, so a save made only on quitting would fail
  // this check.
  const auto onDisk = plat::SaveStore::Load("Main", Loftra::PlayerData{});
  EXPECT_EQ(onDisk.FindBooster(2)->count, clearBefore + 1) << "the booster gift is on disk at once";
  EXPECT_FALSE(board.gift1->gameObject().activeSelf());
  EXPECT_TRUE(Stored().claimed1);
  // One row for each item in the gift: the coins and the booster.
  EXPECT_EQ(board.panelReward->rows().size(), 2u);

  board.Claim2();
  EXPECT_EQ(shell_.record().money, 100) << "gift 2 wants six done";
  // Three more wins finish m4, m5 and m6. Gift 2 then adds 300 to the 100 already paid.
  Win(3);
  EXPECT_EQ(board.DoneCount(), 6);
  EXPECT_FLOAT_EQ(board.sliderComplete->value(), 1.0f);
  EXPECT_TRUE(board.gift2Button->interactable());
  board.Claim2();
  EXPECT_EQ(shell_.record().money, 400);

  // The new launch reads the saved week again. The board reference above belongs to the old world,
  // so the lines below call controller() instead.
  shell_.Launch();
  shell_.world().Step();
  EXPECT_FALSE(controller().gift1->gameObject().activeSelf());
  EXPECT_FALSE(controller().gift2->gameObject().activeSelf());
  controller().Claim1();
  controller().Claim2();
  EXPECT_EQ(shell_.record().money, 400) << "taken this week";
}

TEST_F(Missions, ARowClampsItsCountToTheTarget) {
  Use({{"coin", MissionKind::CollectCoin, 100}});
  Launch();
  // Goes past the target of 100 on purpose: the row shows 100/100 while the mission itself keeps
  // 130.
  Loftra::PlayerDataVariable::AddMoney(130);
  shell_.world().Step();
  controller().OpenBoard();
  const auto rows = controller().GetItemsActive();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->textProgress->text(), "100/100");
  EXPECT_TRUE(rows[0]->checkComplete->isOn());
  EXPECT_EQ(rows[0]->des->text(), "Do it 100 times");
  EXPECT_EQ(Mission("coin").Current(), 130);
}

TEST_F(Missions, CountsReachTheDiskWithoutTheBoardBeingOpened) {
  // Both targets lie above what is raised, so the counts come back from partial ratios: 1/3 gives
  // 1 and 9/40 gives 9.
  Use({{"level", MissionKind::CompleteLevel, 3}, {"cups", MissionKind::CollectCoffee, 40}});
  Launch();
  plat::EventBus::Raise(CompleteEvent{});
  plat::EventBus::Raise(CollectCoffeeEvent{.quantity = 9});
  shell_.world().Step();
  // The board is not opened before this point, so the counts must be saved by the step or by
  // quitting.
  shell_.Quit();
  Launch();
  EXPECT_EQ(Mission("level").Current(), 1);
  EXPECT_EQ(Mission("cups").Current(), 9);
}

// Uses no fixture: it reads the data folder directly and needs neither a shell nor a clock.
TEST(MissionData, TheShippedFileHasEightMissionsOfAllSixKinds) {
  std::vector<DataError> errors;
  const ShellDataSet data = ReadShellData(TAZZLE_SOURCE_DIR "/data", errors);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  ASSERT_EQ(data.missions.missions.size(), 8u);
  std::set<MissionKind> kinds;
  // The set drops repeats, so eight missions leave six entries only if every kind appears at least
  // once.
  for (const auto& item : data.missions.missions) kinds.insert(item->mission->Kind());
  EXPECT_EQ(kinds.size(), 6u);
  EXPECT_FALSE(data.freeCoins.empty());
}

}  // namespace
}  // namespace Qorv::Tazzle
