/*
 * Mirrors the scene into a Bullet world before each step and copies Bullet's results back after
 * it. Registered bodies live in one list, while the other solid colliders are found by scanning
 * the current World; the simulated_ flag on a Rigidbody decides which side its colliders belong
 * to. A fixed step drops dead entries, syncs the bodies and then the other colliders, steps Bullet
 * once and writes placements and velocities to the scene. Both sides remember what they last
 * built, so unchanged shapes keep their Bullet objects.
 */
#include "platform/physics/dynamics_system.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/dynamic_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_shape.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const WorldShape& s) {
  return Finite(s.center) && Finite(s.half_extents) && Finite(s.segment_a) && Finite(s.segment_b) &&
         std::isfinite(s.radius) && Finite(s.axes[0]) && Finite(s.axes[1]) && Finite(s.axes[2]);
}

// A collider's shape as a Bullet shape centred on its own origin, and where
// that origin sits in the world.
struct BulletShape {
  std::unique_ptr<btCollisionShape> shape;
  btTransform placement;
  std::vector<float> key;  // what the shape's size depends on, to tell when it changed
};

BulletShape MakeShape(const WorldShape& s) {
  BulletShape out;
  out.placement.setIdentity();
  switch (s.kind) {
    case ColliderShape::Box: {
      out.shape = std::make_unique<btBoxShape>(ToBt(s.half_extents));
      const Vec3 &x = s.axes[0], &y = s.axes[1], &z = s.axes[2];
      // btMatrix3x3 takes its numbers row by row, so this order puts the axes in the columns and
      // local (1, 0, 0) turns into axes[0].
      out.placement.setBasis(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z));
      out.placement.setOrigin(ToBt(s.center));
      out.key = {0, s.half_extents.x, s.half_extents.y, s.half_extents.z};
      break;
    }
    case ColliderShape::Sphere:
      out.shape = std::make_unique<btSphereShape>(s.radius);
      out.placement.setOrigin(ToBt(s.center));
      out.key = {1, s.radius};
      break;
    case ColliderShape::Capsule: {
      const Vec3 axis = s.segment_b - s.segment_a;
      const float length = axis.Length();
      // Bullet's capsule height is the distance between the two cap centres: radius 0.5 and length
      // 1 stand 2 units tall.
      out.shape = std::make_unique<btCapsuleShape>(s.radius, length);
      // Bullet's capsule stands along its local Y axis, so it is turned onto the segment; a
      // segment of length 0 has no direction and keeps the identity.
      out.placement.setRotation(ToBt(length > 0 ? Quat::FromToRotation(Vec3::Up(), axis) : Quat::Identity()));
      out.placement.setOrigin(ToBt((s.segment_a + s.segment_b) * 0.5f));
      out.key = {2, s.radius, length};
      break;
    }
  }
  return out;
}

// World sizes are recomputed each step, and the 1e-4 tolerance keeps rounding from forcing a
// rebuild: 0.5 against 0.50005 is the same, against 0.5002 it is not. The stored key changes only
// with a rebuild, so slow growth adds up until it counts.
bool SameKey(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > 1e-4f) return false;
  return true;
}

bool SamePlacement(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
  // q and -q are the same rotation, hence the inner fabs: equal rotations give a dot product of 1
  // or -1.
  return std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

// Scale is left out because this transform holds only rotation and position; scale reaches the
// simulation through the sizes of the world shapes.
btTransform BodyPlacement(const Transform& t) {
  return btTransform(ToBt(t.rotation().Normalized()), ToBt(t.position()));
}

}  // namespace

