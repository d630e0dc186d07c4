/*
 * Sets up one headless run of the tray scene and takes it down again. The constructor works in a
 * fixed order: storage folder, world, random source, level data, game objects, variables, and the
 * scene last, so that the scene starts on the chosen data and level. Assets, the random source and
 * the cash factor are shared by the whole process, which is why they are set or reset here and
 * mostly undone in the destructor.
 */
#include "sibling_game/support/tray_scene_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/tray_board_dump.h"
#include "support/ready_analytics.h"

namespace Qorv::Loftra::testing {

TraySceneRun::TraySceneRun(Options options) {
  // Comes before anything that loads or saves, so the run's stores use this folder from the start.
  if (options.ownDataFolder) folder_.emplace();
  world_ = std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = options.seed});
  if (options.random) {
    previousRandom_ = plat::Random::SetSource(options.random);
    // Kept apart from previousRandom_, which could not tell a null previous source from no
    // replacement.
    replacedRandom_ = true;
  }
  TrayDataSet data = LoadTrayData(options.data);
  if (options.edit) {
    options.edit(data);
    // Has to happen before the objects and the scene are built, or they would start on unedited
    // data.
    RegisterTrayData(data);
  }
  // A static that outlives the run, so a value left by an earlier test would carry over.
  LevelManager::FactorCash = 1;
  if (options.readyAnalytics) analytics_ = &plat::test::ReadyAnalytics(*world_);
  record_ = plat::AssetDatabase::Create<PlayerDataVariable>(kPlayerDataAsset);
  // The game manager loads the stores; the level is then set as --level sets it.
  BuildTrayObjects(*world_);
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset)->SetValue(options.level);
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayStageIndexAsset)->SetRawValue(options.stageIndexBefore);
  RegisterSampleScene(*world_);
  world_->scenes().LoadScene(kSampleScene);
}

TraySceneRun::~TraySceneRun() {
  // The world goes first: objects destroyed with it may still use the random source, the assets
  // and the storage folder.
  world_.reset();
  if (replacedRandom_) plat::Random::SetSource(previousRandom_);
  // Unloaded so that the next run's GetOrCreate does not pick up this run's values.
  for (const char* asset : {kTrayCurrentLevelAsset, kTrayStageIndexAsset, kPlayerDataAsset, kTableInfoAsset,
                            kCountDownEnergyAsset})
    plat::AssetDatabase::Unload(asset);
  for (std::string_view asset : {kTrayGameConfigAsset, kTrayLevelTableAsset}) plat::AssetDatabase::Unload(asset);
}

LevelManager& TraySceneRun::board() {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board) ADD_FAILURE() << "the tray scene has no LevelManager";
  return *board;
}

void TraySceneRun::Seconds(float seconds) { Frames(static_cast<int64_t>(std::lround(seconds * 60))); }

int64_t TraySceneRun::EventCount(std::string_view name) const {
  return std::ranges::count_if(events_.events(), [name](const auto& entry) { return entry.name == name; });
}

int64_t TraySceneRun::AnalyticsCount(std::string_view name) const {
  // Fails the test as well as returning 0, so a test that expects no events cannot pass just
  // because analytics was not set up.
  EXPECT_TRUE(analytics_) << "the run was built without readyAnalytics";
  if (!analytics_) return 0;
  return std::ranges::count_if(analytics_->calls(), [name](const auto& call) { return call.name == name; });
}

nlohmann::json TraySceneRun::Dump() const { return DumpTrayBoard(LevelManager::InstanceRaw(), events_.events()); }

}  // namespace Qorv::Loftra::testing
