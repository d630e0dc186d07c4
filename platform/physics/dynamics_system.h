#pragma once
// The World's rigid-body dynamics: every enabled DynamicBody is simulated by
// a Bullet world against every other non-trigger collider, in the fixed step
// before the physics system's own step (which then sees the new placements
// for ray casts and triggers). Colliders without a dynamic body are static
// (or kinematic, following their transform). One Bullet step of exactly the
// fixed delta runs per fixed step, so runs repeat exactly.
#include <memory>

#include "platform/math/vector.h"
#include "platform/world/frame_system.h"

namespace plat {

class DynamicBody;

class DynamicsSystem final : public FrameSystem {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  DynamicsSystem();
  ~DynamicsSystem() override;
  static DynamicsSystem& Get();

  int Order() const override { return -1; }
  void FixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  void Register(DynamicBody& body);
  void Unregister(DynamicBody& body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Vec3 gravity_ = kDefaultGravity;
};

}  // namespace plat
