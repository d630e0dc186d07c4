// The shop and the rating box run as a player would, from the command line:
// a bought coin pack, a cancelled one, a purchase deferred past a restart,
// and five and three stars, read from the save and shell dumps and the
// simulators' files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

struct GameRun {
  nlohmann::json document;
  std::string log;
};

// A file that cannot be opened gives an empty text, so a search in it finds nothing and the test's
// own check fails.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shell sends the log to a file so that stdout carries the JSON alone. That file is
// overwritten by each run on the same folder, so the returned log belongs to this run only.
GameRun RunGame(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path logFile = dataDir / "run.log";
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' " + arguments + " 2>'" + logFile.string() + "'";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // The pipe is read to its end before pclose waits for the game; a game still writing into a
    // full pipe could otherwise never exit.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  // Parsing is told not to throw: bad or empty output gives a discarded document, which tests
  // check before they look inside.
  return {nlohmann::json::parse(out, nullptr, false), ReadText(logFile)};
}

// A save whose Main record is null counts as 0 coins, so tests can ask for the balance before
// anything was earned.
int32_t Money(const nlohmann::json& save) { return save["Main"].is_null() ? 0 : save["Main"]["money"].get<int32_t>(); }

const std::string kShopBuy = "--open-panel shop --frames 600 --input " TAZZLE_SOURCE_DIR "/data/inputs/shop-buy.txt";

TEST(StoreRun, ABoughtPackAddsItsCoinsAndIsReportedEverywhere) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), kShopBuy + " --dump-save");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(Money(run.document["save"]), 500);
  EXPECT_EQ(run.document["save"]["IAPGranted"], nlohmann::json::array({"sim-txn-1"}));
  const std::string analytics = ReadText(folder.Path() / "analytics.jsonl");
  EXPECT_NE(analytics.find(R"(["action_name","click_button_iap"])"), std::string::npos);
  // The match is on raw text, so it depends on the order of the parameters and on there being no
  // spaces between them. Adding or moving a parameter in this event breaks it.
  EXPECT_NE(analytics.find(R"(["action_name","purchase_success"],["action_type","action"],["product_id","coins_500"],["error_message",""])"),
            std::string::npos);
  EXPECT_NE(analytics.find(R"(["currency","cash"],["value","500"],["placement","shop"])"), std::string::npos);
  const std::string attribution = ReadText(folder.Path() / "attribution.jsonl");
  EXPECT_NE(attribution.find(R"("transaction_id":"sim-txn-1")"), std::string::npos);
  EXPECT_NE(attribution.find(R"("purchase_token":"simtoken-sim-txn-1")"), std::string::npos);
}

TEST(StoreRun, ACancelledPurchaseKeepsTheCoins) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), kShopBuy + " --dump-save --sim billing.purchase=cancel");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  // A cancelled purchase must leave the balance at 0 and still be reported, with the reason as its
  // error message.
  EXPECT_EQ(Money(run.document["save"]), 0);
  EXPECT_NE(ReadText(folder.Path() / "analytics.jsonl").find(R"(["error_message","UserCancelled"])"),
            std::string::npos);
}

// Three runs share one folder, and the balance goes 0, 500, 500. The second grants the pending
// purchase and shows the reward panel; the third proves that the grant is not repeated, although
// the simulator setting is the same in all three.
TEST(StoreRun, APurchaseDeferredPastARestartIsGrantedOnceAtTheNextStart) {
  plat::TemporaryDataFolder folder;
  const std::string pending = " --dump-save --dump-shell --sim billing.purchase=pending:restart";
  const GameRun first = RunGame(folder.Path(), kShopBuy + pending);
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  EXPECT_EQ(Money(first.document["save"]), 0);
  const GameRun second = RunGame(folder.Path(), "--frames 120" + pending);
  EXPECT_EQ(Money(second.document["save"]), 500);
  EXPECT_EQ(second.document["shell"]["panels"]["PanelReward"]["isActive"], true);
  const GameRun third = RunGame(folder.Path(), "--frames 120" + pending);
  EXPECT_EQ(Money(third.document["save"]), 500);
  EXPECT_EQ(third.document["shell"]["panels"]["PanelReward"]["isActive"], false);
}

TEST(StoreRun, FiveStarsRateAndReviewThreeStarsThank) {
  plat::TemporaryDataFolder folder;
  // The three-star run has to come first. It leaves the Rate preference null, so the box can open
  // again for five stars, whereas after five stars it stays closed, as the last run shows.
  const GameRun three = RunGame(folder.Path(), "--open-panel rate --dump-save --input " TAZZLE_SOURCE_DIR
                                               "/data/inputs/rate-three.txt");
  EXPECT_TRUE(three.document["save"]["preferences"]["Rate"].is_null());
  EXPECT_NE(three.log.find("Thank you for feedback!"), std::string::npos);
  const GameRun five = RunGame(folder.Path(), "--open-panel rate --dump-save --input " TAZZLE_SOURCE_DIR
                                              "/data/inputs/rate-five.txt");
  EXPECT_EQ(five.document["save"]["preferences"]["Rate"], 1);
  EXPECT_NE(five.log.find("review simulator: the review flow was requested"), std::string::npos);
  EXPECT_NE(five.log.find("review simulator: the review flow was launched"), std::string::npos);
  // The panel is requested explicitly here, so the stored rating is what keeps it shut.
  const GameRun again = RunGame(folder.Path(), "--open-panel rate --frames 120 --dump-shell");
  EXPECT_EQ(again.document["shell"]["rate"]["open"], false) << "rated: the box stays closed";
}

}  // namespace
