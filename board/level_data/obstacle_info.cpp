/*
 * Translates obstacle types to their data file names and back by exact match; a new type needs a
 * line in both functions to survive a round trip.
 */
#include "board/level_data/obstacle_info.h"

namespace Qorv::Tazzle {

std::optional<std::string_view> ObstacleTypeName(ObstacleType type) {
  switch (type) {
    case ObstacleType::Garage: return "Garage";
    case ObstacleType::Tunnel: return "Tunnel";
  }
  return std::nullopt;
}

std::optional<ObstacleType> ParseObstacleType(std::string_view name) {
  if (name == "Garage") return ObstacleType::Garage;
  if (name == "Tunnel") return ObstacleType::Tunnel;
  return std::nullopt;
}

}  // namespace Qorv::Tazzle
