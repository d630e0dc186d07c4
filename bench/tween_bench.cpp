// Frame cost of active tweens: ours against tweeny driving the same 10,000
// float values with the same ease, one frame (1/60 s) per iteration. The
// items/s figures compare directly: one item is one tween advanced once.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace {

constexpr int kTweens = 10000;

void BM_OurTweens10000FloatsPerFrame(benchmark::State& state) {
  plat::World world;
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    // Each runs 1 s and restarts, so all stay active.
    plat::Tweens::FloatTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
        .SetEase(plat::Ease::OutQuad)
        .SetLoops(-1);
  }
  world.Step();
  for (auto _ : state) {
    world.Step();
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurTweens10000FloatsPerFrame);

void BM_Tweeny10000FloatsPerFrame(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  // Durations in milliseconds; a frame is 16 ms.
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (size_t i = 0; i < tweens.size(); ++i) {
      values[i] = tweens[i].step(16);
      if (tweens[i].progress() >= 1.0f) tweens[i].seek(0);
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tweeny10000FloatsPerFrame);

// The frame loop's cost of moving 10,000 transforms.
void BM_OurTweens10000MovesPerFrame(benchmark::State& state) {
  plat::World world;
  for (int i = 0; i < kTweens; ++i) {
    plat::GameObject* o = world.CreateGameObject("o");
    plat::Tweens::Move(o->transform(), {1, 2, 3}, 1.0f).SetLoops(-1, plat::LoopType::Yoyo);
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurTweens10000MovesPerFrame);

// Short tweens made and finished every frame: the pooled slots are reused,
// so a steady churn allocates nothing once warm.
void BM_OurTweens1000MadeAndFinishedPerFrame(benchmark::State& state) {
  plat::World world;
  float sink = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i)
      plat::Tweens::FloatTo([&] { return sink; }, [&](float x) { sink = x; }, 1.0f, 0.0f);
    world.Step();
  }
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OurTweens1000MadeAndFinishedPerFrame);

}  // namespace
