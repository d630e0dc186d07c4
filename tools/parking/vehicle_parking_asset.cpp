/*
 * Fills the asset's levels from its own file, or one level at a time from an export file, and
 * writes them back. Import and Load both parse into a temporary and move it into the members only
 * after the checks have passed, so a failure leaves the asset as it was. An import changes memory
 * only; it takes a Save to reach the disk.
 */
#include "tools/parking/vehicle_parking_asset.h"

#include <string>

#include "platform/log/log.h"
#include "platform/storage/file_io.h"
#include "tools/project/project_data_folder.h"

namespace Runtime::Manager::Data {

using Runtime::Definition::EntityColorType;

bool VehicleParkingAreaLevelDataAsset::ImportDataFromJson(std::string_view filePath, int levelIndex) {
  const std::filesystem::path path = Qorv::Tazzle::ProjectDataFolder::Root() / filePath;
  // Passing an error code keeps is_regular_file from throwing; a failed query counts as a missing
  // file, and so does a directory.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) {
    plat::Log::Error("File does not exist.");
    return false;
  }
  const std::optional<std::string> text = plat::ReadWholeFile(path);
  if (!text) {
    plat::Log::Error("File does not exist.");
    return false;
  }
  std::string error;
  std::optional<SampleData> sample = ParseSampleData(*text, error);
  if (!sample) {
    plat::Log::Error(path.string() + ": " + error);
    return false;
  }
  // With 3 levels, 1 to 3 pass and 3 selects levels[2]. The argument picks the target; the
  // levelIndex inside the file is only stored and logged.
  if (levelIndex < 1 || static_cast<size_t>(levelIndex) > levels.size()) {
    plat::Log::Error("level " + std::to_string(levelIndex) + " is not one of the asset's " +
                     std::to_string(levels.size()) + " levels");
    return false;
  }
  levelData = std::move(*sample);
  plat::Log::Info(std::to_string(levelData.levelIndex));
  VehicleParkingAreaLevelData& target = levels[static_cast<size_t>(levelIndex - 1)];
  plat::Log::Info(target.contextLevelId);
  // Only the vehicles are replaced; the level's contextLevelId and collectToolGUIDs stay. The new
  // entries get collectToolGUID 0, so GenerateCar does not skip them.
  target.vehicles.clear();
  for (const VehicleData& v : levelData.vehiclesData)
    target.vehicles.emplace_back(v.vehicleUid, v.vehicleType, static_cast<EntityColorType>(v.colorTypeValue),
                                 plat::Vec3{v.localPosValueX, v.localPosValueY, v.localPosValueZ},
                                 plat::Vec3{v.localRotValueX, v.localRotValueY, v.localRotValueZ},
                                 plat::Vec3{0.8f, 0.8f, 0.8f}, v.isHideCar, 0);
  return true;
}

bool VehicleParkingAreaLevelDataAsset::Load(const std::filesystem::path& path) {
  const std::optional<std::string> text = plat::ReadWholeFile(path);
  if (!text) {
    plat::Log::Error(path.string() + ": cannot be read");
    return false;
  }
  std::string error;
  std::optional<ParkingAssetContent> content = ParseParkingAsset(*text, error);
  if (!content) {
    plat::Log::Error(path.string() + ": " + error);
    return false;
  }
  levels = std::move(content->levels);
  levelData = std::move(content->levelData);
  return true;
}

bool VehicleParkingAreaLevelDataAsset::Save(const std::filesystem::path& path) const {
  return plat::WriteFileAtomically(path, ParkingAssetJson({levels, levelData}) + "\n");
}

}  // namespace Runtime::Manager::Data
