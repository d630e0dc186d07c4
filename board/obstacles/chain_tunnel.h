#pragma once
// A chain tunnel: boxes ride a chain from its start piece to its end piece,
// one entering every `spacingTime` seconds. A box that reaches the end is
// hidden and enters again at a later turn, so the boxes circulate until they
// are tapped.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/level_manager.h"
#include "board/level_scene/i_tunnel.h"
#include "platform/events/event_bus.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace plat {
class SplineMesh;
}

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;

class ChainTunnel final : public plat::Component,
                          public ITunnel,
                          public plat::IBusListener<LevelManager::CollectBoxEvent> {
 public:
  // Chain texture units scrolled per unit of path progress.
  static constexpr float kChainScroll = 25;
  // The chain texture's offset starts over once it has run this far.
  static constexpr float kChainScrollWrap = 1000;
  // Where an entering box waits until the next frame places it on the chain.
  static constexpr plat::Vec3 kOffChain{-999, -999, -999};

  // Progress of a box that has entered: 0 at the start piece, 1 at the end.
  struct MovingBox {
    plat::Ref<BoxCoffeeBehavior> box;
    float moving = 0;
  };

  // ---- Fields, in the order the chain tunnel declares them.
  plat::Ref<plat::SplineMesh> spline;  // the chain along its path; its first point at the start piece
  int32_t id = 0;
  std::vector<BoxInfo> boxes;          // the box records
  float speed = 0.25f;                 // path share per second (the whole path is 1)
  float spacingTime = 2;               // seconds between two entries
  plat::Ref<plat::GameObject> start;
  plat::Ref<plat::GameObject> end;
  std::vector<plat::Ref<BoxCoffeeBehavior>> cacheBox;  // boxes not taken yet, in record order
  std::vector<MovingBox> movingBox;                    // boxes that have entered

  // ---- ITunnel
  std::vector<BoxInfo> GetBoxes() const override { return boxes; }
  int32_t GetID() const override { return id; }
  ObstacleType GetTypeObstacle() const override { return ObstacleType::Garage; }
  plat::GameObject& sceneObject() const override { return gameObject(); }
  // The pieces and path as they stand now, written into this tunnel's data.
  std::shared_ptr<IExtraData> ExtraData() override;
  // Places the pieces and the path from a ChainTunnelData; anything else
  // leaves them as they are (and is logged).
  void SetExtraData(std::shared_ptr<IExtraData> data) override;
  void AddBoxes(const std::vector<BoxInfo>& records) override;
  void SetID(int32_t value) override { id = value; }
  void Init() override;

  void OnBusEvent(const LevelManager::CollectBoxEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  plat::Routine EnterBoxes();
  void Enter(BoxCoffeeBehavior& box);
  void ScrollChain(float deltaTime);
  void Advance(float deltaTime);

  std::shared_ptr<ChainTunnelData> _data;
  plat::Subscription collectBox_;
};

}  // namespace Qorv::Tazzle