struct DynamicsSystem::Impl {
  // The world points at the four members before it, so it must stay declared after them to be
  // destroyed first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  struct Body {
    Ref<DynamicBody> owner;
    Ref<Rigidbody> rigidbody;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<float> key;  // the parts' sizes and local placements
    unsigned settings_version = ~0u;
    bool kinematic = false;
    btTransform written;  // the placement written back last step
  };
  struct Static {
    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::vector<float> key;
    uint64_t seen = 0;
  };

  std::vector<Body> bodies;
  std::unordered_map<const Collider*, Static> statics;
  uint64_t step = 0;

  // Members die in reverse order, so bodies and statics would be freed while the world still
  // points at their objects; they are taken out first.
  ~Impl() {
    for (Body& b : bodies) RemoveBody(b);
    for (auto& [collider, s] : statics) world.removeCollisionObject(s.object.get());
  }

  void RemoveBody(Body& b) {
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
  }

  // The non-trigger colliders the body moves, in world space.
  static std::vector<WorldShape> BodyShapes(const DynamicBody& owner, const Rigidbody& rigidbody) {
    std::vector<WorldShape> shapes;
    for (Collider* c : owner.gameObject().GetComponentsInChildren<Collider>())
      if (!c->isTrigger() && c->attachedRigidbody() == &rigidbody) shapes.push_back(c->ComputeWorldShape());
    return shapes;
  }

  // Builds or rebuilds the Bullet body when its shape or settings changed;
  // then hands it the placement and velocity that game code may have set.
  void SyncBody(Body& b, Vec3 gravity) {
    DynamicBody& owner = *b.owner;
    Rigidbody& rigidbody = *b.rigidbody;
    const Transform& t = owner.transform();
    const btTransform placement = BodyPlacement(t);
    const btTransform to_local = placement.inverse();
    std::vector<BulletShape> shapes;
    std::vector<float> key;
    for (const WorldShape& world_shape : BodyShapes(owner, rigidbody)) {
      if (!Finite(world_shape)) continue;
      BulletShape shape = MakeShape(world_shape);
      // Turns a world placement into one relative to the body: with the body unturned at (0, 5,
      // 0), a collider at (1, 5, 0) lands at (1, 0, 0). The key takes these local values, so
      // moving the whole object forces no rebuild, but moving a child within it does.
      shape.placement = to_local * shape.placement;
      key.insert(key.end(), shape.key.begin(), shape.key.end());
      const btVector3 o = shape.placement.getOrigin();
      const btQuaternion q = shape.placement.getRotation();
      key.insert(key.end(), {o.x(), o.y(), o.z(), q.x(), q.y(), q.z(), q.w()});
      shapes.push_back(std::move(shape));
    }
    const bool kinematic = rigidbody.isKinematic();
    if (!b.body || !SameKey(key, b.key) || b.settings_version != owner.settings_version_ || b.kinematic != kinematic) {
      btVector3 linear(0, 0, 0), angular(0, 0, 0);
      if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
        RemoveBody(b);
      }
      b.parts.clear();
      b.compound = std::make_unique<btCompoundShape>();
      for (BulletShape& shape : shapes) {
        b.compound->addChildShape(shape.placement, shape.shape.get());
        b.parts.push_back(std::move(shape.shape));
      }
      const float mass = kinematic ? 0.0f : owner.mass();
      btVector3 inertia(0, 0, 0);
      if (!kinematic && !b.parts.empty()) b.compound->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
      info.m_startWorldTransform = placement;
      info.m_friction = owner.friction();
      info.m_restitution = owner.restitution();
      b.body = std::make_unique<btRigidBody>(info);
      if (kinematic) {
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setActivationState(DISABLE_DEACTIVATION);
      }
      if (owner.freezeRotation()) b.body->setAngularFactor(0);
      b.body->setAngularVelocity(angular);
      b.body->setLinearVelocity(linear);
      world.addRigidBody(b.body.get());
      // addRigidBody gives a dynamic body the world's gravity, so the body's own setting has to
      // come after it.
      b.body->setGravity(owner.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
      b.key = std::move(key);
      b.settings_version = owner.settings_version_;
      b.kinematic = kinematic;
      b.written = placement;
    }
    // Game code moved the object since the last step: the body follows.
    if (!SamePlacement(placement, b.written)) {
      b.body->setWorldTransform(placement);
      b.body->activate(true);
      b.written = placement;
    }
    const btVector3 velocity = ToBt(rigidbody.velocity());
    // WriteBack copied Bullet's velocity out, so a difference means it was set since. Waking the
    // body without one would keep it from ever coming to rest.
    if (!kinematic && (velocity - b.body->getLinearVelocity()).length2() > 0) {
      b.body->setLinearVelocity(velocity);
      b.body->activate(true);
    }
  }

  void SyncStatics(World& w) {
    ++step;
    for (Collider* c : w.FindObjectsOfType<Collider>()) {
      if (!c->enabled() || c->isTrigger()) continue;
      const Rigidbody* rigidbody = c->attachedRigidbody();
      // These colliders are already parts of a body's compound; a second object in the same place
      // would collide with it.
      if (rigidbody && rigidbody->simulated_) continue;
      const WorldShape world_shape = c->ComputeWorldShape();
      // Leaving before seen is stamped lets the sweep below remove the object of a collider that
      // is no longer finite.
      if (!Finite(world_shape)) continue;
      BulletShape shape = MakeShape(world_shape);
      auto it = statics.find(c);
      // The map is keyed by address, which a new collider may get after the old one died; the
      // reference tells them apart.
      if (it != statics.end() && it->second.collider.Get() != c) {
        world.removeCollisionObject(it->second.object.get());
        statics.erase(it);
        it = statics.end();
      }
      if (it == statics.end() || !SameKey(shape.key, it->second.key)) {
        Static& s = statics[c];
        if (s.object) world.removeCollisionObject(s.object.get());
        s.collider = c;
        s.shape = std::move(shape.shape);
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        s.object->setWorldTransform(shape.placement);
        // Bullet multiplies the two frictions by default: against a body at 0.5 the contact gets
        // 0.25.
        s.object->setFriction(0.5f);
        if (rigidbody) {
          s.object->setCollisionFlags(s.object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
          s.object->setActivationState(DISABLE_DEACTIVATION);
        }
        s.key = std::move(shape.key);
        world.addCollisionObject(s.object.get());
        it = statics.find(c);
      } else if (!SamePlacement(shape.placement, it->second.object->getWorldTransform())) {
        it->second.object->setWorldTransform(shape.placement);
        world.updateSingleAabb(it->second.object.get());
      }
      it->second.seen = step;
    }
    for (auto it = statics.begin(); it != statics.end();) {
      if (it->second.seen == step) {
        ++it;
        continue;
      }
      world.removeCollisionObject(it->second.object.get());
      it = statics.erase(it);
    }
  }

  void WriteBack() {
    for (Body& b : bodies) {
      Rigidbody* rigidbody = b.rigidbody.Get();
      if (!b.body || !rigidbody || b.kinematic) continue;
      const btTransform& placement = b.body->getWorldTransform();
      Transform& t = rigidbody->transform();
      t.SetPosition(FromBt(placement.getOrigin()));
      t.SetRotation(FromBt(placement.getRotation()).Normalized());
      rigidbody->velocity_ = FromBt(b.body->getLinearVelocity());
      // Read back from the transform, since going through a parent's placement can round the
      // values; comparing with Bullet's own could look like a move by game code at the next step.
      b.written = BodyPlacement(t);
    }
  }
};

