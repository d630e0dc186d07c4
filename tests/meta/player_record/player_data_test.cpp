// The record's two setters with side effects: hearts stamp "EnergyTime" on a
// loss to 4 or fewer, coins announce a gain before the change event.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "meta/player_record/energy_time.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/player_record/shell_events.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/json/json_text.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace Qorv::Loftra {
namespace {

// Checks how writes to the player record reach listeners, the save store and the log. The fixture
// publishes a fresh record asset and listens both to its change event and to the coin event on the
// bus, noting the two in one list so that tests can compare order as well as content. The setter
// tests put a starting value straight into a field, clear the list and then call the setter. The
// last test uses no fixture and takes a plain record through JSON and back.
class PlayerRecordTest : public ::testing::Test {
 protected:
  PlayerRecordTest() {
    // The database is reached through static calls, so clearing it first keeps an asset from an
    // earlier test in the same process out of this one.
    plat::AssetDatabase::Clear();
    asset_ = plat::AssetDatabase::Create<PlayerDataVariable>(kPlayerDataAsset);
    changes_ = asset_->AddListener([this](const PlayerData& live) {
      EXPECT_EQ(&live, &asset_->Value());  // the event carries the live record
      order_.push_back("change");
    });
    collects_ = plat::EventBus::Listen<Qorv::Tazzle::CollectMoneyEvent>(
        [this](const Qorv::Tazzle::CollectMoneyEvent& e) { order_.push_back("collect " + std::to_string(e.changeCollect)); });
  }
  ~PlayerRecordTest() override { plat::AssetDatabase::Clear(); }

  PlayerData& record() { return asset_->MutableValue(); }

