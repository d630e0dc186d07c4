// Cost of what the tray game manager stores on every change: "Table" for the
// largest shipped board and for a 10 x 10 board with a pack on every cell,
// "Main" with 1,000 owned items; and a frame of the largest level with its
// HUD at rest and with 24 items flying to the goal widgets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"

namespace {

using Qorv::Loftra::GameManager;
using Qorv::Loftra::LevelManager;

Qorv::Loftra::TrayDataSet LoadShipped() {
  plat::Log::SetInfoEnabled(false);
  return Qorv::Loftra::LoadTrayData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data");
}

int32_t LargestLevel() {
  static const int32_t largest = [] {
    const auto data = LoadShipped();
    const auto& levels = data.levelTable->levels;
    int32_t best = 1, most = -1;
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].Col() * levels[i].Row() > most) {
        most = levels[i].Col() * levels[i].Row();
        best = static_cast<int32_t>(i) + 1;
      }
    return best;
  }();
  return largest;
}

// The shipped data, or one 10 x 10 level of plain cells.
void UseData(bool tenByTen) {
  Qorv::Loftra::TrayDataSet data = LoadShipped();
  if (tenByTen) {
    Qorv::Loftra::LevelData level = data.levelTable->levels.front();
    Qorv::Loftra::TileRow row;
    row.tiles.assign(10, {0});
    level.tiles.assign(10, row);
    level.stages.resize(1);
    level.stages[0].types = {0, 1, 2, 3, 4, 5};
    level.stages[0].require = {{false, 0, 0, 1000}};
    data.levelTable->levels = {level};
  }
  Qorv::Loftra::RegisterTrayData(data);
}

struct Level {
  plat::TemporaryDataFolder folder;  // the manager's stores
  std::unique_ptr<plat::World> world = std::make_unique<plat::World>();

  explicit Level(int32_t level) {
    Qorv::Loftra::BuildTrayObjects(*world);
    plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
    Qorv::Loftra::RegisterSampleScene(*world);
    world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
    world->RunFrames(120);  // the trays have slid in
  }
  ~Level() { world.reset(); }
};

// Every cell of the board holds a pack of three items.
void FillBoard(LevelManager& board) {
  for (const auto& ref : board.grids) {
    Qorv::Loftra::GridComponent* cell = ref.Get();
    if (!cell || !cell->IsEmpty()) continue;
    const int32_t k = cell->Col + cell->Row * board.Col;
    Qorv::Loftra::PackObject* pack = board.SpawnPackWithID({k % 6, (k + 1) % 6, (k + 2) % 6});
    cell->CurrentPack = pack;
    pack->CurrentParent = &cell->gameObject();
  }
  board.SaveTable();
}

void StoreTable(benchmark::State& state, bool tenByTen) {
  UseData(tenByTen);
  Level level(tenByTen ? 1 : LargestLevel());
  LevelManager& board = *LevelManager::InstanceRaw();
  FillBoard(board);
  GameManager& manager = *GameManager::InstanceRaw();
  for (auto _ : state) manager.SaveTable();
  state.counters["cells"] = static_cast<double>(Qorv::Loftra::TableInfoVariable::Instance()->Value().table.size());
  UseData(false);
}

void BM_TrayManagerStoresTheLargestShippedBoard(benchmark::State& state) { StoreTable(state, false); }
BENCHMARK(BM_TrayManagerStoresTheLargestShippedBoard)->Unit(benchmark::kMicrosecond);

void BM_TrayManagerStoresAFull10x10Board(benchmark::State& state) { StoreTable(state, true); }
BENCHMARK(BM_TrayManagerStoresAFull10x10Board)->Unit(benchmark::kMicrosecond);

void BM_TrayManagerStoresARecordWith1000Items(benchmark::State& state) {
  UseData(false);
  Level level(1);
  GameManager& manager = *GameManager::InstanceRaw();
  auto& record = manager.playerData->MutableValue();
  for (int i = 0; i < 1000; ++i) record.items.push_back("decor_item_" + std::to_string(i));
  for (auto _ : state) manager.ChangeData();
}
BENCHMARK(BM_TrayManagerStoresARecordWith1000Items)->Unit(benchmark::kMicrosecond);

void BM_TrayFrameOfTheLargestLevelWithItsHudAtRest(benchmark::State& state) {
  UseData(false);
  Level level(LargestLevel());
  for (auto _ : state) level.world->Step();
}
BENCHMARK(BM_TrayFrameOfTheLargestLevelWithItsHudAtRest)->Unit(benchmark::kMicrosecond);

// 24 items of the first goal's type start their flight to the goal cells;
// the frames are measured while they fly (each flight lasts a second).
void BM_TrayFrameWith24ItemsFlyingToTheGoals(benchmark::State& state) {
  UseData(false);
  Level level(LargestLevel());
  LevelManager& board = *LevelManager::InstanceRaw();
  int32_t type = -1;
  for (auto& goal : board.currentRequire())
    if (!goal.Require.collectTileItem) {
      goal.Require.count = 1000000;  // every arrival counts and the stage never moves on
      if (type < 0) type = goal.Require.type;
    }
  if (type < 0) {
    state.SkipWithError("the largest level has no item goal");
    return;
  }
  const auto launch = [&] {
    for (int i = 0; i < 24; ++i) {
      Qorv::Loftra::PackObject* pack = board.SpawnPackWithID({type});
      Qorv::Loftra::ItemObject& item = *pack->slots[0].Item.Get();
      pack->RemoveItem(item);
      item.transform().SetParent(nullptr, true);
      pack->DestroyPackImmediately();
      item.StartFly();
    }
  };
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 30 == 0) {
      state.PauseTiming();
      plat::Tweens::KillAll();
      level.world->Step();
      launch();
      state.ResumeTiming();
    }
    level.world->Step();
  }
  state.counters["animations"] = board.DirtyCheckSave();
}
BENCHMARK(BM_TrayFrameWith24ItemsFlyingToTheGoals)->Unit(benchmark::kMicrosecond);

}  // namespace
