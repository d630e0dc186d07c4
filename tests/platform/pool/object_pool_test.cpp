/*
 * Takes one pool through spawn, despawn and spawn again, with Counter recording the notices its
 * object gets. It then destroys an object while it rests in the pool and expects the next spawn to
 * build a new one.
 */
#include "platform/pool/object_pool.h"

#include <gtest/gtest.h>

#include "platform/world/world.h"

namespace plat {
namespace {

class Counter : public Component, public IPoolable {
 public:
  int spawned = 0, despawned = 0, awakened = 0;
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override { ++despawned; }

 protected:
  void Awake() override { ++awakened; }
};

TEST(ObjectPool, ReusesInstancesWithNoticesAndDropsOnesDestroyedFromOutside) {
  World world;
  auto cup = std::make_shared<const Template>("Cup", [](GameObject& g) { g.AddComponent<Counter>(); });
  ObjectPool& pool = ObjectPool::Get("Main");
  EXPECT_EQ(&ObjectPool::Get("Main"), &pool);

  GameObject* first = pool.Spawn(cup, {1, 2, 3}, Quat::Identity());
  Counter* c = first->GetComponent<Counter>();
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(ObjectPool::FindByTemplate(cup), &pool);

  pool.Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.AvailableCount(cup), 1u);
  GameObject* again = pool.Spawn(cup);
  EXPECT_EQ(again, first);
  // The same component saw two spawns but a single Awake, because reuse only reactivates the
  // object.
  EXPECT_EQ(c->spawned, 2);
  EXPECT_EQ(c->despawned, 1);
  EXPECT_EQ(c->awakened, 1);

  pool.Despawn(again);
  world.Destroy(again);
  // Destroy takes effect during this step. From here c and again point to a dead object.
  world.Step();
  GameObject* fresh = pool.Spawn(cup);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeInHierarchy());
  EXPECT_EQ(fresh->GetComponent<Counter>()->spawned, 1);
}

}  // namespace
}  // namespace plat
