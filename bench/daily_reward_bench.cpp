// A frame of the shell at rest, and the same frame with the daily-reward box
// open and counting down on a running device clock: the difference is what
// the countdown costs a frame (goal: under 20 us). The home-screen pair adds
// the home screen with its coin and star counters and settings panel to both.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/shell/home_scene_layout.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"

namespace {

void ShellFrames(benchmark::State& state, bool countdown, bool home = false) {
  plat::LogCapture quiet;
  plat::TemporaryDataFolder folder;
  plat::AssetDatabase::Clear();
  Qorv::Tazzle::LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  Qorv::Tazzle::LoadDailyRewardData(TAZZLE_SOURCE_DIR "/data");
  auto world = std::make_unique<plat::World>();
  plat::SystemTime start;
  plat::ParseLocalDateTime("2027-03-01T09:00:00", start);
  plat::World* w = world.get();
  auto previous = plat::DeviceClock::Set(
      std::make_shared<plat::RunningDeviceClock>(start, [w] { return w->time().realtime; }));
  {
    plat::World::ConstructionScope scope(*world);
    VeltoEngine::Core::BootstrapObjects objects;
    Qorv::Tazzle::AddShellObjects(objects);
    objects.Build(*world);
    if (home) Qorv::Tazzle::BuildHomeScene(*world);
  }
  if (countdown) {
    Qorv::Tazzle::BoxDailyReward* box = Qorv::Tazzle::BoxDailyReward::Find();
    box->Show();
    box->Claim();
  }
  world->RunFrames(60);
  for (auto _ : state) world->Step();
  world.reset();
  plat::DeviceClock::Set(previous);
  plat::AssetDatabase::Clear();
}

void BM_ShellFrameAtRest(benchmark::State& state) { ShellFrames(state, false); }
BENCHMARK(BM_ShellFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_ShellFrameWithDailyCountdown(benchmark::State& state) { ShellFrames(state, true); }
BENCHMARK(BM_ShellFrameWithDailyCountdown)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameAtRest(benchmark::State& state) { ShellFrames(state, false, true); }
BENCHMARK(BM_HomeFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithCountdownAndCounters(benchmark::State& state) { ShellFrames(state, true, true); }
BENCHMARK(BM_HomeFrameWithCountdownAndCounters)->Unit(benchmark::kMicrosecond);

}  // namespace
