// Encoding and handing over one level_track record (allocations counted: the
// parameter list handed to the platform should be the only one), and writing
// one line of "analytics.jsonl".
#include <benchmark/benchmark.h>

#include "counting_allocator.h"
#include "platform/sdk/analytics_simulator.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "services/analytics/tracker_controller.h"

namespace {

// Takes the parameters as the real platform would and drops them.
class SinkPlatform final : public plat::sdk::IAnalyticsPlatform {
 public:
  void LogEvent(std::string_view, plat::sdk::AnalyticsParameters parameters) override {
    benchmark::DoNotOptimize(parameters.data());
  }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetUserId(std::string_view) override {}
  void RecordNonFatal(std::string_view) override {}
  void CheckDependencies(std::function<void(plat::sdk::DependencyStatus)> done,
                         plat::sdk::CompletionThread) override {
    done(plat::sdk::DependencyStatus::Available);
  }
};

Analytics::Feature_LEVEL_TRACK LevelEnd() {
  using L = Analytics::Feature_LEVEL_TRACK;
  L r;
  r.level = "12";
  r.action_name = L::ActionName::_end;
  r.action_type = L::ActionType::_end;
  r.duration = "35";
  r.progress = "0.3333333";
  r.step = "1";
  r.result = L::Result::_lose;
  r.lose_reason = "no space";
  r.is_view_ads = L::Flag::_0;
  r.is_use_booster = L::Flag::_1;
  return r;
}

void BM_EncodeLevelTrack(benchmark::State& state) {
  plat::TemporaryDataFolder folder;
  plat::World world;
  plat::sdk::Sdk& sdk = plat::sdk::Sdk::Get();
  sdk.SetAnalyticsPlatform(std::make_unique<SinkPlatform>());
  auto* tracker = world.CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  world.Step();
  const Analytics::Feature_LEVEL_TRACK record = LevelEnd();
  tracker->LogEvent(record);  // warms the reused lists
  const int64_t before = bench::HeapAllocations();
  for (auto _ : state) tracker->LogEvent(record);
  state.counters["allocations_per_event"] = benchmark::Counter(
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EncodeLevelTrack);

void BM_WriteAnalyticsLine(benchmark::State& state) {
  plat::TemporaryDataFolder folder;
  plat::World world;
  plat::sdk::AnalyticsSimulator simulator;
  plat::sdk::AnalyticsParameters parameters = {{"level", std::string("12")}, {"action_name", std::string("end")},
                                               {"duration", std::string("35")}, {"step", std::string("1")}};
  // The memory record is capped, so it stays the same size while this runs.
  for (auto _ : state) simulator.LogEvent("level_track", parameters);
}
BENCHMARK(BM_WriteAnalyticsLine);

}  // namespace
