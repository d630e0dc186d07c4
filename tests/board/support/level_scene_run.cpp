/*
 * Plays a real level scene in a fresh world. The constructor puts everything the scene reads in
 * place before LoadScene: the optional config file, the level data and the level number. The
 * destructor ends the world and then unloads the shared assets.
 */
#include "board/support/level_scene_run.h"

#include <fstream>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"

namespace Qorv::Tazzle::testing {

LevelSceneRun::LevelSceneRun(Options options) {
  if (options.levelConfig)
    std::ofstream(privateFolder_.Path() / "levelconfig.json", std::ios::trunc) << *options.levelConfig;
  world_ = std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = options.seed});
  auto data = std::make_shared<LevelDataSet>(LoadLevelData(options.levelData));
  // The edit has to run here: from the next line on the data is held as const and shared with the
  // scene.
  if (options.edit) options.edit(*data);
  data_ = std::move(data);
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->SetValue(options.level);
  RegisterMugvaleScene(*world_, data_, std::move(options.added));
  world_->scenes().LoadScene(kMugvaleScene);
}

LevelSceneRun::~LevelSceneRun() {
  // The world is ended before the assets and data are let go, so its objects never outlive what
  // they were built from.
  world_.reset();
  // The next test starts without this run's level data.
  for (std::string_view asset : {kGameConfigAsset, kLevelTableAsset, kDifficultyAsset})
    plat::AssetDatabase::Unload(asset);
  data_.reset();
}

LevelManager& LevelSceneRun::board() {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board) ADD_FAILURE() << "the level scene has no LevelManager";
  return *board;
}

nlohmann::json LevelSceneRun::Dump() const { return DumpBoard(LevelManager::InstanceRaw(), events_.events()); }

}  // namespace Qorv::Tazzle::testing
