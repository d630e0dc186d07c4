// Cost of the tray board: the level start of the largest sample level
// (scene, cells, table pieces, tile items, the first deal), a frame of that
// level at rest and while a two-pack tray is dragged over it, and level 1
// played to its end by the tests' drag policy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/log/log.h"
#include "board/board_dump.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/support/tray_drag_policy.h"
#include "sibling_game/tray_board_dump.h"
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

namespace {

// The tray `t` (0-based) holds two fresh packs and is held over the board's middle.
void HoldTwoPackTray(int32_t t) {
  auto& board = *Qorv::Loftra::LevelManager::InstanceRaw();
  auto& tray = *board.tray[static_cast<size_t>(t)];
  for (const auto& ref : tray.PackObjects)
    if (auto* pack = ref.Get()) pack->DestroyPackImmediately();
  tray.PackObjects.clear();
  for (int p = 0; p < 2; ++p) {
    auto* pack = board.SpawnPackWithID({0, 1, 0});
    pack->transform().SetParent(&tray.attachment->transform(), false);
    pack->CurrentParent = &tray.gameObject();
    tray.PackObjects.emplace_back(pack);
  }
  const plat::Vec3 middle = board.GetGrid({board.Col / 2, board.Row / 2})->transform().position();
  // The packs lie a cell apart, so the far one sits over the middle cell.
  tray.transform().SetPosition(middle + plat::Vec3{0, 1.1f, -0.6f});
  tray.destination = tray.transform().position();
  tray.IsDragging = true;
  for (const auto& ref : tray.PackObjects) ref->StartDrag();
}

void BM_TrayFrameWhileATwoPackTrayIsDragged(benchmark::State& state) {
  auto world = StartTrayLevel(LargestTrayLevel());
  world->RunFrames(120);
  HoldTwoPackTray(1);
  world->RunFrames(2);
  for (auto _ : state) world->Step();
  state.counters["selected"] =
      static_cast<double>(Qorv::Loftra::LevelManager::InstanceRaw()->tray[1]->selectedGrid.size());
}
BENCHMARK(BM_TrayFrameWhileATwoPackTrayIsDragged)->Unit(benchmark::kMicrosecond);

// Level 1 played to its end by the test policy's drags: simulated seconds per wall second.
void BM_TrayLevelPlayedByThePolicy(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    auto world = StartTrayLevel(1);
    Qorv::Tazzle::BoardEventRecorder events;
    world->RunFrames(60);
    auto& board = *Qorv::Loftra::LevelManager::InstanceRaw();
    for (int move = 0; move < 150 && !board.IsEndGame(); ++move) {
      const auto drag = Qorv::Loftra::testing::NextDrag(Qorv::Loftra::DumpTrayBoard(&board, events.events()));
      if (!drag) {
        world->RunFrames(90);
        continue;
      }
      const std::string line = std::to_string(plat::Time::unscaledTime() + 0.01) + " " + *drag + " 0.4\n";
      plat::InputSystem::Get().AddBackend(
          std::make_unique<plat::ScriptedInput>(plat::ParseInputScript(line).events));
      world->RunFrames(30);
      for (int frame = 0; frame < 600 && board.DirtyCheckSave() > 0; ++frame) world->Step();
      world->RunFrames(12);
    }
    simulated += plat::Time::time();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrayLevelPlayedByThePolicy)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
