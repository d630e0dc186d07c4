// The game manager against a temporary data folder: first launch, the
// corrections and mends of a stored record, the settings and their savers,
// and each change saved once.
#include "meta/shell/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "meta/shell/player_record_store.h"
#include "platform/fx/haptics.h"
#include "platform/json/json_text.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "platform/time/time.h"
#include "meta/support/shell_launch.h"

namespace Qorv::Tazzle {
namespace {

using Loftra::ItemBoosterQuantity;
using Loftra::PlayerData;

// Launches the game manager over a temporary data folder and compares the record and settings in
// memory with what is on disk. Tests write stored values first, launch, change something and often
// launch again, which acts as a restart because the folder stays the same within a test. Log
// captures count the saves and the reports of corrected data.
const char* const kShellSaveKeys[] = {"Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime"};

// The expected stock of a new record: a zero count for each type in table order. Tests compare
// whole lists, so the order matters as well as the counts.
std::vector<ItemBoosterQuantity> EmptyStock() {
  std::vector<ItemBoosterQuantity> stock;
  for (BoosterType type : kBoosterTypes) stock.push_back({static_cast<int32_t>(type), 0});
  return stock;
}

// Stores JSON text instead of a record object, so that tests can save values and shapes that a
// record could not hold. The text itself must parse, since the result is dereferenced unchecked.
void StoreMain(std::string_view text) {
  ASSERT_TRUE(plat::SaveStore::SaveJson(kPlayerRecordKey, *plat::ParseJson(text, "test")));
}

// Returns a default record when nothing is stored.
PlayerData StoredMain() { return plat::SaveStore::Load(kPlayerRecordKey, PlayerData{}); }

class GameManagerTest : public ::testing::Test {
 protected:
  testing::ShellLaunch shell_;
};

TEST_F(GameManagerTest, FirstLaunchGivesTheDefaultsAndStoresNothing) {
  shell_.Launch();
  // Running some frames gives a save made after the launch itself time to show up in the key
  // checks below.
  shell_.world().RunFrames(30);
  const PlayerData& record = shell_.record();
  EXPECT_EQ(record.currentLevel, 1);
  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.heartCount, 5);
  EXPECT_EQ(record.Boosters, EmptyStock()) << "one entry per configured row, in row order";
  EXPECT_EQ(shell_.manager().currentLevel->Value(), 1);
  EXPECT_TRUE(shell_.manager().sound->Value());
  EXPECT_TRUE(shell_.manager().vibrate->Value());
  EXPECT_FALSE(shell_.manager().music->Value());
  EXPECT_EQ(plat::Time::targetFrameRate(), 60);
  // The defaults are held in memory without being written, so a launch alone must leave each of
  // these keys absent.
  for (const char* key : kShellSaveKeys) EXPECT_FALSE(plat::SaveStore::KeyExists(key)) << key;
  EXPECT_EQ(GameManager::coinFreeLastTime(), plat::DateTime::MinValue());
}

TEST_F(GameManagerTest, AStoredRecordIsCorrectedOnLoad) {
  struct Case {
    int32_t hearts, level;
    int32_t loadedHearts, loadedLevel;
  };
  // Hearts are brought into 0 to 5 and the level up to at least 1: 9 hearts at level 0 load as 5
  // and 1, -3 at level -7 as 0 and 1, and 2 at level 12 stay as they are.
  for (const Case c : {Case{9, 0, 5, 1}, Case{-3, -7, 0, 1}, Case{2, 12, 2, 12}}) {
    SCOPED_TRACE(std::to_string(c.hearts) + " hearts, level " + std::to_string(c.level));
    StoreMain(R"({"heartCount":)" + std::to_string(c.hearts) + R"(,"currentLevel":)" + std::to_string(c.level) +
              R"(,"money":40})");
    plat::LogCapture log;
    shell_.Launch();
    EXPECT_EQ(shell_.record().heartCount, c.loadedHearts);
    EXPECT_EQ(shell_.record().currentLevel, c.loadedLevel);
    EXPECT_EQ(shell_.record().money, 40);
    EXPECT_EQ(shell_.manager().currentLevel->Value(), c.loadedLevel);
    // The log names the level as it was stored, before the correction.
    EXPECT_TRUE(log.Contains("CurrentLevel " + std::to_string(c.level)));
  }
}

TEST_F(GameManagerTest, ADamagedRecordIsKeptAsideAndWhatReadIsKept) {
  {
    SCOPED_TRACE("not a record");
    // This is valid JSON but a list and not an object, so nothing can be read from it and the
    // record starts from its defaults.
    StoreMain("[1, 2]");
    plat::LogCapture log;
    shell_.Launch();
    EXPECT_EQ(shell_.record().currentLevel, 1);
    EXPECT_EQ(shell_.record().Boosters, EmptyStock());
    EXPECT_EQ(plat::DumpJson(*plat::SaveStore::LoadJson("Main.corrupt-1")), "[1,2]");
    // The damaged value was moved, not copied: the main key stays empty until something is saved.
    EXPECT_FALSE(plat::SaveStore::KeyExists(kPlayerRecordKey));
    EXPECT_EQ(log.Count("kept aside"), 1u);
  }
  {
    SCOPED_TRACE("fields of the wrong type");
    // The parts that can be read survive. The money text becomes 0, the number among the items
    // becomes an empty string in its place, and the absent heart count takes its default of 5.
    const std::string damaged = R"({"currentLevel":7,"money":"lots","items":["a",3],"Boosters":[{"id":2,"count":4}]})";
    StoreMain(damaged);
    plat::LogCapture log;
    shell_.Launch();
    const PlayerData& record = shell_.record();
    EXPECT_EQ(record.currentLevel, 7);
    EXPECT_EQ(record.money, 0);
    EXPECT_EQ(record.heartCount, 5);
    EXPECT_EQ(record.items, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(record.FindBooster(2)->count, 4);
    // The folder still holds the first copy, so this one gets the next number and does not
    // overwrite it.
    EXPECT_EQ(plat::DumpJson(*plat::SaveStore::LoadJson("Main.corrupt-2")), damaged);
    EXPECT_EQ(StoredMain().currentLevel, 7) << "the mended record replaces the damaged one";
    // This launch reads the mended record, which has nothing left to set aside.
    shell_.Launch();
    EXPECT_FALSE(plat::SaveStore::KeyExists("Main.corrupt-3")) << "set aside once";
  }
}

TEST_F(GameManagerTest, MissingStockEntriesAreAddedAndOtherIdsKept) {
  StoreMain(R"({"currentLevel":3,"Boosters":[{"id":2,"count":3},{"id":0,"count":1},{"id":99,"count":4}]})");
  plat::LogCapture log;
  shell_.Launch();
  // The stored entries keep their order and counts, including id 99, which has no configured row.
  // The missing types 1 and 3 are appended with a count of zero.
  EXPECT_EQ(shell_.record().Boosters,
            (std::vector<ItemBoosterQuantity>{{2, 3}, {0, 1}, {99, 4}, {1, 0}, {3, 0}}));
  EXPECT_EQ(log.Count("no stock of boosters 1, 3"), 1u);
}

TEST_F(GameManagerTest, TheTestSwitchKeepsTheAssetsOwnRecord) {
  StoreMain(R"({"currentLevel":9})");
  // The callback changes the manager before it would load the record. With the switch on, the
  // stored level 9 is ignored and the 42 set here remains.
  shell_.Launch([](GameManager& manager) {
    manager.test = true;
    manager.playerData->MutableValue().currentLevel = 42;
  });
  EXPECT_EQ(shell_.record().currentLevel, 42);
  EXPECT_EQ(shell_.manager().currentLevel->Value(), 0) << "the level variable is not set either";
}

TEST_F(GameManagerTest, SettingsLoadTheirStoredValuesAndSaveEachChange) {
  // Both stored values are the opposite of the first-launch defaults, so they cannot be mistaken
  // for them. Sound is left unstored to show its default beside them.
  ASSERT_TRUE(plat::SaveStore::Save(kVibrateKey, false));
  ASSERT_TRUE(plat::SaveStore::Save(kMusicKey, true));
  shell_.Launch();
  GameManager& manager = shell_.manager();
  EXPECT_FALSE(manager.vibrate->Value());
  EXPECT_TRUE(manager.sound->Value());
  EXPECT_TRUE(manager.music->Value());
  EXPECT_FALSE(plat::Haptics::enabled()) << "the launch applies the stored vibration setting";
  EXPECT_FALSE(plat::SaveStore::KeyExists(kSoundKey)) << "nothing is saved at launch";

  // The values are then read back with the opposite fallback, so a change that was not saved fails
  // the check.
  manager.sound->SetValue(false);
  manager.music->SetValue(false);
  manager.vibrate->SetValue(true);
  EXPECT_FALSE(plat::SaveStore::Load(kSoundKey, true));
  EXPECT_FALSE(plat::SaveStore::Load(kMusicKey, true));
  EXPECT_TRUE(plat::SaveStore::Load(kVibrateKey, false));
  EXPECT_TRUE(plat::Haptics::enabled());
  shell_.Launch();
  EXPECT_FALSE(shell_.manager().sound->Value());
}

TEST_F(GameManagerTest, ALevelChangeAndARecordChangeEachSaveMainOnce) {
  shell_.Launch();
  plat::LogCapture log;
  // Setting the level variable must also carry the level into the record, as the stored record
  // shows, and must do so with a single save.
  shell_.manager().currentLevel->SetValue(6);
  EXPECT_EQ(log.Count("SaveData 6"), 1u);
  EXPECT_EQ(StoredMain().currentLevel, 6);
  shell_.record().countStar = 3;
  // The field write above notifies nobody; raising the asset's event is what triggers the save.
  shell_.manager().playerData->Raise();
  // This shorter text also matches the earlier line for level 6, so the total of two means one
  // save for each change.
  EXPECT_EQ(log.Count("SaveData"), 2u);
  EXPECT_EQ(StoredMain().countStar, 3);
  shell_.Launch();
  EXPECT_EQ(shell_.record().currentLevel, 6) << "survives a restart";
  EXPECT_EQ(shell_.manager().currentLevel->Value(), 6);
}

TEST_F(GameManagerTest, FreeCoinsClockAndRatedFlag) {
  shell_.Launch();
  const plat::DateTime taken = plat::DateTime::FromCalendar(2026, 3, 1, 12);
  GameManager::SetCoinFreeLastTime(taken);
  EXPECT_EQ(plat::SaveStore::Load(kCoinFreeTimeKey, plat::DateTime::MinValue()), taken);
  EXPECT_FALSE(GameManager::IsRated());
  GameManager::SetIsRated(true);
  EXPECT_TRUE(GameManager::IsRated());
  EXPECT_EQ(GameManager::timeCoinFree, 900);
  // The clock is reached through static calls, so it goes back to the minimum value that the
  // first-launch test expects.
  GameManager::SetCoinFreeLastTime(plat::DateTime::MinValue());
}

}  // namespace
}  // namespace Qorv::Tazzle
