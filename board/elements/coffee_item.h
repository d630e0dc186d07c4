#pragma once
// The cup: a colour look, a position on the conveyor path and the two slides
// along it. It keeps the board's per-colour live count and move counters in
// step: every slide raises them once and lowers them once.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/pool/object_pool.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace plat {
class FeedbackPlayer;
class SplineComponent;
}  // namespace plat

namespace Qorv::Tazzle {

class SlotConveyor;

class CoffeeItem final : public plat::Component, public plat::IPoolable {
 public:
  // Offset of a cup above its point on the conveyor path (up, towards the viewer).
  static constexpr plat::Vec3 kPathOffset{0, 1.13f, -0.25f};
  static constexpr float kScaleOnLine = 0.8f;
  static constexpr float kBackHomeSpeed = 1.0f;     // path per second
  static constexpr float kBackHomeNextTime = 0.15f;

  // ---- Fields, in the order the cup declares them.
  std::vector<plat::MeshRef> meshCollection;  // per look index
  std::vector<plat::Ref<plat::MeshFilter>> meshFilters;
  plat::Ref<plat::FeedbackPlayer> jumpPlayer;

  // The conveyor slot object the cup belongs to.
  plat::GameObject* parent() const { return parent_.Get(); }
  void SetParent(plat::GameObject* slotObject) { parent_ = slotObject; }
  plat::SplineComponent* spline() const;
  float move = 0;  // path position driven by the running slide
  float CurrentDistance = 0;
  bool IsMoving = false;

  void SetID(int32_t id);
  int32_t GetID() const { return _id; }
  void BackHome(float delay, std::function<void()> completeCallBack = nullptr);
  void BackHomeNext();
  void StartJump();
  // Places the cup at path position `t` (with the cup's offset).
  void PlaceOnPath(float t);
  // Ends a running BackHome slide where the cup stands (it is being taken
  // into a box); a completion step the slide carried still runs, once.
  void StopBackHome();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSpawned() override;
  void OnDespawned() override;

 private:
  Qorv::Tazzle::SlotConveyor* Slot() const;
  void TakeSpline();

  plat::Ref<plat::GameObject> parent_;
  plat::Ref<plat::SplineComponent> spline_;
  int32_t _id = 0;
  bool counted_ = false;  // raised the colour's live count
  // The running BackHome slide and the completion it carries: a cup taken
  // into a box mid-slide still runs the completion, once.
  plat::Tween back_home_;
  std::function<void()> back_home_completion_;
};

}  // namespace Qorv::Tazzle
