#pragma once
// Obstacles of a level record: tunnels and chain tunnels, with the extra data
// a chain tunnel needs to lay out its pieces and its chain path.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace Qorv::Tazzle {

enum class ObstacleType : int32_t {
  Garage = 0,  // a chain tunnel
  Tunnel = 1,
};

// Text form used in data files; nothing for a value outside the enumeration.
std::optional<std::string_view> ObstacleTypeName(ObstacleType type);
std::optional<ObstacleType> ParseObstacleType(std::string_view name);

// Marker base of an obstacle's extra data.
class IExtraData {
 public:
  virtual ~IExtraData() = default;
};

// Local placement of a chain tunnel's start and end pieces and of the first
// and second points of its chain path.
class ChainTunnelData final : public IExtraData {
 public:
  plat::Vec3 startPos;
  plat::Vec3 scaleStart = plat::Vec3::One();
  plat::Vec3 endPos;
  plat::Vec3 scaleEnd = plat::Vec3::One();
  plat::Vec3 startPoint;
  plat::Vec3 endPoint;

  bool operator==(const ChainTunnelData& o) const {
    return startPos == o.startPos && scaleStart == o.scaleStart && endPos == o.endPos && scaleEnd == o.scaleEnd &&
           startPoint == o.startPoint && endPoint == o.endPoint;
  }
};

struct ObstacleInfo {
  ObstacleType type = ObstacleType::Garage;
  int32_t id = 0;
  plat::Vec3 pos;
  plat::Vec3 rotation;                   // local Euler degrees, each in [0, 360)
  plat::Vec3 scale = plat::Vec3::One();
  // A chain tunnel's ChainTunnelData; empty for a tunnel. Shared, like the
  // obstacle that reads and writes it.
  std::shared_ptr<IExtraData> data;

  // The chain data when `data` holds one.
  const ChainTunnelData* ChainData() const { return dynamic_cast<const ChainTunnelData*>(data.get()); }
};

}  // namespace Qorv::Tazzle
