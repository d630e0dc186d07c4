// The game manager is the source of the analytics user properties: every
// record is followed by the current level and the player's coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/support/shell_launch.h"
#include "services/analytics/app_event_tracker.h"
#include "support/ready_analytics.h"

namespace Qorv::Tazzle {
namespace {

// Checks which user properties reach the analytics simulator with a button click, first with a
// game manager present and then without one. Properties() keeps the calls in order as "name=value"
// lines, so a comparison also catches a repeated or misplaced one.
std::vector<std::string> Properties(const plat::sdk::AnalyticsSimulator& analytics) {
  std::vector<std::string> lines;
  for (const plat::sdk::AnalyticsCall& call : analytics.calls())
    if (call.kind == "user_property") lines.push_back(call.name + "=" + plat::test::Parameter(call, "value"));
  return lines;
}

TEST(UserProperties, TheGameManagerReportsLevelAndCoins) {
  testing::ShellLaunch shell;
  shell.Launch();
  plat::sdk::AnalyticsSimulator& analytics = plat::test::ReadyAnalytics(shell.world());
  shell.manager().currentLevel->SetValue(6);
  Loftra::PlayerDataVariable::SetMoney(120);
  AppEventTracker::ClickButton("Home", "Play");
  // Exactly two lines: setting the level and the coins sends nothing by itself, only the click
  // does.
  EXPECT_EQ(Properties(analytics), (std::vector<std::string>{"unlock_level=6", "soft_currency_current=120"}));

  // The shell has to be gone first, or its game manager could still supply the values in the
  // second half.
  shell.Quit();
  plat::World world;
  plat::sdk::AnalyticsSimulator& without = plat::test::ReadyAnalytics(world);
  AppEventTracker::ClickButton("Home", "Play");
  EXPECT_TRUE(Properties(without).empty()) << "no game manager, no source: the properties are skipped";
  EXPECT_EQ(world.FindObjectOfType<GameManager>(), nullptr) << "an analytics call creates no game manager";
}

}  // namespace
}  // namespace Qorv::Tazzle