// Set in the constructor's body because gravity_ is declared after impl_ and has no value yet
// while impl_ is initialised.
DynamicsSystem::DynamicsSystem() : impl_(std::make_unique<Impl>()) { impl_->world.setGravity(ToBt(gravity_)); }

DynamicsSystem::~DynamicsSystem() = default;

DynamicsSystem& DynamicsSystem::Get() { return World::Current().System<DynamicsSystem>(); }

void DynamicsSystem::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (Impl::Body& b : impl_->bodies)
    if (b.body && b.owner && b.owner->useGravity()) b.body->setGravity(ToBt(gravity));
}

void DynamicsSystem::Register(DynamicBody& body) {
  for (const Impl::Body& b : impl_->bodies)
    if (b.owner.Get() == &body) return;
  Rigidbody* rigidbody = body.body();
  if (!rigidbody) return;
  // From now on SyncStatics passes over this body's colliders; the Bullet body itself is built in
  // the next fixed step.
  rigidbody->simulated_ = true;
  Impl::Body& entry = impl_->bodies.emplace_back();
  entry.owner = &body;
  entry.rigidbody = rigidbody;
}

void DynamicsSystem::Unregister(DynamicBody& body) {
  auto& bodies = impl_->bodies;
  for (auto it = bodies.begin(); it != bodies.end(); ++it) {
    if (it->owner.Get() != &body) continue;
    impl_->RemoveBody(*it);
    if (Rigidbody* rigidbody = it->rigidbody.Get()) rigidbody->simulated_ = false;
    bodies.erase(it);
    return;
  }
}

void DynamicsSystem::FixedStep(float dt) {
  auto& bodies = impl_->bodies;
  // Bodies whose object died without a disable in between.
  std::erase_if(bodies, [this](Impl::Body& b) {
    if (b.owner && b.rigidbody) return false;
    impl_->RemoveBody(b);
    return true;
  });
  // With no bodies nothing can be hit, so the other colliders are not synced either; the next step
  // that has a body catches up. The negated test also stops NaN.
  if (bodies.empty() || !(dt > 0)) return;
  for (Impl::Body& b : bodies) impl_->SyncBody(b, gravity_);
  impl_->SyncStatics(World::Current());
  // With 0 substeps Bullet steps by dt itself. In its default substeps of 1/60, a dt of 0.02 would
  // advance about 0.0167 and carry the rest over.
  impl_->world.stepSimulation(dt, 0);
  impl_->WriteBack();
}

}  // namespace plat
