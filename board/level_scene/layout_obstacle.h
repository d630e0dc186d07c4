#pragma once
// An obstacle as a layout template records it: its id, type, box records and
// a chain tunnel's extra data. The bake reads it; the level start builds the
// playing obstacle from the baked record.
#include <memory>

#include "board/level_scene/i_tunnel.h"
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class LayoutObstacle final : public plat::Component, public IBakedObstacle {
 public:
  ObstacleType type = ObstacleType::Tunnel;
  int32_t id = 0;
  std::vector<BoxInfo> boxes;
  std::shared_ptr<ChainTunnelData> chainData;  // a chain tunnel's pieces and path

  std::vector<BoxInfo> GetBoxes() const override { return boxes; }
  int32_t GetID() const override { return id; }
  ObstacleType GetTypeObstacle() const override { return type; }
  plat::GameObject& sceneObject() const override { return gameObject(); }
  std::shared_ptr<IExtraData> ExtraData() override { return chainData; }
};

}  // namespace Qorv::Tazzle
