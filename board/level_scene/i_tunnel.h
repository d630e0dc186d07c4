#pragma once
// What the board knows of an obstacle that holds boxes (a tunnel or a chain
// tunnel). The bake reads obstacles through IBakedObstacle; the level start
// builds them through ITunnel.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/level_data/box_info.h"
#include "board/level_data/obstacle_info.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class IBakedObstacle {
 public:
  virtual ~IBakedObstacle() = default;
  // The obstacle's box records, in release order.
  virtual std::vector<BoxInfo> GetBoxes() const = 0;
  virtual int32_t GetID() const = 0;
  virtual ObstacleType GetTypeObstacle() const = 0;
  virtual plat::GameObject& sceneObject() const = 0;
  // Reading a chain tunnel's data refreshes it from its pieces.
  virtual std::shared_ptr<IExtraData> ExtraData() = 0;
};

class ITunnel : public IBakedObstacle {
 public:
  virtual void AddBoxes(const std::vector<BoxInfo>& boxes) = 0;
  virtual void SetID(int32_t id) = 0;
  virtual void SetExtraData(std::shared_ptr<IExtraData> data) = 0;
  // Spawns the boxes of the records.
  virtual void Init() = 0;
};

}  // namespace Qorv::Tazzle
