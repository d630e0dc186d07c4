#pragma once
// The vehicle-parking level records: parked vehicles per level, and the
// import file's shape (SampleData with its VehicleData entries).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "tools/parking/entity_color_type.h"

namespace Runtime::Manager::Data {

struct VehicleParkingData {
  int32_t vehicleUid = 0;
  int32_t vehicleType = 0;  // index of the vehicle's template
  Runtime::Definition::EntityColorType colorType = Runtime::Definition::EntityColorType::A;
  plat::Vec3 localPos;
  plat::Vec3 localRot;  // Euler degrees
  plat::Vec3 localScale{1, 1, 1};
  bool isHideCar = false;
  int32_t collectToolGUID = 0;  // not 0: an entry the generator skips

  VehicleParkingData() = default;
  VehicleParkingData(int32_t vehicleUid, int32_t vehicleType, Runtime::Definition::EntityColorType colorType,
                     plat::Vec3 localPos, plat::Vec3 localRot, plat::Vec3 localScale, bool isHideCar,
                     int32_t collectToolGUID)
      : vehicleUid(vehicleUid),
        vehicleType(vehicleType),
        colorType(colorType),
        localPos(localPos),
        localRot(localRot),
        localScale(localScale),
        isHideCar(isHideCar),
        collectToolGUID(collectToolGUID) {}
};

struct VehicleParkingAreaLevelData {
  std::string contextLevelId;
  std::vector<VehicleParkingData> vehicles;
  std::vector<int32_t> collectToolGUIDs;
};

// One vehicle of the import file.
struct VehicleData {
  int32_t vehicleUid = 0;
  int32_t vehicleType = 0;
  bool isHideCar = false;
  int32_t colorTypeValue = 0;  // a member number of EntityColorType
  float localPosValueX = 0, localPosValueY = 0, localPosValueZ = 0;
  float localRotValueX = 0, localRotValueY = 0, localRotValueZ = 0;
};

// The import file.
struct SampleData {
  int32_t levelIndex = 0;
  std::vector<VehicleData> vehiclesData;
};

}  // namespace Runtime::Manager::Data
