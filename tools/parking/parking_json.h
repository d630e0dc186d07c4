#pragma once
// The vehicle-parking files as JSON. Reading is strict: text that is not JSON
// gives the parser's message with its position, a value of the wrong type
// gives its path ("vehiclesData[2].colorTypeValue: ..."); a missing key keeps
// the field's default and an unknown key is ignored, as plain records read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "tools/parking/vehicle_parking_data.h"

namespace Runtime::Manager::Data {

std::optional<SampleData> ParseSampleData(std::string_view text, std::string& error);

// The asset file: {"levels": [...], "levelData": {...}}.
struct ParkingAssetContent {
  std::vector<VehicleParkingAreaLevelData> levels;
  SampleData levelData;
};
std::optional<ParkingAssetContent> ParseParkingAsset(std::string_view text, std::string& error);
std::string ParkingAssetJson(const ParkingAssetContent& content);

}  // namespace Runtime::Manager::Data
