/*
 * Loads the parking asset, imports one level file into it and saves it to the same path. A failing
 * step returns 1 at once, so after a failed load or import nothing is saved. The command's
 * callback sets the project data folder first, because the asset path is built from its root.
 */
#include "tools/cli/parking_commands.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "platform/log/log.h"
#include "tools/parking/vehicle_parking_asset.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {

using Runtime::Manager::Data::kParkingAssetFile;
using Runtime::Manager::Data::VehicleParkingAreaLevelDataAsset;

int RunImportParking(const std::string& file, int level) {
  const std::filesystem::path asset_path = ProjectDataFolder::Root() / kParkingAssetFile;
  VehicleParkingAreaLevelDataAsset asset;
  if (!asset.Load(asset_path)) return 1;
  if (!asset.ImportDataFromJson(file, level)) return 1;
  if (!asset.Save(asset_path)) return 1;
  // Levels count from 1, so level 3 is levels[2]. The index is used only after the import for that
  // level has succeeded.
  plat::Log::Info("import-parking: level " + std::to_string(level) + " of " + asset_path.string() + " now holds " +
                  std::to_string(asset.levels[static_cast<size_t>(level - 1)].vehicles.size()) + " vehicles");
  return 0;
}

void AddParkingCommands(CLI::App& app) {
  auto* command = app.add_subcommand(
      "import-parking", "Import a vehicle-parking level file into one level of " + std::string(kParkingAssetFile));
  // Shared with the callback, which reads the values after this function has returned.
  auto file = std::make_shared<std::string>();
  auto level = std::make_shared<int>(1);
  auto folder = std::make_shared<std::string>();
  command->add_option("FILE", *file, "The level file, inside the project's data folder")->required();
  command->add_option("--level", *level, "The asset's level to fill (1-based)")->required();
  command->add_option("--project-data", *folder, "The project's data folder (default: data/ of the source tree)");
  command->callback([file, level, folder] {
    if (!folder->empty()) ProjectDataFolder::SetRoot(*folder);
    if (const int code = RunImportParking(*file, *level); code != 0) throw CLI::RuntimeError(code);
  });
}

}  // namespace Qorv::Tazzle
