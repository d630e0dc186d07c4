// The tray puzzle's game manager against a temporary data folder and a
// manual device clock: the first run, the corrections of a stored record,
// the heart timer, buying a heart, the inert on-demand instance, a duplicate,
// the tutorial step, the language and the settings' savers.
#include "sibling_game/manager/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/bootstrap_objects.h"
#include "meta/player_record/energy_time.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/device/device_info.h"
#include "platform/events/event_bus.h"
#include "platform/fx/haptics.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_store.h"
#include "sibling_game/scene/sample_scene.h"

namespace Qorv::Loftra {
namespace {

using namespace std::chrono_literals;

// 2027-03-01 09:00 local (the manual clock runs at UTC offset 0).
const plat::SystemTime kStart = std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} + 9h;

// Runs the real manager in a small world, with storage in a temporary folder and time that moves
// only when a test moves it. A test usually stores values, calls Launch, which loads the data,
// builds the bootstrap objects and steps one frame, then changes the live record or the clock,
// steps again and compares the manager's state with what was saved. Launch may be called
// repeatedly: it replaces the world and the assets, but saved keys and the clock carry over within
// a test. Values wanted at wake must therefore be stored or configured beforehand.
class TrayManagerTest : public ::testing::Test {
 protected:
  TrayManagerTest() : clock_(std::make_shared<plat::ManualDeviceClock>(kStart)) {
    previousClock_ = plat::DeviceClock::Set(clock_);
  }
  ~TrayManagerTest() override {
    // The world has to go while the manual clock is still installed; the members themselves are
    // destroyed only after this body.
    Quit();
    plat::DeviceClock::Set(previousClock_);
  }

  // A fresh World with the tray puzzle's bootstrap objects; `configure` runs
  // on the manager before it wakes.
  GameManager& Launch(const std::function<void(GameManager&)>& configure = {}) {
    // Clears away an earlier launch first. This also empties the asset database, so the data must
    // be loaded after it and before the manager wakes.
    Quit();
    LoadTrayData(TAZZLE_SOURCE_DIR "/data");
    world_ = std::make_unique<plat::World>();
    {
      plat::World::ConstructionScope scope(*world_);
      VeltoEngine::Core::BootstrapObjects objects;
      AddTrayObjects(objects);
      for (plat::GameObject* object : objects.Build(*world_))
        if (auto* manager = object->GetComponent<GameManager>()) manager_ = manager;
      // Has to stay inside the scope: here the manager exists but has not woken, so a switch set
      // now is seen by its start-up.
      if (configure) configure(*manager_.Get());
    }
    world_->Step();
    return manager();
  }
  void Quit() {
    // Objects go before the assets they may still refer to.
    world_.reset();
    plat::AssetDatabase::Clear();
  }
  GameManager& manager() { return *manager_.Get(); }
  // Gives the live record for editing in place. Such an edit is not saved by itself, which several
  // tests rely on when they set hearts or coins.
  PlayerData& record() { return manager().playerData->MutableValue(); }
  plat::DateTime Now() const { return plat::DateTime::Now(); }
  // Reads the saved record back from storage, so it shows what was written and not what the
  // manager holds. With nothing saved it yields a default record.
  static PlayerData StoredMain() { return plat::SaveStore::Load(Tazzle::kPlayerRecordKey, PlayerData{}); }

