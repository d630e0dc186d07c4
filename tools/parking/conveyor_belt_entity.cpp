/*
 * Copies both end points' positions once at start, so later moves of those transforms are not
 * followed; an empty reference leaves its point unchanged.
 */
#include "tools/parking/conveyor_belt_entity.h"

#include "platform/scene/transform.h"

namespace Runtime::Gameplay {

void ConveyorBeltEntity::Start() {
  if (const plat::Transform* start = _vehicleConveyingStartPointTransform.Get())
    vehicle_conveying_start_point_ = start->position();
  if (const plat::Transform* end = _vehicleConveyingEndPointTransform.Get())
    vehicle_conveying_end_point_ = end->position();
}

}  // namespace Runtime::Gameplay
