// A weekly mission's count with the save of the week's record that follows
// it in the frame's late step (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "board/board_events.h"
#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell_data/shell_data.h"
#include "platform/assets/asset_database.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace {

void BM_MissionCountWithSave(benchmark::State& state) {
  plat::LogCapture quiet;
  plat::TemporaryDataFolder folder;
  plat::AssetDatabase::Clear();
  Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  Qorv::Tazzle::LoadShellData(TAZZLE_SOURCE_DIR "/data");
  auto world = std::make_unique<plat::World>();
  {
    plat::World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects);
    objects.Build(*world);
  }
  world->RunFrames(10);
  int32_t cups = 0;
  for (auto _ : state) {
    // Each count moves the progress, so every frame saves.
    plat::EventBus::Raise(Qorv::Tazzle::CollectCoffeeEvent{.quantity = 1});
    world->Step();
    ++cups;
  }
  benchmark::DoNotOptimize(cups);
  world.reset();
  plat::AssetDatabase::Clear();
}
BENCHMARK(BM_MissionCountWithSave)->Unit(benchmark::kMicrosecond);

}  // namespace