  // Members are destroyed in reverse order: the two subscriptions go before the list their
  // callbacks write to, and the folder goes last.
  plat::TemporaryDataFolder folder_;
  std::shared_ptr<PlayerDataVariable> asset_;
  std::vector<std::string> order_;
  plat::Subscription changes_;
  plat::Subscription collects_;
};

TEST_F(PlayerRecordTest, HeartCountStampsEnergyTimeOnlyForANewCountOfFourOrLess) {
  struct Case {
    int32_t from, to, stored;
    bool stamped;
  };
  // 5 to 4 stamps, but 4 to 4 does not, since the count is not new. 3 to -2 is stored as 0 and
  // still stamps as a loss. 5 to 9 is stored as 9, so this setter has a floor but no cap at 5.
  for (const Case c : {Case{3, 5, 5, false}, Case{5, 4, 4, true}, Case{4, 4, 4, false}, Case{3, -2, 0, true},
                       Case{0, 0, 0, false}, Case{5, 9, 9, false}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // A stamp left by the previous case would otherwise be taken for one made by this case.
    plat::SaveStore::DeleteKey(kEnergyTimeKey);
    // Writing the field directly skips the setter, so the starting value raises no event and
    // leaves no stamp.
    record().heartCount = c.from;
    order_.clear();
    record().SetHeartCount(c.to);
    EXPECT_EQ(record().HeartCount(), c.stored);
    EXPECT_EQ(plat::SaveStore::KeyExists(kEnergyTimeKey), c.stamped);
    // One change event is expected even when the count stays the same, as in 4 to 4 and 0 to 0.
    EXPECT_EQ(order_, std::vector<std::string>{"change"});
  }
}

TEST_F(PlayerRecordTest, TheStampedMomentReachesTheInstalledReceiver) {
  std::vector<plat::DateTime> received;
  auto previous = EnergyTimeReceiver::Install([&](plat::DateTime t) { received.push_back(t); });
  record().heartCount = 5;
  record().SetHeartCount(4);
  // The earlier receiver goes back before the assertions, because a failed ASSERT leaves the test
  // at once and the lambda refers to the local list.
  EnergyTimeReceiver::Install(std::move(previous));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(plat::SaveStore::Load(kEnergyTimeKey, plat::DateTime::MinValue()), received[0]);
}

TEST_F(PlayerRecordTest, MoneyAnnouncesAGainBeforeTheChangeAndALossOnlyAsAChange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t from, to;
    std::vector<std::string> heard;
  };
  // From the lowest to the highest value the true gain is 4294967295, which does not fit in 32
  // bits, so 2147483647 is announced. Setting 45 over 45 is no gain, yet the change event still
  // comes.
  const std::vector<Case> cases = {
      {40, 45, {"collect 5", "change"}},
      {45, 40, {"change"}},
      {45, 45, {"change"}},
      {kMin, kMax, {"collect " + std::to_string(kMax), "change"}},  // the gain saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    record().money = c.from;
    order_.clear();
    PlayerDataVariable::SetMoney(c.to);
    EXPECT_EQ(PlayerDataVariable::Money(), c.to);
    EXPECT_EQ(order_, c.heard);
  }
  // Adding is held at both ends of the range instead of wrapping: one below the maximum plus 50
  // gives the maximum, and one above the minimum minus 50 gives the minimum.
  record().money = kMax - 1;
  PlayerDataVariable::AddMoney(50);
  EXPECT_EQ(PlayerDataVariable::Money(), kMax);
  record().money = kMin + 1;
  PlayerDataVariable::AddMoney(-50);
  EXPECT_EQ(PlayerDataVariable::Money(), kMin);
}

TEST_F(PlayerRecordTest, StaticAccessBeforeTheAssetIsLoadedLogsAndDoesNothing) {
  changes_.Cancel();
  // The fixture's own pointer is dropped as well as the database's entry, so that no loaded record
  // remains for the static calls to find.
  asset_.reset();
  plat::AssetDatabase::Clear();
  plat::LogCapture log;
  EXPECT_EQ(PlayerDataVariable::Money(), 0);
  PlayerDataVariable::SetMoney(10);
  PlayerData loose;
  loose.SetHeartCount(3);
  EXPECT_EQ(loose.HeartCount(), 3);
  // The three lines come from reading the money, setting the money and setting the hearts of the
  // loose record. The loose record still stores its 3, but has no asset through which to announce
  // it.
  EXPECT_EQ(log.Count("no player record is loaded"), 3u);
  EXPECT_TRUE(order_.empty());
}

TEST(PlayerData, RoundTripsWithDecorKeysAsCategoryNames) {
  PlayerData record;
  record.currentLevel = 7;
  record.money = 120;
  record.items = {"chair_red", "window_round"};
  record.decors = {{CategoryDecorate::Window, "window_round"}, {CategoryDecorate::Cabinet, "cab_1"}};
  record.Boosters = {{0, 2}, {2, 1}};
  const plat::Json json = plat::ToJson(record);
  EXPECT_EQ(plat::DumpJson(json["decors"]), R"({"Window":"window_round","Cabinet":"cab_1"})");
  PlayerData read;
  ASSERT_TRUE(plat::FromJson(json, read, "Main"));
  EXPECT_EQ(read, record);
  ASSERT_NE(read.FindBooster(2), nullptr);
  EXPECT_EQ(read.FindBooster(2)->count, 1);
  EXPECT_EQ(read.FindBooster(3), nullptr);

  plat::LogCapture log;
  // The record from the round trip is reused, so its two old decors must be replaced, not added
  // to. The key "1" is accepted as the number of Chair, while "Sofa" names no category and is
  // dropped with a log line giving its path; reading still succeeds.
  ASSERT_TRUE(plat::FromJson(*plat::ParseJson(R"({"decors":{"1":"chair","Sofa":"x"}})", "t"), read, "Main"));
  EXPECT_EQ(read.decors, (DecorMap{{CategoryDecorate::Chair, "chair"}}));
  EXPECT_TRUE(log.Contains("Main.decors.Sofa"));
}

}  // namespace
}  // namespace Qorv::Loftra
