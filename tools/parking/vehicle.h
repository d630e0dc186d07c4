#pragma once
// A parked vehicle of the parking prototype: its level entry, and the test
// whether another object stands in its way along its forward axis.
#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"
#include "platform/scene/component.h"
#include "tools/parking/vehicle_parking_data.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class Vehicle final : public plat::Component {
 public:
  static constexpr float kRayLength = 10;

  Runtime::Manager::Data::VehicleParkingData Data;
  plat::LayerMask maskRaycast = plat::LayerMask::DefaultRaycastLayers();

  // Casts `ray` kRayLength units against maskRaycast (`distance` is not
  // used); the nearest hit that is not this vehicle's own object.
  bool RayCast(const plat::Ray& ray, plat::GameObject*& hitGO, float distance);
  // Tries rays along the forward axis from the middle of the right side, of
  // the left side, then of the front of its box collider; logs
  // "<name>hit<other>" at the first hit. False without a box collider.
  bool RayCastTest();
};

}  // namespace Qorv::Tazzle
