// Granting reward lines: stock and coins, the currency report, the record on
// disk after every claim, and the lines that are skipped.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/player_record_store.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"
#include "meta/support/shell_launch.h"
#include "support/ready_analytics.h"

namespace Qorv::Tazzle {
namespace {

// Grants lists of reward lines through the game manager and compares every trace they leave: the
// record in memory, the stored record, the log, the analytics and the coin event. Each row of the
// table runs in a newly launched shell, so stock, files and reported events start afresh. A row
// lists the lines to grant, the coins held before, and the expected totals, saves and reports.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr auto kClear = static_cast<int32_t>(BoosterType::CLEAR);
constexpr auto kSortLine = static_cast<int32_t>(BoosterType::SORT_LINE);

// A booster line sets its flag and type. The coin helper below leaves both at their defaults, and
// that is what makes its line one of coins.
ItemWithQuantity Booster(int32_t type, int32_t quantity) { return {.isBooster = true, .booster = type, .quantity = quantity}; }
ItemWithQuantity Coins(int32_t quantity) { return {.quantity = quantity}; }

TEST(Claim, GrantsEachLineAndLeavesTheRecordSaved) {
  struct Case {
    std::string name;
    std::vector<ItemWithQuantity> lines;
    int32_t coinsBefore;
    int32_t coins, clearStock, sortLineStock;
    size_t saves;
    std::vector<std::string> currency;  // the values of the soft_currency events sent
    std::string skipped;                // a logged skip, when any
  };
  // In the last row the coins start 10 below the maximum, so 100 more stop at the maximum while
  // the currency event still reports 100; the clear stock stays full when 9 are added. That row
  // saves twice because boosters follow the coins, whereas coins that come last are saved together
  // with the boosters before them.
  const std::vector<Case> cases = {
      {"booster and coins", {Booster(kClear, 2), Coins(50)}, 10, 60, 2, 0, 1,
       {"50"}, ""},
      {"boosters only", {Booster(kClear, 1), Booster(kSortLine, 3)}, 0, 0, 1, 3, 1, {}, ""},
      {"unconfigured booster", {Booster(17, 5), Coins(5)}, 0, 5, 0, 0, 1, {"5"}, "booster 17 has no configuration"},
      {"negative quantity", {Booster(kClear, -4), Coins(-20)}, 30, 30, 0, 0, 0, {}, "quantity -4 skipped"},
      {"coins saturate", {Coins(100), Booster(kClear, kMax), Booster(kClear, 9)}, kMax - 10, kMax, kMax, 0, 2,
       {"100"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ShellLaunch shell;
    shell.Launch();
    plat::sdk::AnalyticsSimulator& analytics = plat::test::ReadyAnalytics(shell.world());
    // Set directly in the field, so it raises no event and causes no save that could be counted as
    // the claim's.
    shell.record().money = c.coinsBefore;
    std::vector<int32_t> collected;
    auto listen = plat::EventBus::Listen<CollectMoneyEvent>([&](const CollectMoneyEvent& e) { collected.push_back(e.changeCollect); });
    plat::LogCapture log;
    shell.manager().Claim(c.lines, "Shop");

    EXPECT_EQ(shell.record().money, c.coins);
    // The lookup can be dereferenced even in rows that grant no boosters, because the launch gives
    // the record an entry for each configured type.
    EXPECT_EQ(shell.record().FindBooster(kClear)->count, c.clearStock);
    EXPECT_EQ(shell.record().FindBooster(kSortLine)->count, c.sortLineStock);
    // Saves are counted by their log lines; the capture starts after the launch, so it holds the
    // claim's alone.
    EXPECT_EQ(log.Count("SaveData"), c.saves);
    std::vector<std::string> values;
    for (const plat::sdk::AnalyticsCall* event : analytics.Events("soft_currency")) {
      EXPECT_EQ(plat::test::Parameter(*event, "placement"), "Shop");
      EXPECT_EQ(plat::test::Parameter(*event, "currency"), "cash");
      values.push_back(plat::test::Parameter(*event, "value"));
    }
    EXPECT_EQ(values, c.currency);
    if (!c.skipped.empty()) {
      EXPECT_TRUE(log.Contains(c.skipped));
      EXPECT_TRUE(log.Contains("Claim(Shop)")) << "the skip names the placement";
    }
    // With nothing stored this yields a default record, so the comparison is made only for rows
    // that save.
    const auto stored = plat::SaveStore::Load(kPlayerRecordKey, Loftra::PlayerData{});
    if (c.saves > 0) {
      EXPECT_EQ(stored, shell.record()) << "the record on disk holds every line";
    }
    // The coin event carries what the record really gained. In the saturating row that is 10, not
    // the 100 granted, and without a gain no event is expected.
    const int32_t gain = c.coins - c.coinsBefore;
    EXPECT_EQ(collected, gain > 0 ? std::vector<int32_t>{gain} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
