/*
 * Logs the forward vector as "(x, y, z)" with six decimals per number, so straight along z reads
 * (0.000000, 0.000000, 1.000000).
 */
#include "framework/scene_helpers/small_helpers.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/transform.h"

namespace Qorv::Loftra {

void GetDirection::GetDirectionTransform() {
  const plat::Vec3 f = transform().forward();
  plat::Log::Info("(" + std::to_string(f.x) + ", " + std::to_string(f.y) + ", " + std::to_string(f.z) + ")");
}

}  // namespace Qorv::Loftra
