#pragma once
// Editor generator of the parking prototype: places one vehicle object per
// entry of a level of the parking asset, from templates by vehicleType.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "tools/parking/vehicle.h"
#include "tools/parking/vehicle_parking_asset.h"

namespace Qorv::Tazzle {

class GenerateCar final : public plat::Component {
 public:
  std::shared_ptr<Runtime::Manager::Data::VehicleParkingAreaLevelDataAsset> data;
  int32_t levelGenerate = 0;                 // 0-based index into data->levels
  std::vector<plat::TemplateRef> typeVehicle;  // by vehicleType
  std::vector<plat::Ref<Vehicle>> instanceCar;

  // Copies typeVehicle[vehicleType] for each entry whose collectToolGUID is 0,
  // named Vehicle0, Vehicle1, ... at the entry's placement. Earlier copies
  // stay; only the list is cleared. False, with one error line naming the bad
  // value and nothing created, when there is no asset, levelGenerate is not
  // one of its levels, or an entry's vehicleType has no template.
  bool Generate();
  // Kept for the editor menu; it does nothing.
  void SplitLayerCar() {}
};

}  // namespace Qorv::Tazzle
