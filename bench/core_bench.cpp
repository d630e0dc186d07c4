// Frame cost of the engine core: updates, pooling, the bus, routines and delayed calls.
#include <benchmark/benchmark.h>

#include "platform/events/event_bus.h"
#include "platform/pool/object_pool.h"
#include "platform/world/world.h"

namespace {

// Times engine services in isolation, with a component whose two callbacks do almost no work, so
// that the result is mostly the engine's own overhead. Each benchmark builds its objects,
// listeners or pending calls before the loop and then repeats a single frame, event or spawn
// cycle. The pool and the event bus are reached through static calls, while frames go through a
// local world.
class Spinner : public plat::Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.0f; }
  // Halving keeps the value bounded over any number of frames: with Update first it goes 0.5,
  // 0.75, 0.875, towards 1.
  void LateUpdate() override { angle *= 0.5f; }
};

void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
  plat::World world;
  for (int i = 0; i < 1000; ++i) {
    plat::GameObject* o = world.CreateGameObject("o");
    for (int c = 0; c < 3; ++c) o->AddComponent<Spinner>();
  }
  // One frame runs untimed, so first-frame work stays out of the result.
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components);

void BM_SpawnAndDespawn1000Pooled(benchmark::State& state) {
  plat::World world;
  auto t = std::make_shared<const plat::Template>("Cup", [](plat::GameObject& g) { g.AddComponent<Spinner>(); });
  plat::ObjectPool& pool = plat::ObjectPool::Get("Main");
  std::vector<plat::GameObject*> live;
  // Clearing keeps the capacity, so the vector does not reallocate inside the timed loop.
  live.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) live.push_back(pool.Spawn(t));
    for (auto* o : live) pool.Despawn(o);
    live.clear();
    world.Step();  // spawning happens inside frames; the frame compacts the update list
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SpawnAndDespawn1000Pooled);

struct Ping {
  int value;
};

void BM_EventTo100Listeners(benchmark::State& state) {
  int sum = 0;
  // Declared after `sum`, so the handles are destroyed before the variable their lambdas refer to.
  std::vector<plat::Subscription> subs;
  for (int i = 0; i < 100; ++i) subs.push_back(plat::EventBus::Listen<Ping>([&](const Ping& p) { sum += p.value; }));
  for (auto _ : state) plat::EventBus::Raise(Ping{1});
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventTo100Listeners);

void BM_Frame1000PendingRoutinesAndDelayedCalls(benchmark::State& state) {
  plat::World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Spinner>();
  host->DefineOperation("Tick", [] {});
  // A wait of 1e9 seconds does not end during the run, so frames pay for 2,000 pending entries and
  // not for resuming them.
  auto wait = []() -> plat::Routine { co_await plat::WaitForSeconds{1e9f}; };
  for (int i = 0; i < 1000; ++i) {
    host->StartRoutine(wait());
    host->Invoke("Tick", 1e9f);
  }
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_Frame1000PendingRoutinesAndDelayedCalls);

}  // namespace
