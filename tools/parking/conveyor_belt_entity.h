#pragma once
// Scene pieces of the parking prototype: a conveyor belt that carries
// vehicles from a start point to an end point, and a garage that releases
// them. They hold their scene references; the prototype drives nothing else.
#include <cstdint>
#include <map>
#include <stop_token>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "tools/parking/conveyor_belt_arrow_visual.h"

namespace plat {
class Text;
class Transform;
}  // namespace plat

namespace Runtime::Gameplay {

struct ConveyorBeltEntityData {
  float vehiclesMoveSpeed = 0;
  float vehiclesDistanceBetween = 0;
};

class ConveyorBeltEntity final : public plat::Component {
 public:
  int32_t GUID() const { return _guid; }
  plat::Vec3 VehicleConveyingStartPoint() const { return vehicle_conveying_start_point_; }
  plat::Vec3 VehicleConveyingEndPoint() const { return vehicle_conveying_end_point_; }

  int32_t _guid = 0;
  plat::Ref<plat::Text> _leftConveyedVehiclesNumberText;
  plat::Ref<plat::Transform> _vehicleConveyingStartPointTransform;
  plat::Ref<plat::Transform> _vehicleConveyingEndPointTransform;
  plat::Ref<ConveyorBeltArrowVisual> _conveyorBeltArrowVisual;
  bool _terminateConveyorBeltMovementProcess = false;
  std::stop_source _terminateProcessCancellationTokenSource;
  ConveyorBeltEntityData conveyorBeltEntityData;
  std::vector<int32_t> _carEntitySimulatedConveyedPositionKeys;
  std::map<int32_t, plat::Vec3> _carEntitySimulatedConveyedPositionsDictionary;

 protected:
  // Reads the two points from their transforms.
  void Start() override;

 private:
  plat::Vec3 vehicle_conveying_start_point_;
  plat::Vec3 vehicle_conveying_end_point_;
};

class GarageEntity final : public plat::Component {
 public:
  int32_t GUID() const { return _guid; }

  int32_t _guid = 0;
  plat::Ref<plat::Text> _leftSpawnedVehicleNumberText;
  plat::Ref<plat::Transform> _spawnedVehicleStartPointTransform;
  plat::Ref<plat::Transform> _spawnedVehicleEndPointTransform;
};

}  // namespace Runtime::Gameplay
