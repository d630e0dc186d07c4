// The decor room played through the executable: the shipped script buys and
// places a chair with 3 stars, the purchase is saved and reported, a later
// run finds it placed, the same seed and script give the same documents,
// and runs killed in the middle of a buying spree leave whole records.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;
using tazzle::testing::KillRunAfter;
using tazzle::testing::RunGame;

const std::string kDecorScript = TAZZLE_SOURCE_DIR "/data/inputs/decor-room.txt";

std::string Param(const nlohmann::json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
  return {};
}

void StoreRecord(int32_t level, int32_t stars) {
  Qorv::Loftra::PlayerData record;
  record.currentLevel = level;
  record.countStar = stars;
  ASSERT_TRUE(Qorv::Tazzle::SavePlayerRecord(record));
}

TEST(DecorRun, TheScriptBuysAndPlacesAChairThatALaterRunStillShows) {
  plat::TemporaryDataFolder folder;
  StoreRecord(3, 3);
  const GameRun run = RunGame(folder.Path(), "--scene Menu --seed 5 --input " + kDecorScript + " --dump-shell --dump-save");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& decor = run.document["shell"]["tray"]["decor"];
  EXPECT_EQ(decor["slots"]["Chair"], "chair_wooden") << run.log;
  EXPECT_EQ(decor["editMode"], true);
  const nlohmann::json& main = run.document["save"]["Main"];
  EXPECT_EQ(main["countStar"], 0);
  EXPECT_EQ(main["items"], nlohmann::json::array({"chair_wooden"}));
  EXPECT_EQ(main["decors"]["Chair"], "chair_wooden") << main.dump();
  const auto currency = tazzle::testing::AnalyticsEvents(folder.Path(), "soft_currency");
  ASSERT_EQ(currency.size(), 1u) << "the purchase is reported";
  EXPECT_EQ(Param(currency[0], "currency"), "cash");
  EXPECT_EQ(Param(currency[0], "placement"), "star");
  EXPECT_EQ(Param(currency[0], "action_name"), "out");
  EXPECT_EQ(Param(currency[0], "value"), "3");

  const GameRun later = RunGame(folder.Path(), "--scene Menu --frames 30 --dump-shell");
  ASSERT_FALSE(later.document.is_discarded()) << later.log;
  EXPECT_EQ(later.document["shell"]["tray"]["decor"]["slots"]["Chair"], "chair_wooden");
  EXPECT_EQ(later.document["shell"]["tray"]["decor"]["camera"], "CameraOverview");
}

TEST(DecorRun, TheSameSeedAndScriptGiveTheSameDocuments) {
  nlohmann::json documents[2];
  for (nlohmann::json& document : documents) {
    plat::TemporaryDataFolder folder;
    StoreRecord(3, 3);
    document = RunGame(folder.Path(), "--scene Menu --seed 9 --input " + kDecorScript + " --dump-shell --dump-save").document;
    ASSERT_FALSE(document.is_discarded());
    // Moments of the device clock differ from run to run.
    document["shell"]["tray"].erase("hearts");
    document["save"].erase("EnergyTime");
  }
  EXPECT_EQ(documents[0]["shell"]["tray"]["decor"], documents[1]["shell"]["tray"]["decor"]);
  EXPECT_EQ(documents[0]["save"]["Main"], documents[1]["save"]["Main"]);
}

// Every item that level 10 may buy, category by category, in one script.
std::filesystem::path SpreeScript(const std::filesystem::path& dir, std::map<std::string, int>& prices) {
  const nlohmann::json catalogue =
      nlohmann::json::parse(std::ifstream(TAZZLE_SOURCE_DIR "/data/tray_puzzle/decor.json"));
  std::map<std::string, std::vector<std::string>> byCategory;
  for (const nlohmann::json& item : catalogue["items"]) {
    if (item["price"] == 0 || item["isComingSoon"] == true || item["levelUnlock"].get<int>() > 10) continue;
    byCategory[item["category"]].push_back(item["id"]);
    prices[item["id"]] = item["price"];
  }
  const std::filesystem::path path = dir / "spree.txt";
  std::ofstream script(path);
  double t = 0.3;
  const auto line = [&](const std::string& what) {
    script << t << " tap " << what << '\n';
    t += 0.25;
  };
  line("TabDecor");
  line("DecorEdit");
  for (const auto& [category, ids] : byCategory) {
    line("Slot" + category);
    for (const std::string& id : ids) line("DecorBuy_" + id);
    line("DecorStopSelect");
  }
  return path;
}

// A run killed while it buys leaves the stars and the owned items both old or
// both new: the stars left and the prices of the owned items always add up to
// what the record started with.
TEST(DecorRun, KillsDuringPurchasesNeverLeaveHalfARecord) {
  plat::TemporaryDataFolder folder;
  constexpr int32_t kStars = 500;
  StoreRecord(10, kStars);
  std::map<std::string, int> prices;
  const std::string script = SpreeScript(folder.Path(), prices).string();
  unsigned seed = 11;
  size_t owned = 0;
  for (int round = 0; round < 4; ++round) {
    seed = seed * 1103515245U + 12345U;
    ASSERT_TRUE(KillRunAfter(folder.Path(), {"--scene", "Menu", "--input", script, "--frames", "100000000"},
                             static_cast<int>(400 + (seed >> 8) % 1200)))
        << round;

    const GameRun next = RunGame(folder.Path(), "--scene Menu --frames 5 --dump-save");
    ASSERT_FALSE(next.document.is_discarded()) << next.log;
    EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << round << ": " << next.log;
    const nlohmann::json& main = next.document["save"]["Main"];
    int64_t spent = 0;
    for (const nlohmann::json& id : main["items"]) spent += prices.at(id.get<std::string>());
    EXPECT_EQ(main["countStar"].get<int64_t>() + spent, kStars) << round << ": " << main.dump();
    EXPECT_GE(main["items"].size(), owned) << "nothing bought is lost";
    owned = main["items"].size();
  }
}

}  // namespace
