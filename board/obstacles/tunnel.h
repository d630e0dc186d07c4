#pragma once
// A tunnel: a queue of boxes pushed out at its exit one at a time. The first
// comes out once the exit is found clear (tested every frame until then, never
// again); each further one 0.01 s after the box out in front is taken to the
// bar, whether or not the exit is clear by then.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/level_manager.h"
#include "board/level_scene/i_tunnel.h"
#include "platform/events/event_bus.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;

class Tunnel final : public plat::Component,
                     public ITunnel,
                     public plat::IBusListener<LevelManager::CollectBoxEvent> {
 public:
  // The exit ray is this many times the tunnel's world scale x long.
  static constexpr float kExitRayLengthPerScale = 1.5f;
  // Seconds from a box's jump to the bar to the release of the next one.
  static constexpr float kNextReleaseDelay = 0.01f;

  // ---- Fields, in the order the tunnel declares them.
  int32_t id = 0;
  std::vector<BoxInfo> boxes;                  // the box records, in release order
  plat::Ref<plat::GameObject> attachmentBox;   // where waiting boxes sit and come out
  plat::Ref<plat::FeedbackPlayer> spawnPlayer;  // played at each release
  // Both show the boxes still inside; textCount also aims the exit ray.
  plat::Ref<plat::Text> textCount;
  plat::Ref<plat::Text> textCount1;
  plat::LayerMask maskBox;                     // layers that can block the exit
  std::vector<plat::Ref<BoxCoffeeBehavior>> cacheBox;  // still inside, in release order

  // The box released last; nothing before the first release.
  BoxCoffeeBehavior* CurrentBox() const;
  // The exit has been found clear once. Changing it while no box is out
  // releases the first one.
  bool IsActive() const { return _active; }
  void SetIsActive(bool value);
  // Releases the next waiting box; nothing when none is left.
  void Spawn();

  // ---- ITunnel
  std::vector<BoxInfo> GetBoxes() const override { return boxes; }
  int32_t GetID() const override { return id; }
  ObstacleType GetTypeObstacle() const override { return ObstacleType::Tunnel; }
  plat::GameObject& sceneObject() const override { return gameObject(); }
  // A tunnel carries no extra data: reads give nothing, writes are ignored.
  std::shared_ptr<IExtraData> ExtraData() override { return nullptr; }
  void SetExtraData(std::shared_ptr<IExtraData>) override {}
  void AddBoxes(const std::vector<BoxInfo>& records) override;
  void SetID(int32_t value) override { id = value; }
  void Init() override;

  void OnBusEvent(const LevelManager::CollectBoxEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool ExitIsClear();
  void ShowCount(size_t count);

  plat::Ref<BoxCoffeeBehavior> currentBox_;
  std::array<plat::RaycastHit, 1> hits_;
  bool _active = false;
  plat::Subscription collectBox_;
};

}  // namespace Qorv::Tazzle
