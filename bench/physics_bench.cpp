// Ray casts against a pile of rotated boxes: our physics against Bullet's
// collision world on the same scene, and the cost of re-reading transforms.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/world/world.h"

namespace {

constexpr int kBoxes = 200;
constexpr int kRays = 1000;
constexpr float kRayLength = 150;

struct BoxSpec {
  plat::Vec3 position, euler, size;
};

struct Scene {
  std::vector<BoxSpec> boxes;
  std::vector<plat::Ray> rays;
};

// A board-like pile: boxes over a 40 x 40 area in three layers, seen by rays
// from camera-like origins above and in front.
const Scene& TheScene() {
  static const Scene scene = [] {
    Scene s;
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> spread(-20, 20), layer(0, 3), angle(0, 360), size(0.8f, 2.5f);
    for (int i = 0; i < kBoxes; ++i)
      s.boxes.push_back({{spread(rng), layer(rng), spread(rng)}, {angle(rng), angle(rng), angle(rng)},
                         {size(rng), size(rng) * 0.6f, size(rng)}});
    for (int i = 0; i < kRays; ++i) {
      const plat::Vec3 origin{spread(rng) * 0.5f, 30, -30 + spread(rng) * 0.25f};
      const plat::Vec3 target{spread(rng), layer(rng), spread(rng)};
      s.rays.emplace_back(origin, target - origin);
    }
    return s;
  }();
  return scene;
}

struct OurWorld {
  plat::World world;
  OurWorld() {
    for (const BoxSpec& b : TheScene().boxes) {
      plat::GameObject* g = world.CreateGameObject("box");
      g->transform().SetPosition(b.position);
      g->transform().SetEulerAngles(b.euler);
      g->AddComponent<plat::BoxCollider>()->SetSize(b.size);
    }
    plat::Physics::SyncTransforms();
  }
  std::optional<plat::RaycastHit> Cast(const plat::Ray& ray) {
    return plat::PhysicsSystem::Get().Raycast(ray, kRayLength, plat::LayerMask::Everything(),
                                              plat::QueryTriggers::Ignore);
  }
};

btVector3 ToBullet(plat::Vec3 v) { return {v.x, v.y, v.z}; }

struct BulletWorld {
  struct Hit {
    float distance = -1;  // -1: no hit
    const btCollisionObject* object = nullptr;
    btVector3 point;
  };

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  BulletWorld() {
    for (const BoxSpec& b : TheScene().boxes) {
      const plat::Quat q = plat::Quat::Euler(b.euler);
      auto shape = std::make_unique<btBoxShape>(ToBullet(b.size * 0.5f));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape.get());
      object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(b.position)));
      world.addCollisionObject(object.get());
      shapes.push_back(std::move(shape));
      objects.push_back(std::move(object));
    }
    world.updateAabbs();
  }
  ~BulletWorld() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  Hit Cast(const plat::Ray& ray) {
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(kRayLength));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    world.rayTest(from, to, result);
    if (!result.hasHit()) return {};
    return {result.m_closestHitFraction * kRayLength, result.m_collisionObject, result.m_hitPointWorld};
  }

  // Whether a reported hit point lies on the surface of the box it names.
  static bool OnItsBox(const Hit& hit) {
    const auto* box = static_cast<const btBoxShape*>(hit.object->getCollisionShape());
    const btVector3 local = hit.object->getWorldTransform().inverse() * hit.point;
    const btVector3 half = box->getHalfExtentsWithMargin();
    float outside = -1e9f;
    for (int i = 0; i < 3; ++i) outside = std::max(outside, std::fabs(local[i]) - half[i]);
    return std::fabs(outside) < 1e-3f;
  }
};

// Both engines must see the same scene, or the timings compare nothing. Where
// the answers differ, the difference must be Bullet's: its default ray test
// against convex shapes is an approximation that reports some grazing hits
// off the box and misses others. A box surface hit Bullet found nearer than
// ours would be our fault.
struct Agreement {
  int agreed = 0, bullet_off_surface = 0, bullet_missed = 0, ours_wrong = 0;
};

Agreement Compare(OurWorld& ours, BulletWorld& bullet) {
  Agreement a;
  for (const plat::Ray& ray : TheScene().rays) {
    const auto mine = ours.Cast(ray);
    const BulletWorld::Hit theirs = bullet.Cast(ray);
    const float my_distance = mine ? mine->distance : -1.0f;
    if (std::fabs(my_distance - theirs.distance) <= 0.01f) ++a.agreed;
    else if (theirs.object && !BulletWorld::OnItsBox(theirs)) ++a.bullet_off_surface;
    else if (mine && (!theirs.object || my_distance < theirs.distance)) ++a.bullet_missed;
    else ++a.ours_wrong;
  }
  return a;
}

void BM_Raycast1000RaysAgainst200RotatedBoxes_Ours(benchmark::State& state) {
  OurWorld ours;
  {
    BulletWorld bullet;
    const Agreement a = Compare(ours, bullet);
    if (a.ours_wrong > 0) state.SkipWithError("Bullet found box hits nearer than ours on the same scene");
    state.counters["agreed"] = a.agreed;
    state.counters["bullet_off_surface"] = a.bullet_off_surface;
    state.counters["bullet_missed"] = a.bullet_missed;
  }
  int hits = 0;
  for (auto _ : state)
    for (const plat::Ray& ray : TheScene().rays) {
      const auto hit = ours.Cast(ray);
      hits += hit.has_value();
      benchmark::DoNotOptimize(hit);
    }
  state.SetItemsProcessed(state.iterations() * kRays);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000RaysAgainst200RotatedBoxes_Ours)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000RaysAgainst200RotatedBoxes_Bullet(benchmark::State& state) {
  BulletWorld bullet;
  int hits = 0;
  for (auto _ : state)
    for (const plat::Ray& ray : TheScene().rays) {
      const BulletWorld::Hit hit = bullet.Cast(ray);
      hits += hit.object != nullptr;
      benchmark::DoNotOptimize(hit);
    }
  state.SetItemsProcessed(state.iterations() * kRays);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000RaysAgainst200RotatedBoxes_Bullet)->Unit(benchmark::kMicrosecond);

// What a fixed step pays to pick up moved transforms: every shape and the tree.
void BM_SyncTransformsOf200Boxes(benchmark::State& state) {
  OurWorld ours;
  auto& physics = plat::PhysicsSystem::Get();
  for (auto _ : state) physics.SyncTransforms();
  state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_SyncTransformsOf200Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
