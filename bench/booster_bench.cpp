// Cost of the boosters that walk the reserve: the line sort and one mega
// tick, on the largest shipped level with a reserve of 10,000 cups.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace {

using Qorv::Tazzle::BoxCoffeeBehavior;
using Qorv::Tazzle::LevelManager;

// Loads a level into a fresh world, runs it for 240 frames, then overwrites the board's reserve
// and times one board call per iteration. Both benchmarks keep the world in a local, because the
// board they reach through the static accessor belongs to the scene loaded there. A mega tick uses
// up what it measures, so its loop restores the box and the reserve while the clock is stopped.
constexpr int kReserve = 10'000;
constexpr int32_t kMegaColour = 999;  // on no line cup, so the tick takes from the reserve

std::unique_ptr<plat::World> LevelAtRest() {
  plat::Log::SetInfoEnabled(false);
  // Loaded on the first call and shared by later worlds, since Google Benchmark may run a
  // benchmark function several times.
  static const auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
      Qorv::Tazzle::LoadLevelData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"));
  auto world = std::make_unique<plat::World>();
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(1);
  Qorv::Tazzle::RegisterMugvaleScene(*world, data);
  world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
  world->RunFrames(240);
  return world;
}

void FillReserve(LevelManager& board, int32_t last) {
  const int32_t colour = board.coloringInfo.empty() ? 1 : board.coloringInfo.front().colorID;
  // Replaces the whole queue with 9,999 cups of one colour; `last` then goes to the very back,
  // making 10,000.
  board.coffeeQueue.assign(kReserve - 1, colour);
  board.coffeeQueue.push_back(last);
}

void BM_SortLineWithAReserveOf10000(benchmark::State& state) {
  auto world = LevelAtRest();
  LevelManager& board = *LevelManager::InstanceRaw();
  FillReserve(board, board.coloringInfo.empty() ? 1 : board.coloringInfo.front().colorID);
  for (auto _ : state) {
    board.SortLine();
    benchmark::DoNotOptimize(board.coffeeQueue.size());
  }
}
BENCHMARK(BM_SortLineWithAReserveOf10000)->Unit(benchmark::kMicrosecond);

void BM_MegaTickFromAReserveOf10000(benchmark::State& state) {
  auto world = LevelAtRest();
  LevelManager& board = *LevelManager::InstanceRaw();
  BoxCoffeeBehavior* box = board.spawnedBox.empty() ? nullptr : board.spawnedBox.front().Get();
  if (!box) {
    state.SkipWithError("the level has no board box");
    return;
  }
  board.FindSlotEmpty(box);
  world->RunFrames(120);  // the jump to the bar
  // Recoloured only after the jump, so its one match in the reserve is the last cup.
  box->SetID(kMegaColour);
  box->IsMegaBoosterBox = true;
  FillReserve(board, kMegaColour);
  for (auto _ : state) {
    board.checkMegaBoosterTime = 1e-6f;
    board.MegaTick();
    // Untimed reset: the box is emptied and one matching cup goes back behind the 9,999 others for
    // the next tick.
    state.PauseTiming();
    box->Clear();
    board.coffeeQueue.push_back(kMegaColour);
    board.SetDirtyCheck(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MegaTickFromAReserveOf10000)->Unit(benchmark::kMicrosecond);

}  // namespace
