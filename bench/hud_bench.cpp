// Cost of the level HUD: a frame of the largest shipped level with its HUD,
// at rest and with three mega-clear homing effects in flight (kept at three:
// an effect that has ended is replaced outside the timing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "counting_allocator.h"
#include "meta/hud/hud_layout.h"
#include "meta/hud/hud_manager.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"

namespace {

using Qorv::Tazzle::HUDManager;
using Qorv::Tazzle::LevelManager;

constexpr int kFlights = 3;

// The level with the most cup places, with the HUD, past its start.
std::unique_ptr<plat::World> LargestLevelWithHud() {
  plat::Log::SetInfoEnabled(false);
  static const auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
      Qorv::Tazzle::LoadLevelData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"));
  int32_t largest = 1;
  int32_t most = -1;
  const auto& table = data->levelTable->levels;
  for (size_t i = 0; i < table.size(); ++i) {
    int32_t cups = 0;
    for (const auto& layer : table[i].boxLayers)
      for (const auto& box : layer.boxes) cups += Qorv::Tazzle::CupPlaces(box.typeBox);
    if (cups > most) {
      most = cups;
      largest = static_cast<int32_t>(i) + 1;
    }
  }
  auto world = std::make_unique<plat::World>();
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(largest);
  Qorv::Tazzle::LevelSceneObjects hud;
  Qorv::Tazzle::AddHudObjects(hud);
  Qorv::Tazzle::RegisterMugvaleScene(*world, data, std::move(hud));
  world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
  world->RunFrames(240);  // input released, cups arrived, pop-in over
  return world;
}

void BM_FrameOfTheLargestLevelWithTheHudAtRest(benchmark::State& state) {
  auto world = LargestLevelWithHud();
  const int64_t allocations = bench::HeapAllocations();
  for (auto _ : state) world->Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::HeapAllocations() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfTheLargestLevelWithTheHudAtRest)->Unit(benchmark::kMicrosecond);

// The effects under the mega-clear button (its name label is its other child).
int Flights(const HUDManager& hud) { return hud.megaButton->transform().childCount() - 1; }

void BM_FrameOfTheLargestLevelWithThreeMegaClearEffectsInFlight(benchmark::State& state) {
  auto world = LargestLevelWithHud();
  HUDManager& hud = *HUDManager::Instance();
  std::vector<plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> targets;
  for (const auto& box : LevelManager::InstanceRaw()->spawnedBox)
    if (box && targets.size() < kFlights) targets.push_back(box);
  if (targets.size() < kFlights) {
    state.SkipWithError("the level has fewer than three board boxes");
    return;
  }
  size_t next = 0;
  const auto topUp = [&] {
    while (Flights(hud) < kFlights) hud.SpawnAttractorMegaClear(targets[next++ % kFlights]->gameObject(), [] {});
  };
  topUp();
  world->RunFrames(10);  // the particles are out
  for (auto _ : state) {
    world->Step();
    if (Flights(hud) < kFlights) {
      state.PauseTiming();
      topUp();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FrameOfTheLargestLevelWithThreeMegaClearEffectsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
