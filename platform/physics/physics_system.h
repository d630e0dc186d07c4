#pragma once
// The World's physics: the registry of live colliders and bodies, the
// broadphase over their world shapes, ray queries, and the fixed step that
// moves bodies and reports trigger overlaps.
//
// World shapes are cached and brought up to date at every fixed step and at
// the first query of a frame; between those, queries see the transforms as
// they were. Bringing them up to date places again only the colliders whose
// transform (or an ancestor's) or shape changed and refits the tree over
// them; a collider joining or leaving rebuilds the tree.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/bounding_volume_tree.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/world_shape.h"
#include "platform/scene/object.h"
#include "platform/world/frame_system.h"

namespace plat {

class Collider;
class Rigidbody;

class PhysicsSystem final : public FrameSystem {
 public:
  // The current World's system, made on first use.
  static PhysicsSystem& Get();

  // Automatic: bodies and triggers advance in the fixed step; Script: only
  // when game code calls Simulate.
  enum class SimulationMode { FixedUpdate, Script };
  SimulationMode simulationMode() const { return simulation_mode_; }
  void SetSimulationMode(SimulationMode mode) { simulation_mode_ = mode; }
  void Simulate(float dt) { Advance(dt); }

  void BeginFrame() override { MarkStale(); }
  void FixedStep(float dt) override {
    if (simulation_mode_ == SimulationMode::FixedUpdate) Advance(dt);
  }

  // Nearest hit within max_distance, ties broken by the order colliders were enabled.
  std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance, LayerMask mask, QueryTriggers triggers);
  // Every hit within max_distance, nearest first, appended to `hits`.
  void RaycastAll(const Ray& ray, float max_distance, LayerMask mask, QueryTriggers triggers,
                  std::vector<RaycastHit>& hits);
  // The nearest hits that fit into `results`, nearest first; returns how many were written.
  int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float max_distance, LayerMask mask,
                      QueryTriggers triggers);

  // Reads every collider's transform now.
  void SyncTransforms();
  void MarkStale() { stale_ = true; }
  // Colliders joined or left: the next sync rebuilds the tree.
  void MarkMembershipChanged() {
    stale_ = true;
    membership_changed_ = true;
  }

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

 private:
  struct Proxy {
    WorldShape shape;
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    uint64_t registration = 0;
    uint32_t layer_bit = 0;
    bool trigger = false;
  };
  struct TriggerPair {
    uint64_t first = 0, second = 0;  // registrations, first < second
    Ref<Collider> a, b;
    auto Key() const { return std::pair(first, second); }
  };
  enum class TriggerPhase { Enter, Stay, Exit };

  void Advance(float dt);
  void SyncIfStale() {
    if (stale_) SyncTransforms();
  }
  // Places every live collider and builds the tree anew.
  void Rebuild();
  // False when a collider's shape stopped or started being finite, or a
  // collider died unregistered: the caller then rebuilds.
  bool UpdateMoved(uint64_t seen_stamp, bool bodies_may_have_changed);
  bool Accepts(const Proxy& p, LayerMask mask, QueryTriggers triggers) const {
    return (p.layer_bit & mask.value) != 0 && (!p.trigger || triggers == QueryTriggers::Collide);
  }
  RaycastHit MakeHit(const Proxy& p, const Ray& ray, const ShapeHit& hit) const;
  void CollectHits(const Ray& ray, float max_distance, LayerMask mask, QueryTriggers triggers,
                   std::vector<std::pair<uint32_t, ShapeHit>>& out);
  void MoveBodies(float dt);
  void UpdateTriggers();
  std::vector<TriggerPair> FindTriggerPairs() const;
  bool StillRegistered(const Ref<Collider>& collider, uint64_t registration) const;
  static void Notify(const Ref<Collider>& self, const Ref<Collider>& other, TriggerPhase phase);

  std::vector<Ref<Collider>> colliders_;  // live colliders; a collider knows its index
  std::vector<Ref<Rigidbody>> bodies_;
  uint64_t next_registration_ = 1;
  bool stale_ = true;
  SimulationMode simulation_mode_ = SimulationMode::FixedUpdate;
  bool membership_changed_ = true;
  uint64_t seen_stamp_ = 0;         // transforms stamped after this moved since the last sync
  uint64_t seen_hierarchy_ = 0;     // the hierarchy generation of the last sync
  std::vector<Proxy> proxies_;      // placed colliders, in registration order
  std::vector<Ref<Collider>> unplaced_;  // live colliders left out for a non-finite shape
  std::vector<Bounds> proxy_bounds_;
  BoundingVolumeTree tree_;
  std::vector<TriggerPair> trigger_pairs_;  // overlapping at the last step, sorted by key
  std::vector<std::pair<uint32_t, ShapeHit>> scratch_hits_;
  std::vector<Collider*> scratch_live_;
};

}  // namespace plat
