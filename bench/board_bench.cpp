// Cost of the board: the level start of the largest shipped level (bake of
// every layout template, board load, dealing the line), a frame of that
// level at rest (with the heap allocations it makes) and two minutes of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "board/level_data/level_data_loader.h"
#include "counting_allocator.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace {

struct ShippedLevels {
  std::shared_ptr<const Qorv::Tazzle::LevelDataSet> data;
  int32_t largest = 1;  // the level with the most cups
};

const ShippedLevels& Levels() {
  static const ShippedLevels levels = [] {
    plat::Log::SetInfoEnabled(false);
    ShippedLevels l;
    l.data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
        Qorv::Tazzle::LoadLevelData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"));
    int32_t most = -1;
    const auto& table = l.data->levelTable->levels;
    for (size_t i = 0; i < table.size(); ++i) {
      int32_t cups = 0;
      for (const auto& layer : table[i].boxLayers)
        for (const auto& box : layer.boxes) cups += Qorv::Tazzle::CupPlaces(box.typeBox);
      if (cups > most) {
        most = cups;
        l.largest = static_cast<int32_t>(i) + 1;
      }
    }
    return l;
  }();
  return levels;
}

std::unique_ptr<plat::World> StartLevel(const ShippedLevels& levels) {
  auto world = std::make_unique<plat::World>();
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(levels.largest);
  Qorv::Tazzle::RegisterMugvaleScene(*world, levels.data);
  world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
  world->Step();  // the level start runs before the controller's first frame
  return world;
}

void BM_LevelStartOfTheLargestLevel(benchmark::State& state) {
  const ShippedLevels& levels = Levels();
  for (auto _ : state) {
    auto world = StartLevel(levels);
    benchmark::DoNotOptimize(Qorv::Tazzle::LevelManager::InstanceRaw()->totalCoffee);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelStartOfTheLargestLevel)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheLargestLevelAtRest(benchmark::State& state) {
  auto world = StartLevel(Levels());
  world->RunFrames(240);  // input released, cups arrived, pop-in over
  const int64_t allocations = bench::HeapAllocations();
  for (auto _ : state) world->Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::HeapAllocations() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfTheLargestLevelAtRest)->Unit(benchmark::kMicrosecond);

// Two minutes of play time (7,200 frames) once the level has started; the
// speed_vs_real_time counter is 120 s over the time the frames took.
void BM_TwoMinutesOfTheLargestLevel(benchmark::State& state) {
  constexpr int kFrames = 7200;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = StartLevel(Levels());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    world->RunFrames(kFrames);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["speed_vs_real_time"] = 120.0 * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_TwoMinutesOfTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
