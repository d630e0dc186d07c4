// End to end: the bot plays every shipped level headless to a win, with the
// cups kept in order at every frame (each cup in exactly one of the line,
// the reserve or a box).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/level_data/level_data_loader.h"
#include "board/level_data/level_data_set.h"
#include "board/level_manager.h"
#include "board/support/cup_ledger.h"
#include "board/support/level_scene_run.h"
#include "meta/hud/hud_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/input_field.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"
#include "tools/bot/automation_panel.h"
#include "tools/bot/automation_run.h"

namespace Qorv::Tazzle::testing {
namespace {

// The level HUD joins the copy, as the game's does: the bot revives through it.
LevelSceneObjects HudObjects() {
  LevelSceneObjects objects;
  AddHudObjects(objects);
  return objects;
}

// Parsing runs with exceptions off, so a missing or malformed table gives a value that is no
// object and the count is 0. The caller asserts a count above 0, because with no levels its checks
// would pass without playing anything.
int32_t ShippedLevelCount() {
  std::ifstream in(ShippedLevelData() / "levels.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  return table.is_object() && table.contains("levels") ? static_cast<int32_t>(table["levels"].size()) : 0;
}

TEST(AutomationPlaysShippedLevelsTest, EveryShippedLevelIsWonWithTheCupsInOrderAtEveryFrame) {
  const int32_t levels = ShippedLevelCount();
  ASSERT_GT(levels, 0);
  // Declared outside the inner block so that the folder outlives the world that runs in it.
  plat::TemporaryDataFolder folder;
  {
    // A fixed step of 1/60 s and a fixed seed keep the run from depending on the speed of the
    // machine.
    plat::World world(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = 1});
    RegisterAutoPlayScene(world, std::make_shared<LevelDataSet>(LoadLevelData(ShippedLevelData())), HudObjects());
    Automation* bot = CreateAutomation();

    // The board the ledger belongs to. When another board shows up a new level has begun, and its
    // cups must not be compared with those of the level before.
    plat::Ref<LevelManager> checked;
    std::unique_ptr<CupLedger> ledger;
    int faults = 0;
    const auto result = RunAutomation(world, *bot,
                                      {.range = {1, levels}, .passes = 1, .maxRevives = 100, .afterFrame = [&] {
                                         // Between two level scenes there may be no board, and
                                         // such a frame has nothing to check.
                                         LevelManager* board = LevelManager::InstanceRaw();
                                         if (!board) return;
                                         if (board != checked.Get()) {
                                           checked = board;
                                           ledger = std::make_unique<CupLedger>();
                                         }
                                         const std::string fault = ledger->Check(*board);
                                         // The counter rises only on a frame with a fault, and
                                         // just the first five are reported, since one misplaced
                                         // cup can repeat its fault on each later frame.
                                         if (!fault.empty() && faults++ < 5)
                                           ADD_FAILURE() << "level " << bot->CurrentLevel() << ": " << fault;
                                       }, .step = {}});
    EXPECT_TRUE(result.finished) << "stuck on level " << result.stuckLevel;
    // Each log line starts with the level and a comma, so the text before the comma must count 1,
    // 2, 3 up to the last level, with no line left over.
    std::istringstream lines(result.log);
    std::string line;
    for (int32_t level = 1; level <= levels; ++level) {
      ASSERT_TRUE(std::getline(lines, line)) << "no result for level " << level;
      EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(level));
    }
    EXPECT_FALSE(std::getline(lines, line)) << "one result per level";
  }
  // Unloaded after the inner block has destroyed the world, so that no later test in this process
  // finds this test's level data.
  for (std::string_view asset : {kGameConfigAsset, kLevelTableAsset, kDifficultyAsset}) plat::AssetDatabase::Unload(asset);
}

TEST(AutomationPlaysShippedLevelsTest, TheAutoPlaySceneBringsOneBotWithItsPanelAcrossItsReloads) {
  plat::TemporaryDataFolder folder;
  {
    plat::World world(plat::WorldConfig{});
    RegisterAutoPlayScene(world, std::make_shared<LevelDataSet>(LoadLevelData(ShippedLevelData())), HudObjects());
    // The scene is loaded here by its name and further down by its path, so both keys must lead to
    // the same registration.
    ASSERT_TRUE(world.scenes().LoadScene("Mugvale 1", plat::LoadSceneMode::Additive)) << "found by its name too";
    world.Step();
    Automation* bot = Automation::Instance();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->levelStart && bot->levelEnd && bot->loopCount && bot->logResult);
    // Each single load replaces the scene and brings another bot along with it, so two loads give
    // two chances for a duplicate to stay.
    for (int load = 0; load < 2; ++load) {
      world.scenes().LoadScene(kAutoPlayScenePath, plat::LoadSceneMode::Single);
      world.Step();
    }
    const auto bots = world.FindObjectsOfType<Automation>();
    ASSERT_EQ(bots.size(), 1u) << "each reload's bot is a later copy and goes";
    // The survivor must be the very first bot, not merely one bot, because a run in progress lives
    // in that object.
    EXPECT_EQ(bots[0], bot);
  }
  for (std::string_view asset : {kGameConfigAsset, kLevelTableAsset, kDifficultyAsset}) plat::AssetDatabase::Unload(asset);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
