// The daily reward data file: the shipped one, what the check refuses, and
// what a load makes of a refused or short file.
#include "meta/daily_reward/daily_reward_container.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"
#include "platform/storage/temporary_data_folder.h"
#include "support/json_mutator.h"

namespace Qorv::Tazzle {
namespace {

// Gives each test its own temporary folder, in which Write puts the reward file under the name
// that the check and the loader look for.
class DailyRewardData : public ::testing::Test {
 protected:
  // The asset database is process-wide; clearing it keeps a container loaded by one test from
  // turning up in the next.
  ~DailyRewardData() override { plat::AssetDatabase::Clear(); }
  void Write(const std::string& text) {
    ASSERT_TRUE(plat::WriteFileAtomically(folder_.Path() / kDailyRewardFile, text));
  }
  // Joins the messages of the check, one per line, so that a test can look for a fragment without
  // relying on their number or order.
  std::string Errors() {
    std::string all;
    for (const DataError& error : CheckDailyRewardData(folder_.Path())) all += error.ToString() + "\n";
    return all;
  }

  plat::TemporaryDataFolder folder_;
};

TEST_F(DailyRewardData, TheShippedFileHoldsTheBuiltInSevenDays) {
  EXPECT_TRUE(CheckDailyRewardData(TAZZLE_SOURCE_DIR "/data").empty());
  const auto loaded = LoadDailyRewardData(TAZZLE_SOURCE_DIR "/data");
  EXPECT_EQ(DailyRewardContainer::Instance(), loaded);
  ASSERT_EQ(loaded->listItemReward.size(), kDailyRewardDays);
  // The shipped file and the built-in fallback must hold the same rewards: whoever changes one has
  // to change the other, or this comparison fails.
  const std::vector<ItemWithQuantity> builtin = BuiltinDailyRewards();
  for (size_t i = 0; i < kDailyRewardDays; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded->listItemReward[i].isBooster, builtin[i].isBooster);
    EXPECT_EQ(loaded->listItemReward[i].booster, builtin[i].booster);
    EXPECT_EQ(loaded->listItemReward[i].quantity, builtin[i].quantity);
  }
  // Index 1 is day 2, since the list counts from 0.
  EXPECT_EQ(loaded->listItemReward[1].booster, static_cast<int32_t>(BoosterType::CLEAR));
}

TEST_F(DailyRewardData, TheCheckNamesEveryFault) {
  // Holds five valid lines, so the entry that a case adds next is listItemReward[5]. Cases that
  // add two entries reach the full seven, which leaves the planted fault as the only one.
  const std::string six = R"({"quantity": 1}, {"quantity": 2}, {"quantity": 3}, {"quantity": 4}, {"quantity": 5}, )";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each row pairs a file text with a fragment that the errors must contain. 4294967296 is 2^32,
  // which would become 0 if cut to 32 bits and so slip through; 1e400 is beyond a double and
  // already fails as a parse error.
  const std::vector<Case> cases = {
      {"", "daily_reward.json"},
      {R"({"listItemReward": [)", "does not parse"},
      {R"({"listItemReward": [{"quantity": 1e400}]})", "does not parse"},
      {R"({"listItemReward": [)" + six + R"({"quantity": 6, "quantty": 1}, {"quantity": 7}]})", "quantty"},
      {R"({"listItemReward": [)" + six + R"({"quantity": -6}, {"quantity": 7}]})", "listItemReward[5].quantity"},
      {R"({"listItemReward": [)" + six + R"({"quantity": 4294967296}, {"quantity": 7}]})", "listItemReward[5].quantity"},
      {R"({"listItemReward": [)" + six + R"({"isBooster": true, "booster": "BOMB", "quantity": 1}, {"quantity": 7}]})",
       "\"BOMB\" is no booster type"},
      {R"({"listItemReward": [)" + six + R"({"isBooster": true, "quantity": 1}, {"quantity": 7}]})",
       "listItemReward[5].booster"},
      {R"({"listItemReward": [)" + six + R"("seven"]})", "listItemReward[5]"},
      {R"({"listItemReward": [{"quantity": 1}]})", "holds 1 lines; the box offers 7 days"},
      {R"({"listItemReward": {}})", "listItemReward"},
      {R"([])", "daily_reward.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    const std::string errors = Errors();
    // A fragment is enough: the wording around it may change, and other errors may be listed
    // beside it.
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
}

// Two outcomes of a load: a file with a value of the wrong type is replaced as a whole by the
// built-in seven days, while a well-formed but short one keeps its lines and is only logged, even
// though the check reports its length as an error.
TEST_F(DailyRewardData, ARefusedFileGivesTheBuiltInLinesAndAShortOneIsKept) {
  Write(R"({"listItemReward": [{"quantity": "many"}]})");
  plat::LogCapture log;
  EXPECT_EQ(LoadDailyRewardData(folder_.Path())->listItemReward.size(), kDailyRewardDays);
  EXPECT_TRUE(log.Contains("the built-in rewards are offered"));

  Write(R"({"listItemReward": [{"quantity": 5}, {"isBooster": true, "booster": "MEGA_CLEAR", "quantity": 1}]})");
  const auto loaded = LoadDailyRewardData(folder_.Path());
  ASSERT_EQ(loaded->listItemReward.size(), 2u);
  EXPECT_EQ(loaded->listItemReward[1].booster, static_cast<int32_t>(BoosterType::MEGA_CLEAR));
  EXPECT_EQ(log.Count("holds 2 lines"), 1u);
}

// Feeds 150 damaged variants of the shipped file to the check and the loader. Whatever the damage,
// a load must return usable lines, either from the file or from the built-in rewards.
TEST_F(DailyRewardData, MutatedFilesLoadOrGiveTheBuiltInLines) {
  std::ifstream in(TAZZLE_SOURCE_DIR "/data/daily_reward.json");
  const std::string original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A fixed seed makes the run repeatable, so the index printed on failure leads back to the same
  // variant.
  tazzle_testing::JsonMutator mutator(0xda17u);
  plat::LogCapture quiet;
  for (int i = 0; i < 150; ++i) {
    Write(mutator.Mutate(original));
    const bool accepted = CheckDailyRewardData(folder_.Path()).empty();
    const auto loaded = LoadDailyRewardData(folder_.Path());
    // Only an accepted file promises seven lines; a refused one may have been kept although it is
    // short.
    if (accepted) {
      EXPECT_GE(loaded->listItemReward.size(), kDailyRewardDays) << i;
    }
    for (const ItemWithQuantity& line : loaded->listItemReward) {
      // Holds for refused files too: a negative quantity must not come through a load.
      EXPECT_GE(line.quantity, 0) << i;
    }
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
