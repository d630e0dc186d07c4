// The check of missions.json and free_coins.json: each refused rule names
// its field, and a refused file leaves its part empty when loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "meta/shell_data/shell_data.h"
#include "platform/assets/asset_database.h"
#include "platform/storage/temporary_data_folder.h"

namespace Qorv::Tazzle {
namespace {

// Writes small variants of two valid JSON texts to a temporary folder and checks how the shell
// data reader judges them. Each case starts from the good texts here and breaks one of them with
// Replace(), so the first error reported can only come from that change. The first test looks at
// the refusal's text through CheckShellData(). The second loads a refused file beside a good one
// and looks at the resulting configs.
const char* kGoodMissions = R"({
  "missions": [
    {"id": "a", "kind": "CompleteLevel", "require": 3, "name": {"text": "A"}, "description": {"text": "Win {0}"}},
    {"id": "b", "kind": "UseBooster", "booster": "CLEAR", "require": 1, "name": {"text": "B"}, "description": {"text": "Use {0}"}}
  ],
  "reward1": [{"quantity": 10}],
  "reward2": [{"isBooster": true, "booster": "SORT_LINE", "quantity": 1}]
})";
const char* kGoodFreeCoins = R"({"rewards": [{"icon": "icon_cash", "text": "x50", "item": {"quantity": 50}}]})";

// The stream is a temporary, closed at the end of the statement, so the file is complete before
// anything reads it.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Changes only the first match. A pattern that is not found fails the test, since the case would
// otherwise run on the unbroken text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ShellData, EachBrokenRuleIsRefusedWithItsField) {
  struct Case {
    std::string name;
    std::string missions;
    std::string freeCoins;
    std::string expected;  // a part of the one refusal's text; empty: accepted
  };
  // Some cases depend on details. The repeated id is reported at index 1, where it occurs the
  // second time. "Win {1}" asks for a second argument that is not supplied. "50}" matches the
  // quantity and not the text "x50", which is followed by a quote. The first 40 characters stop
  // inside the first mission. The 5000 nested arrays must come back as an ordinary refusal of
  // missions.json.
  const std::vector<Case> cases = {
      {"shipped form", kGoodMissions, kGoodFreeCoins, ""},
      {"target 0", Replace(kGoodMissions, "\"require\": 3", "\"require\": 0"), kGoodFreeCoins,
       "missions[0].require: a target below 1"},
      {"repeated id", Replace(kGoodMissions, "\"id\": \"b\"", "\"id\": \"a\""), kGoodFreeCoins,
       "missions[1].id: mission id \"a\" is repeated"},
      {"unknown kind", Replace(kGoodMissions, "CompleteLevel", "Jump"), kGoodFreeCoins, "\"Jump\" is no mission kind"},
      {"unknown booster", Replace(kGoodMissions, "\"CLEAR\"", "\"NUKE\""), kGoodFreeCoins, "\"NUKE\" is no booster type"},
      {"description that does not format", Replace(kGoodMissions, "Win {0}", "Win {1}"), kGoodFreeCoins,
       "missions[0].description.text: does not format"},
      {"target of the wrong type", Replace(kGoodMissions, "\"require\": 3", "\"require\": \"3\""), kGoodFreeCoins,
       "missions[0].require"},
      {"a target no int32 holds", Replace(kGoodMissions, "\"require\": 3", "\"require\": 1e300"), kGoodFreeCoins,
       "missions[0].require"},
      {"negative gift", Replace(kGoodMissions, "\"quantity\": 10", "\"quantity\": -10"), kGoodFreeCoins,
       "reward1[0].quantity: a quantity below 0"},
      {"negative free coins", kGoodMissions, Replace(kGoodFreeCoins, "50}", "-50}"), "rewards[0].item.quantity"},
      {"truncated", std::string(kGoodMissions).substr(0, 40), kGoodFreeCoins, "missions.json"},
      {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), kGoodFreeCoins, "missions.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::TemporaryDataFolder folder;
    // Both files are always written, so a refusal never stems from an absent one.
    Write(folder.Path() / kMissionsFile, c.missions);
    Write(folder.Path() / kFreeCoinsFile, c.freeCoins);
    const std::vector<DataError> errors = CheckShellData(folder.Path());
    if (c.expected.empty()) {
      EXPECT_TRUE(errors.empty()) << errors.front().ToString();
      continue;
    }
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().ToString().find(c.expected), std::string::npos) << errors.front().ToString();
  }
}

TEST(ShellData, ARefusedFileLeavesItsPartEmpty) {
  plat::TemporaryDataFolder folder;
  // Only the missions file is broken, with a target of -2, below the minimum of 1.
  Write(folder.Path() / kMissionsFile, Replace(kGoodMissions, "\"require\": 3", "\"require\": -2"));
  Write(folder.Path() / kFreeCoinsFile, kGoodFreeCoins);
  LoadShellData(folder.Path());
  ASSERT_TRUE(MissionConfig::Instance());
  // Mission "b" and reward1 are valid in themselves but are dropped as well: a file is taken whole
  // or not at all.
  EXPECT_TRUE(MissionConfig::Instance()->board.missions.empty());
  EXPECT_TRUE(MissionConfig::Instance()->board.reward1.empty());
  // The good file still loads beside the refused one.
  ASSERT_EQ(FreeCoinsConfig::Instance()->rewards.size(), 1u);
  EXPECT_EQ(FreeCoinsConfig::Instance()->rewards[0].item.quantity, 50);
  // Leaves an empty asset database for whichever test runs next.
  plat::AssetDatabase::Clear();
}

}  // namespace
}  // namespace Qorv::Tazzle
