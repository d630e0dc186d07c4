// Cost of the tray board's play: one merge pass on a full 4 x 6 board of six
// item types (time and heap allocations), the save of a full board with its
// store write, and the start of a resumed full board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "counting_allocator.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"

namespace {

using Qorv::Loftra::GridComponent;
using Qorv::Loftra::LevelManager;
using Qorv::Loftra::PackObject;

constexpr int32_t kCols = 4, kRows = 6, kTypes = 6;

// One 4 x 6 level of plain cells dealing six types; the store in a folder of its own.
void UseFullBoardLevel() {
  static plat::TemporaryDataFolder folder;
  static const bool registered = [] {
    plat::Log::SetInfoEnabled(false);
    auto data = Qorv::Loftra::LoadTrayData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data");
    Qorv::Loftra::LevelData level = data.levelTable->levels.front();
    Qorv::Loftra::TileRow row;
    row.tiles.assign(kCols, {0});
    level.tiles.assign(kRows, row);
    level.stages.resize(1);
    level.stages[0].types = {0, 1, 2, 3, 4, 5};
    level.stages[0].require = {{false, 0, 0, 1000}};
    data.levelTable->levels = {level};
    Qorv::Loftra::RegisterTrayData(data);
    return true;
  }();
  benchmark::DoNotOptimize(registered);
}

std::unique_ptr<plat::World> StartLevel() {
  auto world = std::make_unique<plat::World>();
  Qorv::Loftra::BuildTrayObjects(*world);
  plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(1);
  Qorv::Loftra::RegisterSampleScene(*world);
  world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
  world->Step();
  return world;
}

// Every cell holds three items of three neighbouring types (a pass has plenty
// to move), or with `apart` one type its neighbours lack (a pass moves nothing).
void FillBoard(LevelManager& board, bool apart = false) {
  for (const auto& ref : board.grids) {
    GridComponent* cell = ref.Get();
    if (PackObject* old = cell->CurrentPack.Get()) old->DestroyPackImmediately();
    const int32_t k = cell->Col + cell->Row * kCols;
    const int32_t type = (cell->Col % 2) + 2 * (cell->Row % 2);
    PackObject* pack = apart ? board.SpawnPackWithID({type, type})
                             : board.SpawnPackWithID({k % kTypes, (k + 1) % kTypes, (k + 2) % kTypes});
    pack->SelectGrid = cell;
    pack->Drop();
  }
}

// The pass's time and heap allocations, and the settling jumps and clearings it starts.
void MergePass(benchmark::State& state, bool apart) {
  UseFullBoardLevel();
  auto world = StartLevel();
  LevelManager& board = *LevelManager::InstanceRaw();
  GridComponent* centre[] = {board.GetGrid({1, 2})};
  int64_t allocations = 0;
  int64_t started = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plat::Tweens::KillAll();
    world->Step();  // the frame drops the stopped tweens
    FillBoard(board, apart);
    board.CountStrike = 0;
    const int32_t resting = board.DirtyCheckSave();
    state.ResumeTiming();
    const int64_t before = bench::HeapAllocations();
    board.CheckGrid(centre);
    allocations += bench::HeapAllocations() - before;
    started += board.DirtyCheckSave() - resting;
  }
  state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["animations/pass"] = benchmark::Counter(static_cast<double>(started), benchmark::Counter::kAvgIterations);
}

void BM_TrayMergePassOnAFullBoard(benchmark::State& state) { MergePass(state, false); }
BENCHMARK(BM_TrayMergePassOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_TrayMergePassThatMovesNothing(benchmark::State& state) { MergePass(state, true); }
BENCHMARK(BM_TrayMergePassThatMovesNothing)->Unit(benchmark::kMicrosecond);

void BM_TraySaveTableOfAFullBoard(benchmark::State& state) {
  UseFullBoardLevel();
  auto world = StartLevel();
  LevelManager& board = *LevelManager::InstanceRaw();
  FillBoard(board);
  for (auto _ : state) board.SaveTable();
}
BENCHMARK(BM_TraySaveTableOfAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_TrayStartOfAResumedFullBoard(benchmark::State& state) {
  UseFullBoardLevel();
  {
    auto world = StartLevel();
    FillBoard(*LevelManager::InstanceRaw());
    LevelManager::InstanceRaw()->SaveTable();
  }
  for (auto _ : state) {
    // The stored board is read again, as at a restart.
    plat::AssetDatabase::Unload(Qorv::Loftra::kTableInfoAsset);
    auto world = StartLevel();
    benchmark::DoNotOptimize(LevelManager::InstanceRaw()->IsResumed());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TrayStartOfAResumedFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
