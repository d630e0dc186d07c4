/*
 * Connects the executable to the board: it checks level data, registers the level scenes, selects
 * the level and dumps the board. SetUpBoard loads one read-only data set for both scenes. The
 * level number travels through a named variable asset instead of an argument, and the dump reads
 * whichever level manager is the current instance when it is called.
 */
#include "app/board_app.h"

#include <iostream>

#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/hud/hud_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/world/world.h"
#include "tools/bot/automation_panel.h"

namespace tazzle {

int CheckLevelDataFolder(const std::string& dir) {
  const auto errors = Qorv::Tazzle::CheckLevelData(dir);
  for (const auto& error : errors) std::cout << error.ToString() << '\n';
  std::cout << (errors.empty() ? "Level data in " + dir + " accepted"
                               : "Level data in " + dir + " refused (" + std::to_string(errors.size()) + " errors)")
            << std::endl;
  return errors.empty() ? 0 : 1;
}

void SetUpBoard(plat::World& world, const std::string& levelDataDir) {
  auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(Qorv::Tazzle::LoadLevelData(levelDataDir));
  // The shell joins the level scene and its auto-play copy with its HUD.
  Qorv::Tazzle::LevelSceneObjects shell;
  // The HUD has to be in shell before either registration, or that scene would be set up without
  // it.
  Qorv::Tazzle::AddHudObjects(shell);
  Qorv::Tazzle::RegisterMugvaleScene(world, data, shell);
  // Must stay the last use of data and shell, because both are moved away here.
  Qorv::Tazzle::RegisterAutoPlayScene(world, std::move(data), std::move(shell));
}

void SetCurrentLevel(int32_t level) {
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(level);
}

nlohmann::json BoardDump(const Qorv::Tazzle::BoardEventRecorder& events) {
  return Qorv::Tazzle::DumpBoard(Qorv::Tazzle::LevelManager::InstanceRaw(), events.events());
}

}  // namespace tazzle
