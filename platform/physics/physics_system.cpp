/*
 * Answers ray queries and raises trigger events from proxies, placed copies of the registered
 * colliders. proxies_ and proxy_bounds_ share their indices with the bounds tree and stay in
 * registration order, so ties resolve alike. SyncTransforms brings them up to date, by updating
 * what changed or by a full rebuild. A fixed step moves the bodies, syncs, and then compares the
 * overlapping pairs with those of the step before; queries sync first when the data is stale.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A direction set by hand may not be unit length; one that is stays bit for bit.
Ray UnitRay(const Ray& ray) {
  // Hit distances are measured along the direction, so it has to be of unit length: (0, 0, 2) has
  // squared length 4 and goes through the constructor.
  if (std::fabs(ray.direction.SqrLength() - 1) <= 1e-6f) return ray;
  return Ray(ray.origin, ray.direction);
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() { return World::Current().System<PhysicsSystem>(); }

// ---- registry --------------------------------------------------------------

void PhysicsSystem::Register(Collider& collider) {
  if (collider.registry_index_ != Collider::kNotRegistered) return;
  collider.registry_index_ = static_cast<uint32_t>(colliders_.size());
  collider.registration_ = next_registration_++;
  colliders_.emplace_back(&collider);
  MarkMembershipChanged();
}

void PhysicsSystem::Unregister(Collider& collider) {
  const uint32_t index = collider.registry_index_;
  if (index == Collider::kNotRegistered || index >= colliders_.size()) return;
  // The last entry fills the gap, so removal needs no search or shifting; the list loses its
  // order, which is why Rebuild sorts.
  colliders_[index] = colliders_.back();
  if (Collider* moved = colliders_[index].Get()) moved->registry_index_ = index;
  colliders_.pop_back();
  // This comes after the moved entry is updated, because that entry is this very collider when it
  // was last in the list.
  collider.registry_index_ = Collider::kNotRegistered;
  MarkMembershipChanged();
}

void PhysicsSystem::Register(Rigidbody& body) {
  const Ref<Rigidbody> ref(&body);
  if (std::find(bodies_.begin(), bodies_.end(), ref) == bodies_.end()) bodies_.push_back(ref);
  MarkStale();
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  std::erase(bodies_, Ref<Rigidbody>(&body));
  MarkStale();
}

bool PhysicsSystem::StillRegistered(const Ref<Collider>& collider, uint64_t registration) const {
  const Collider* c = collider.Get();
  // The number has to match as well: a collider enabled as 5, then disabled and enabled as 9, is
  // no longer the partner an old pair recorded.
  return c && c->registry_index_ != Collider::kNotRegistered && c->registration_ == registration;
}

// ---- world shapes ----------------------------------------------------------

void PhysicsSystem::SyncTransforms() {
  stale_ = false;
  // Kept before it is replaced, because UpdateMoved looks for transforms that changed after the
  // previous sync.
  const uint64_t seen_stamp = seen_stamp_;
  seen_stamp_ = Transform::ObserveChanges();
  const uint64_t hierarchy = Transform::HierarchyGeneration();
  const bool bodies_may_have_changed = hierarchy != seen_hierarchy_;
  seen_hierarchy_ = hierarchy;
  // UpdateMoved may stop halfway and return false; Rebuild starts from empty lists and so replaces
  // a partial update.
  if (membership_changed_ || !UpdateMoved(seen_stamp, bodies_may_have_changed)) Rebuild();
}

void PhysicsSystem::Rebuild() {
  membership_changed_ = false;
  proxies_.clear();
  proxy_bounds_.clear();
  unplaced_.clear();
  // Registration order, so equal distances resolve the same way every run.
  std::vector<Collider*>& live = scratch_live_;
  live.clear();
  for (const auto& ref : colliders_)
    if (Collider* c = ref.Get()) live.push_back(c);
  std::sort(live.begin(), live.end(), [](Collider* a, Collider* b) { return a->registration_ < b->registration_; });
  for (Collider* c : live) {
    c->shape_changed_ = false;
    Proxy p;
    p.shape = c->ComputeWorldShape();
    const Bounds bounds = p.shape.bounds();
    // A transform gone non-finite (a game bug) would poison the tree; such a collider is not hit.
    if (!IsFinite(bounds.center) || !IsFinite(bounds.extents)) {
      unplaced_.emplace_back(c);
      continue;
    }
    p.collider = Ref<Collider>(c);
    p.body = Ref<Rigidbody>(c->attachedRigidbody());
    p.registration = c->registration_;
    p.layer_bit = LayerMask::OfLayer(c->gameObject().layer()).value;
    p.trigger = c->isTrigger();
    proxy_bounds_.push_back(bounds);
    proxies_.push_back(std::move(p));
  }
  tree_.Build(proxy_bounds_);
}

// Updates proxies in place, and returns false when the set of proxies itself may have to change: a
// collider died, one stopped being finite, or an unplaced one changed and may be finite again.
bool PhysicsSystem::UpdateMoved(uint64_t seen_stamp, bool bodies_may_have_changed) {
  for (const Ref<Collider>& ref : unplaced_) {
    const Collider* c = ref.Get();
    if (!c || c->shape_changed_ || c->transform().changeStamp() > seen_stamp) return false;
  }
  bool moved = false;
  for (size_t i = 0; i < proxies_.size(); ++i) {
    Proxy& p = proxies_[i];
    Collider* c = p.collider.Get();
    if (!c) return false;
    if (c->shape_changed_ || c->transform().changeStamp() > seen_stamp) {
      c->shape_changed_ = false;
      p.shape = c->ComputeWorldShape();
      const Bounds bounds = p.shape.bounds();
      if (!IsFinite(bounds.center) || !IsFinite(bounds.extents)) return false;
      proxy_bounds_[i] = bounds;
      moved = true;
    }
    if (bodies_may_have_changed) p.body = Ref<Rigidbody>(c->attachedRigidbody());
    // No change stamp is tested for the layer and the trigger flag, so both are copied at each
    // sync even when nothing moved.
    p.layer_bit = LayerMask::OfLayer(c->gameObject().layer()).value;
    p.trigger = c->isTrigger();
  }
  if (moved) tree_.Refit(proxy_bounds_);
  return true;
}

// ---- ray queries -----------------------------------------------------------

RaycastHit PhysicsSystem::MakeHit(const Proxy& p, const Ray& ray, const ShapeHit& hit) const {
  RaycastHit out;
  out.point = ray.GetPoint(hit.distance);
  out.normal = hit.normal;
  out.distance = hit.distance;
  out.collider = p.collider;
  out.shape = p.shape.kind;
  return out;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Ray& given, float max_distance, LayerMask mask,
                                                 QueryTriggers triggers) {
  const Ray ray = UnitRay(given);
  if (!(max_distance >= 0) || ray.direction == Vec3::Zero()) return std::nullopt;
  SyncIfStale();
  uint32_t best = ~0u;
  ShapeHit best_hit;
  tree_.Raycast(ray.origin, ray.direction, max_distance, [&](uint32_t i, float limit) {
    const Proxy& p = proxies_[i];
    if (!Accepts(p, mask, triggers)) return limit;
    const auto hit = RaycastShape(p.shape, ray.origin, ray.direction, limit);
    // Proxies are in registration order: an equal distance keeps the earlier one.
    if (!hit || (hit->distance == best_hit.distance && best < i)) return limit;
    best = i;
    best_hit = *hit;
    return hit->distance;
  });
  if (best == ~0u) return std::nullopt;
  return MakeHit(proxies_[best], ray, best_hit);
}

void PhysicsSystem::CollectHits(const Ray& ray, float max_distance, LayerMask mask, QueryTriggers triggers,
                                std::vector<std::pair<uint32_t, ShapeHit>>& out) {
  // Cleared before the checks, or a rejected ray would return the previous query's hits from the
  // shared scratch list.
  out.clear();
  if (!(max_distance >= 0) || ray.direction == Vec3::Zero()) return;
  SyncIfStale();
  tree_.Raycast(ray.origin, ray.direction, max_distance, [&](uint32_t i, float limit) {
    const Proxy& p = proxies_[i];
    if (Accepts(p, mask, triggers))
      if (const auto hit = RaycastShape(p.shape, ray.origin, ray.direction, limit)) out.emplace_back(i, *hit);
    return limit;
  });
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
  });
}

void PhysicsSystem::RaycastAll(const Ray& given, float max_distance, LayerMask mask, QueryTriggers triggers,
                               std::vector<RaycastHit>& hits) {
  const Ray ray = UnitRay(given);
  CollectHits(ray, max_distance, mask, triggers, scratch_hits_);
  for (const auto& [index, hit] : scratch_hits_) hits.push_back(MakeHit(proxies_[index], ray, hit));
}

int PhysicsSystem::RaycastNonAlloc(const Ray& given, std::span<RaycastHit> results, float max_distance,
                                   LayerMask mask, QueryTriggers triggers) {
  const Ray ray = UnitRay(given);
  CollectHits(ray, max_distance, mask, triggers, scratch_hits_);
  // The full list was sorted first, so 8 hits with room for 3 give the nearest 3.
  const size_t count = std::min(results.size(), scratch_hits_.size());
  for (size_t i = 0; i < count; ++i)
    results[i] = MakeHit(proxies_[scratch_hits_[i].first], ray, scratch_hits_[i].second);
  return static_cast<int>(count);
}

// ---- fixed step ------------------------------------------------------------

void PhysicsSystem::Advance(float dt) {
  // Bodies move first, so that the sync and the trigger test see where they are after this step
  // and not one step late.
  MoveBodies(dt);
  SyncTransforms();
  UpdateTriggers();
}

void PhysicsSystem::MoveBodies(float dt) {
  std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b; });
  for (const auto& ref : bodies_)
    if (Rigidbody* body = ref.Get()) body->Advance(dt);
}

std::vector<PhysicsSystem::TriggerPair> PhysicsSystem::FindTriggerPairs() const {
  std::vector<TriggerPair> pairs;
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    const Proxy& trigger = proxies_[i];
    if (!trigger.trigger) continue;
    // The tree compares boxes only; ShapesOverlap below makes the exact test. Plain colliders
    // start no query, so a trigger and a plain one meet once too.
    tree_.Query(proxy_bounds_[i], [&](uint32_t j) {
      const Proxy& other = proxies_[j];
      // Two triggers meet once, from the earlier one.
      if (j == i || (other.trigger && j < i)) return;
      if (!trigger.body && !other.body) return;
      // Colliders of one body move together and never trigger each other.
      if (trigger.body && trigger.body == other.body) return;
      if (!ShapesOverlap(trigger.shape, other.shape)) return;
      // The lower registration goes first, so colliders 7 and 3 are recorded as (3, 7) whichever
      // is the trigger, and the pair is recognised at the next step.
      const bool ordered = trigger.registration < other.registration;
      const Proxy& a = ordered ? trigger : other;
      const Proxy& b = ordered ? other : trigger;
      pairs.push_back({a.registration, b.registration, a.collider, b.collider});
    });
  }
  std::sort(pairs.begin(), pairs.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.Key() < y.Key(); });
  return pairs;
}

void PhysicsSystem::UpdateTriggers() {
  std::vector<TriggerPair> current = FindTriggerPairs();
  struct Event {
    TriggerPair pair;
    TriggerPhase phase;
  };
  std::vector<Event> events;
  // Both lists are sorted by key: one merge walk sorts pairs into left, came and stayed.
  size_t i = 0, j = 0;
  // Old keys (1, 2), (1, 4) against new (1, 4), (2, 3): (1, 2) has left, (1, 4) stayed and (2, 3)
  // came.
  while (i < trigger_pairs_.size() || j < current.size()) {
    if (j == current.size() || (i < trigger_pairs_.size() && trigger_pairs_[i].Key() < current[j].Key())) {
      const TriggerPair& gone = trigger_pairs_[i++];
      // When either collider was disabled, destroyed or enabled anew since the pair was recorded,
      // neither side gets an exit.
      if (StillRegistered(gone.a, gone.first) && StillRegistered(gone.b, gone.second))
        events.push_back({gone, TriggerPhase::Exit});
    } else if (i == trigger_pairs_.size() || current[j].Key() < trigger_pairs_[i].Key()) {
      events.push_back({current[j++], TriggerPhase::Enter});
    } else {
      events.push_back({current[j++], TriggerPhase::Stay});
      ++i;
    }
  }
  // Stored before the handlers run; they are game code and may enable or destroy colliders, while
  // the loop below reads only its own copied events.
  trigger_pairs_ = std::move(current);
  // Exits of all pairs go out before enters, and enters before stays; within a phase the key order
  // holds.
  for (TriggerPhase phase : {TriggerPhase::Exit, TriggerPhase::Enter, TriggerPhase::Stay})
    for (const Event& e : events)
      if (e.phase == phase) {
        Notify(e.pair.a, e.pair.b, phase);
        Notify(e.pair.b, e.pair.a, phase);
      }
}

void PhysicsSystem::Notify(const Ref<Collider>& self, const Ref<Collider>& other, TriggerPhase phase) {
  Collider* c = self.Get();
  if (!c || !other) return;
  // Collected as references first, since a handler may add or destroy components, which would
  // disturb a walk over the object's own list.
  std::vector<Ref<Component>> handlers;
  auto collect = [&](const GameObject& object) {
    for (const auto& component : object.components())
      if (dynamic_cast<TriggerHandler*>(component.get())) handlers.emplace_back(component.get());
  };
  collect(c->gameObject());
  // A body on the collider's own object is skipped, or its handlers would be called twice.
  if (Rigidbody* body = c->attachedRigidbody(); body && &body->gameObject() != &c->gameObject())
    collect(body->gameObject());
  static constexpr const char* kStepNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  for (const auto& ref : handlers) {
    Component* component = ref.Get();
    // Looked up anew for each handler, since an earlier one may have destroyed the partner. That
    // ends the whole round, while a dead or disabled handler is only passed over.
    Collider* partner = other.Get();
    if (!partner) return;
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<TriggerHandler*>(component);
    World::Guard(component, kStepNames[static_cast<int>(phase)], [&] {
      switch (phase) {
        case TriggerPhase::Enter: handler->OnTriggerEnter(*partner); break;
        case TriggerPhase::Stay: handler->OnTriggerStay(*partner); break;
        case TriggerPhase::Exit: handler->OnTriggerExit(*partner); break;
      }
    });
  }
}

}  // namespace plat
