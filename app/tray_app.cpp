/*
 * Connects the executable to the tray puzzle, whose data comes in two parts: the tray levels and
 * the decor catalogue. Both are checked as one verdict and loaded together before the scenes are
 * registered. As with the board, the level is passed through a named variable asset, but a
 * separate one.
 */
#include "app/tray_app.h"

#include <iostream>
#include <memory>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/decor/decor_catalogue.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/tray_board_dump.h"

namespace tazzle {

int CheckTrayDataFolder(const std::string& dir) {
  const auto errors = Qorv::Loftra::CheckTrayData(dir);
  for (const auto& error : errors) std::cout << error.ToString() << '\n';
  const auto decor = Qorv::Tazzle::CheckDecorCatalogueFile(dir);
  for (const auto& error : decor) std::cout << error << '\n';
  // Refusals of both parts are counted together: two tray errors and one decor error print "3
  // errors". Past this branch decor is empty, so the tray errors alone decide the verdict.
  if (!decor.empty()) {
    std::cout << "Tray data in " + dir + " refused (" + std::to_string(errors.size() + decor.size()) + " errors)"
              << std::endl;
    return 1;
  }
  std::cout << (errors.empty() ? "Tray data in " + dir + " accepted"
                               : "Tray data in " + dir + " refused (" + std::to_string(errors.size()) + " errors)")
            << std::endl;
  return errors.empty() ? 0 : 1;
}

void SetUpTrayPuzzle(plat::World& world, const std::string& levelDataDir) {
  Qorv::Loftra::LoadTrayData(levelDataDir);
  // Loading only returns the catalogue; it has to be installed to take effect.
  Qorv::Tazzle::InstallDecorCatalogue(Qorv::Tazzle::LoadDecorCatalogue(levelDataDir));
  Qorv::Loftra::RegisterSampleScene(world);
  Qorv::Loftra::RegisterTrayScenes(world);
}

void SetTrayLevel(int32_t level) {
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetValue(level);
}

nlohmann::json TrayBoardDump(const Qorv::Tazzle::BoardEventRecorder& events) {
  return Qorv::Loftra::DumpTrayBoard(Qorv::Loftra::LevelManager::InstanceRaw(), events.events());
}

}  // namespace tazzle
