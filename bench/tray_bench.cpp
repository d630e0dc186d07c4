// Cost of the tray board: the level start of the largest sample level
// (scene, cells, table pieces, tile items, the first deal) and a frame of
// that level at rest.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"

namespace {

// The level with the most cells.
int32_t LargestTrayLevel() {
  static const int32_t largest = [] {
    plat::Log::SetInfoEnabled(false);
    const auto data = Qorv::Loftra::LoadTrayData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data");
    int32_t best = 1, most = -1;
    for (size_t i = 0; i < data.levelTable->levels.size(); ++i) {
      const auto& level = data.levelTable->levels[i];
      if (level.Col() * level.Row() > most) {
        most = level.Col() * level.Row();
        best = static_cast<int32_t>(i) + 1;
      }
    }
    return best;
  }();
  return largest;
}

std::unique_ptr<plat::World> StartTrayLevel(int32_t level) {
  static plat::TemporaryDataFolder folder;  // each start stores its deal
  auto world = std::make_unique<plat::World>();
  Qorv::Loftra::BuildTrayObjects(*world);
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
  Qorv::Loftra::RegisterSampleScene(*world);
  world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
  world->Step();  // the level start runs before the controller's first frame
  return world;
}

void BM_TrayLevelStartOfTheLargestLevel(benchmark::State& state) {
  const int32_t level = LargestTrayLevel();
  for (auto _ : state) {
    auto world = StartTrayLevel(level);
    benchmark::DoNotOptimize(Qorv::Loftra::LevelManager::InstanceRaw()->CountSpawned);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TrayLevelStartOfTheLargestLevel)->Unit(benchmark::kMillisecond);

void BM_TrayFrameOfTheLargestLevelAtRest(benchmark::State& state) {
  auto world = StartTrayLevel(LargestTrayLevel());
  world->RunFrames(120);  // the trays have slid in
  for (auto _ : state) world->Step();
}
BENCHMARK(BM_TrayFrameOfTheLargestLevelAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
