/*
 * Places one level's vehicles in two passes over the same list: the first checks the entries and
 * the second instantiates them, so a bad vehicleType stops the run before the scene or instanceCar
 * changes. Both passes must skip the same entries, because the second indexes typeVehicle without
 * a check of its own.
 */
#include "tools/parking/generate_car.h"

#include <string>

#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {

bool GenerateCar::Generate() {
  if (!data) {
    plat::Log::Error("GenerateCar: no parking asset is set");
    return false;
  }
  if (levelGenerate < 0 || static_cast<size_t>(levelGenerate) >= data->levels.size()) {
    plat::Log::Error("GenerateCar: levelGenerate " + std::to_string(levelGenerate) + " is not one of the asset's " +
                     std::to_string(data->levels.size()) + " levels");
    return false;
  }
  const auto& vehicles = data->levels[static_cast<size_t>(levelGenerate)].vehicles;
  for (size_t i = 0; i < vehicles.size(); ++i) {
    const int32_t type = vehicles[i].vehicleType;
    // Skipped before the type check, so an entry that is not placed may carry a vehicleType
    // without a template.
    if (vehicles[i].collectToolGUID != 0) continue;
    if (type < 0 || static_cast<size_t>(type) >= typeVehicle.size() || !typeVehicle[static_cast<size_t>(type)]) {
      plat::Log::Error("GenerateCar: vehicleType " + std::to_string(type) + " of entry " + std::to_string(i) +
                       " (vehicleUid " + std::to_string(vehicles[i].vehicleUid) + ") has no template");
      return false;
    }
  }
  instanceCar.clear();
  // Counts placed entries, not list positions: if the second of three is skipped, the third
  // becomes Vehicle1.
  int counter = 0;
  for (const auto& entry : vehicles) {
    if (entry.collectToolGUID != 0) continue;
    plat::GameObject* car = plat::Instantiate(typeVehicle[static_cast<size_t>(entry.vehicleType)], entry.localPos,
                                              plat::Quat::Euler(entry.localRot));
    car->SetName("Vehicle" + std::to_string(counter++));
    car->transform().SetLocalScale(entry.localScale);
    Vehicle* vehicle = car->GetComponent<Vehicle>();
    // A template need not carry a Vehicle; one is added here to hold the entry.
    if (!vehicle) vehicle = car->AddComponent<Vehicle>();
    vehicle->Data = entry;
    instanceCar.emplace_back(vehicle);
  }
  return true;
}

}  // namespace Qorv::Tazzle
