// The engine's cost per object per frame in three workloads, at N = 100 to
// 100,000: plain objects with nothing to do ("static"), objects whose own
// Update turns and moves them ("process"), and objects moved by a looping
// local tween ("tween"). Each figure is World::Step() at the fixed step after
// 60 warm-up frames, less the cost of a frame of an empty world, divided by N
// (the ns_per_object counter). Both are timed on the thread's CPU clock, so
// a busy machine's waits do not count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace {

// Nanoseconds of CPU time this thread has run.
double ThreadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// A frame of a world with only the root, the cost every workload subtracts.
double EmptyFrameNs() {
  static const double ns = [] {
    plat::World world;
    world.CreateGameObject("Root");
    world.RunFrames(60);
    std::vector<double> batches;
    for (int b = 0; b < 9; ++b) {
      const double start = ThreadCpuNs();
      world.RunFrames(2000);
      batches.push_back((ThreadCpuNs() - start) / 2000);
    }
    std::nth_element(batches.begin(), batches.begin() + 4, batches.end());
    return batches[4];
  }();
  return ns;
}

plat::Vec3 Base(int64_t i) { return {static_cast<float>(i % 100), 0, static_cast<float>(i / 100)}; }

class Wobble final : public plat::Component {
 public:
  Wobble(plat::Vec3 base, float phase) : base_(base), phase_(phase) {}

 protected:
  void Update() override {
    const float dt = plat::Time::deltaTime();
    t_ += dt;
    plat::Transform& t = transform();
    t.Rotate(plat::Vec3::Up(), dt * plat::kRad2Deg);
    t.SetLocalPosition({base_.x + std::sin(t_ + phase_), base_.y, base_.z});
  }

 private:
  plat::Vec3 base_;
  float phase_;
  float t_ = 0;
};

template <typename Populate>
void RunWorkload(benchmark::State& state, Populate populate) {
  const int64_t n = state.range(0);
  const double empty = EmptyFrameNs();
  plat::World world;
  plat::GameObject* root = world.CreateGameObject("Root");
  populate(world, root->transform(), n);
  world.RunFrames(60);
  const double start = ThreadCpuNs();
  for (auto _ : state) world.Step();
  const double frame = (ThreadCpuNs() - start) / static_cast<double>(state.iterations());
  state.counters["ns_per_object"] = (frame - empty) / static_cast<double>(n);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_StaticObjects(benchmark::State& state) {
  RunWorkload(state, [](plat::World& world, plat::Transform& root, int64_t n) {
    for (int64_t i = 0; i < n; ++i) world.CreateGameObject("o", &root)->transform().SetLocalPosition(Base(i));
  });
}
BENCHMARK(BM_StaticObjects)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ProcessObjects(benchmark::State& state) {
  RunWorkload(state, [](plat::World& world, plat::Transform& root, int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      plat::GameObject* o = world.CreateGameObject("o", &root);
      o->transform().SetLocalPosition(Base(i));
      o->AddComponent<Wobble>(Base(i), 0.01f * static_cast<float>(i));
    }
  });
}
BENCHMARK(BM_ProcessObjects)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_TweenObjects(benchmark::State& state) {
  RunWorkload(state, [](plat::World& world, plat::Transform& root, int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      plat::GameObject* o = world.CreateGameObject("o", &root);
      o->transform().SetLocalPosition(Base(i));
      plat::Tweens::MoveLocal(o->transform(), Base(i) + plat::Vec3{0, 1, 0}, 20.0f)
          .SetEase(plat::Ease::InOutSine)
          .SetLoops(-1, plat::LoopType::Restart);
    }
  });
}
BENCHMARK(BM_TweenObjects)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
