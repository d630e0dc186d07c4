// Cost of the level tools: the two packers at 1,000 rectangles, and the
// auto-play bot's headless run of every shipped level, reported as simulated
// seconds per wall second.
//
// RectPacker never prunes its free list, so in a square bin the list grows
// past 300,000 rectangles within 150 items; it is measured at 1,000 items in a
// one-row strip, where the list stays short, and at 100 in a square bin.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "board/level_data/level_data_loader.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/time.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"
#include "tools/bot/automation_panel.h"
#include "meta/hud/hud_layout.h"
#include "tools/bot/automation_run.h"
#include "tools/packing/max_rects_bin.h"
#include "tools/packing/rect_packer.h"

namespace {

constexpr int kRectangles = 1000;

// Box footprints in packing units, as the packing command draws them.
std::vector<std::pair<int, int>> Footprints() {
  plat::XorShiftRandom random(7);
  std::vector<std::pair<int, int>> items;
  for (int i = 0; i < kRectangles; ++i) {
    const int longSide = std::array{200, 300, 500}[static_cast<size_t>(random.Range(0, 3))];
    items.emplace_back(random.Range(0, 2) == 0 ? std::pair{longSide, 200} : std::pair{200, longSide});
  }
  return items;
}

void BM_MaxRectsBinPacks1000(benchmark::State& state) {
  plat::Log::SetInfoEnabled(false);
  const auto items = Footprints();
  for (auto _ : state) {
    MaxRectsBin bin(20000, 20000);
    int placed = 0;
    for (const auto& [w, h] : items) {
      int32_t score = 0;
      if (const auto rect = bin.TryInsert(w, h, score)) {
        bin.PlaceRect(*rect);
        ++placed;
      }
    }
    benchmark::DoNotOptimize(placed);
  }
  state.SetItemsProcessed(state.iterations() * kRectangles);
}
BENCHMARK(BM_MaxRectsBinPacks1000)->Unit(benchmark::kMillisecond);

// state.range(0): items; state.range(1): 1 for a one-row strip, 0 for a square bin.
void BM_RectPacker(benchmark::State& state) {
  plat::Log::SetInfoEnabled(false);  // the packer logs every turned placement
  auto items = Footprints();
  items.resize(static_cast<size_t>(state.range(0)));
  const bool strip = state.range(1) != 0;
  for (auto _ : state) {
    RectPacker packer(strip ? 500.0f * static_cast<float>(items.size()) : 20000.0f, strip ? 200.0f : 20000.0f);
    int placed = 0;
    for (const auto& [w, h] : items) {
      bool turned = false;
      if (packer.Insert(static_cast<float>(w), static_cast<float>(h), turned)) ++placed;
    }
    benchmark::DoNotOptimize(placed);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RectPacker)->ArgNames({"items", "strip"})->Args({kRectangles, 1})->Args({100, 0})
    ->Unit(benchmark::kMillisecond);

void BM_BotPlaysEveryShippedLevel(benchmark::State& state) {
  plat::Log::SetInfoEnabled(false);
  plat::TemporaryDataFolder folder;
  const auto data = std::make_shared<Qorv::Tazzle::LevelDataSet>(
      Qorv::Tazzle::LoadLevelData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"));
  const auto levels = static_cast<int32_t>(data->levelTable->levels.size());
  double simulated = 0;
  double wall = 0;
  for (auto _ : state) {
    plat::World world;
    Qorv::Tazzle::LevelSceneObjects hud;
    Qorv::Tazzle::AddHudObjects(hud);
    Qorv::Tazzle::RegisterAutoPlayScene(world, data, std::move(hud));
    Qorv::Tazzle::Automation* bot = Qorv::Tazzle::CreateAutomation();
    const auto start = std::chrono::steady_clock::now();
    const auto result = Qorv::Tazzle::RunAutomation(world, *bot, {.range = {1, levels}, .passes = 1,
                                                                  .maxRevives = 100, .afterFrame = {}, .step = {}});
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += plat::Time::time();
    if (!result.finished) state.SkipWithError("the bot did not finish its run");
  }
  state.counters["simulated_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_BotPlaysEveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