  // Declared first, so it is set up before the other members and removed after them.
  plat::TemporaryDataFolder folder_;
  std::shared_ptr<plat::ManualDeviceClock> clock_;
  std::shared_ptr<plat::DeviceClock> previousClock_;
  std::unique_ptr<plat::World> world_;
  plat::Ref<GameManager> manager_;
};

TEST_F(TrayManagerTest, FirstRunGivesTheTrayDefaults) {
  Launch();
  EXPECT_EQ(record().currentLevel, 1);
  EXPECT_EQ(record().money, 0);
  EXPECT_EQ(record().heartCount, 5);
  std::vector<ItemBoosterQuantity> stock;
  for (BoosterItem item : kBoosterItems) stock.push_back({static_cast<int32_t>(item), 1});
  EXPECT_EQ(record().Boosters, stock) << "one entry of count 1 per configured booster, in row order";
  EXPECT_EQ(manager().currentLevel->Value(), 1);
  EXPECT_FALSE(manager().vibrate->Value());
  EXPECT_TRUE(manager().sound->Value());
  EXPECT_TRUE(manager().music->Value());
  EXPECT_FALSE(plat::Haptics::enabled()) << "the stored vibration setting reaches the haptics switch at launch";
  EXPECT_TRUE(manager().tableInfoVariable->Value().table.empty());
  // Exact equality is possible because the manual clock does not advance between launch and this
  // line.
  EXPECT_EQ(manager().EnergyTime, Now());
  EXPECT_EQ(GameManager::coinFreeLastTime(), Now() - plat::TimeSpan::FromDays(1));
  for (const char* key : {"Main", "Vibrate", "Sound", "Music", "EnergyTime", "CoinFreeTime"})
    EXPECT_FALSE(plat::SaveStore::KeyExists(key)) << key << ": nothing is saved at launch";
}

TEST_F(TrayManagerTest, StoredHeartsAndLevelAreCorrectedOnLoad) {
  // 7 hearts are cut to the limit of 5 and level 0 is raised to 1, while the 40 coins show that
  // the rest of the record is kept.
  PlayerData stored;
  stored.heartCount = 7;
  stored.currentLevel = 0;
  stored.money = 40;
  ASSERT_TRUE(Tazzle::SavePlayerRecord(stored));
  plat::SaveStore::Save("Vibrate", true);
  Launch();
  EXPECT_EQ(record().heartCount, 5);
  EXPECT_EQ(record().currentLevel, 1);
  EXPECT_EQ(record().money, 40);
  EXPECT_EQ(manager().currentLevel->Value(), 1);
  EXPECT_TRUE(plat::Haptics::enabled());
}

TEST_F(TrayManagerTest, TestSwitchKeepsTheAssetsAsTheyAre) {
  PlayerData stored;
  stored.currentLevel = 9;
  ASSERT_TRUE(Tazzle::SavePlayerRecord(stored));
  Launch([](GameManager& m) {
    // Storage says level 9 and the asset says 4. With the switch on, the asset wins; had the
    // stored record been loaded, the level would be 9.
    m.test = true;
    PlayerData held;
    held.currentLevel = 4;
    m.playerData->SetRawValue(held);
  });
  EXPECT_EQ(record().currentLevel, 4);
}

// Times are given as distances back from now, before and after one step. countDown is the number
// of seconds already passed towards the next heart, not the number left.
struct HeartCase {
  const char* name;
  int32_t hearts;
  std::chrono::seconds energyAgo;  // negative: EnergyTime ahead of now
  int32_t heartsAfter;
  std::chrono::seconds energyAgoAfter;
  int32_t countDown;
};

TEST_F(TrayManagerTest, HeartTimer) {
  // A heart takes 900 seconds. 1000 seconds give one heart and leave 100, so the stamp moves to
  // 100 seconds ago. 2000 seconds are two whole periods, lifting 3 to 5, where the countdown ends
  // at 0. A stamp in the future earns nothing and is pulled back to now, so the player does not
  // wait out the difference.
  const HeartCase cases[] = {
      {"one heart, 100 s carried", 2, 1000s, 3, 100s, 100},
      {"filled up", 3, 2000s, 5, 2000s, 0},
      {"full: nothing", 5, 5000s, 5, 5000s, -1},
      {"clock set back by an hour", 2, -3600s, 2, 0s, 0},
      {"a stamp ten years ahead", 1, -std::chrono::seconds(std::chrono::years{10}), 1, 0s, 0},
  };
  for (const HeartCase& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    // Hearts are assigned to the field directly, because the record's setter would stamp the time
    // and spoil the prepared case.
    record().heartCount = c.hearts;
    // -1 is a value the running timer does not produce, so finding it afterwards in the
    // full-hearts case shows that the timer left the countdown alone.
    manager().countDownEnergy->SetRawValue(-1);
    const plat::DateTime stamp = Now() - plat::TimeSpan::FromSeconds(static_cast<double>(c.energyAgo.count()));
    manager().EnergyTime = stamp;
    world_->Step();
    EXPECT_EQ(record().heartCount, c.heartsAfter);
    EXPECT_EQ(manager().countDownEnergy->Value(), c.countDown);
    // At full hearts no refill is running, so the stamp is compared only below 5.
    if (c.heartsAfter < 5) {
      EXPECT_EQ(manager().EnergyTime,
                Now() - plat::TimeSpan::FromSeconds(static_cast<double>(c.energyAgoAfter.count())));
      EXPECT_EQ(plat::SaveStore::Load("EnergyTime", plat::DateTime{}), manager().EnergyTime);
    }
    if (c.heartsAfter != c.hearts) {
      EXPECT_EQ(StoredMain().heartCount, c.heartsAfter);
    }
  }
}

TEST_F(TrayManagerTest, HeartTimerShowsTheCountdownAndStampAtNeverFills) {
  Launch();
  record().heartCount = 2;
  manager().EnergyTime = Now() - plat::TimeSpan::FromSeconds(1000);
  world_->Step();
  // 1000 seconds give one heart and 100 seconds of progress, leaving 900 - 100 = 800 seconds,
  // shown as 13:20.
  const int32_t left = GameManager::EnergyRecoveryTime - manager().countDownEnergy->Value();
  EXPECT_EQ(left / 60, 13);
  EXPECT_EQ(left % 60, 20);

  // 100 + 799 = 899 is the last second before a heart; the next one completes the period, adds the
  // heart and returns the countdown to 0.
  clock_->Advance(799s);
  world_->Step();
  EXPECT_EQ(manager().countDownEnergy->Value(), 899) << "never negative, never 900";
  clock_->Advance(1s);
  world_->Step();
  EXPECT_EQ(record().heartCount, 4);
  EXPECT_EQ(manager().countDownEnergy->Value(), 0);

  manager().EnergyTime = plat::DateTime::MinValue();
  world_->Step();
  EXPECT_EQ(record().heartCount, 5) << "a stamp at never gives full hearts without overflow";
}

TEST_F(TrayManagerTest, LosingAHeartStampsTheRefillStart) {
  Launch();
  // Moves the time away from launch, so a stamp left over from start-up would not pass for a new
  // one.
  clock_->Advance(300s);
  record().SetHeartCount(4);
  EXPECT_EQ(manager().EnergyTime, Now()) << "the record's setter hands its stamp to the manager";
  EXPECT_EQ(plat::SaveStore::Load("EnergyTime", plat::DateTime{}), Now());
}

struct PurchaseCase {
  const char* name;
  int32_t hearts;
  int32_t money;
  bool bought;
};

TEST_F(TrayManagerTest, BuyingAHeart) {
  // A heart costs 25 coins. The first row has exactly that and ends at 0, the last is one coin
  // short, and the middle one can pay but has no room for another heart.
  const PurchaseCase cases[] = {
      {"bought", 3, 25, true},
      {"full hearts", 5, 100, false},
      {"too few coins", 2, 24, false},
  };
  for (const PurchaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    record().heartCount = c.hearts;
    record().money = c.money;
    EXPECT_EQ(manager().BuyHeart(), c.bought);
    EXPECT_EQ(record().heartCount, c.bought ? c.hearts + 1 : c.hearts);
    EXPECT_EQ(record().money, c.bought ? c.money - 25 : c.money);
    if (c.bought) {
      // The purchase must reach storage with both halves, the added heart and the coins taken.
      EXPECT_EQ(StoredMain().heartCount, c.hearts + 1);
      EXPECT_EQ(StoredMain().money, c.money - 25);
    }
  }
}

TEST_F(TrayManagerTest, DuplicateLeavesTheLiveRecordAndSavesNothing) {
  Launch();
  // 70 differs from the 0 of a new record, so a duplicate that loaded or reset the record would be
  // noticed.
  record().money = 70;  // an edit kept in memory until the next save
  plat::World::ConstructionScope scope(*world_);
  VeltoEngine::Core::BootstrapObjects objects;
  AddTrayObjects(objects);
  objects.Build(*world_);
  EXPECT_EQ(GameManager::InstanceRaw(), &manager());
  EXPECT_EQ(record().money, 70);
  EXPECT_FALSE(plat::SaveStore::KeyExists("Main"));
}

TEST_F(TrayManagerTest, OnDemandInstanceIsInertAndGivesWay) {
  // A bare world without Launch: no bootstrap objects are built, so asking for the instance has to
  // create one by itself.
  world_ = std::make_unique<plat::World>();
  GameManager* inert = GameManager::Instance();
  ASSERT_NE(inert, nullptr);
  EXPECT_FALSE(inert->IsBound());
  // Without its variables bound, each of these calls must return without touching a record, and
  // the frames after them must not save one either.
  inert->ChangeData();
  inert->CheckEnergy();
  EXPECT_FALSE(inert->BuyHeart());
  world_->RunFrames(3);
  EXPECT_FALSE(plat::SaveStore::KeyExists("Main"));

  {
    // The real objects arrive while the inert instance is still present, which is the order this
    // handover has to cope with.
    plat::World::ConstructionScope scope(*world_);
    VeltoEngine::Core::BootstrapObjects objects;
    AddTrayObjects(objects);
    for (plat::GameObject* object : objects.Build(*world_))
      if (auto* manager = object->GetComponent<GameManager>()) manager_ = manager;
  }
  world_->Step();
  EXPECT_EQ(GameManager::InstanceRaw(), &manager()) << "the bound manager takes over";
  EXPECT_TRUE(manager().IsBound());
  EXPECT_EQ(record().heartCount, 5);
}

TEST_F(TrayManagerTest, NextTutorial) {
  Launch();
  // Declared before the listener, so it outlives the callback that writes into it.
  std::vector<int32_t> raised;
  const auto listening = plat::EventBus::Listen<NextTutorialEvent>([&](const NextTutorialEvent& e) { raised.push_back(e.index); });
  plat::Preferences::SetInt("Tutorial", 1);
  GameManager::NextTutorial(2);
  EXPECT_EQ(plat::Preferences::GetInt("Tutorial", 0), 1) << "a step that is not the current one changes nothing";
  EXPECT_TRUE(raised.empty());
  // The argument names the step being finished and must equal the stored one; the event then
  // carries the new step, 2.
  GameManager::NextTutorial(1);
  EXPECT_EQ(plat::Preferences::GetInt("Tutorial", 0), 2);
  EXPECT_EQ(raised, std::vector<int32_t>{2});
}

TEST_F(TrayManagerTest, DisplayLanguage) {
  ASSERT_TRUE(plat::Localization::Load(TAZZLE_SOURCE_DIR "/data/localization"));
  // Two locales are the minimum, since the test stores index 1 and needs a different one to start
  // from.
  ASSERT_GE(plat::Localization::AvailableLocales().size(), 2U);
  // A system language without a locale gives a negative index, which becomes 0, the first locale.
  const int system = std::max(plat::Localization::IndexOf(plat::DeviceInfo::SystemLanguage()), 0);
  const struct {
    const char* name;
    int stored;  // -1: none
    int selected;
  } cases[] = {{"no stored choice: the system's", -1, system},
               {"the stored index", 1, 1},
               {"out of range: the system's", 99, system}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Storage is shared by the cases in this loop, so the previous choice has to be removed before
    // the case without one.
    plat::SaveStore::DeleteKey("Language");
    if (c.stored >= 0) plat::SaveStore::Save("Language", c.stored);
    // Starts from a locale other than the expected one, so a launch that selects nothing fails.
    plat::Localization::SelectLocale(c.selected == 0 ? 1 : 0);
    Launch();
    EXPECT_EQ(plat::Localization::SelectedIndex(), c.selected);
  }
}

TEST_F(TrayManagerTest, EverySaverWritesItsKey) {
  Launch();
  manager().vibrate->SetValue(true);
  EXPECT_TRUE(plat::Haptics::enabled());
  // The fallback passed to Load is the opposite of the expected value, here and for the other
  // switches, so a key that was not written fails the check.
  EXPECT_TRUE(plat::SaveStore::Load("Vibrate", false));
  manager().sound->SetValue(false);
  EXPECT_FALSE(plat::SaveStore::Load("Sound", true));
  manager().music->SetValue(false);
  EXPECT_FALSE(plat::SaveStore::Load("Music", true));
  manager().currentLevel->SetValue(6);
  // The level has no key of its own; its saver writes it into the player record.
  EXPECT_EQ(StoredMain().currentLevel, 6);
  manager().tableInfoVariable->MutableValue().level = 6;
  // Editing through MutableValue tells no one, so Raise is what makes the saver run.
  manager().tableInfoVariable->Raise();
  EXPECT_EQ(TableStore::Load().level, 6);
  GameManager::SetCoinFreeLastTime(Now());
  EXPECT_EQ(plat::SaveStore::Load("CoinFreeTime", plat::DateTime{}), Now());

  manager().gameObject().SetActive(false);
  manager().sound->SetValue(true);
  // Storage keeps the false written earlier, although the variable itself now holds true.
  EXPECT_FALSE(plat::SaveStore::Load("Sound", true)) << "disabled: no longer saved";
}

}  // namespace
}  // namespace Qorv::Loftra
