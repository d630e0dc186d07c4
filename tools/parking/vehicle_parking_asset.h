#pragma once
// The vehicle-parking levels as an asset of the project's data, stored as a
// JSON file ("parking/parking_levels.json"), and their import from the
// level designer's export file.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "tools/parking/parking_json.h"
#include "tools/parking/vehicle_parking_data.h"

namespace Runtime::Manager::Data {

inline constexpr std::string_view kParkingAssetFile = "parking/parking_levels.json";

class VehicleParkingAreaLevelDataAsset final : public plat::Asset {
 public:
  std::vector<VehicleParkingAreaLevelData> levels;  // level n at index n - 1
  SampleData levelData;                            // the file of the last import

  // The editor command: reads `filePath` (inside the project's data folder)
  // and replaces the vehicles of level `levelIndex` (1-based) with its
  // vehicles, at scale 0.8. False, with one error line and nothing changed,
  // when the file is missing ("File does not exist."), is not JSON for the
  // record (the reader's message and position), or the level is not in
  // `levels`.
  bool ImportDataFromJson(std::string_view filePath, int levelIndex);

  // The asset file; false with one error line when it cannot be read.
  bool Load(const std::filesystem::path& path);
  // Atomically; false with one error line.
  bool Save(const std::filesystem::path& path) const;
};

}  // namespace Runtime::Manager::Data
