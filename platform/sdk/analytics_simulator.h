#pragma once
// The analytics platform's local stand-in. Every call becomes one JSON line
// of "analytics.jsonl" in the data folder (after a "run_start" line) and is
// kept in memory for tests. The dependency check finishes after a delay of
// engine real time; its completion runs on a worker thread, or on the main
// loop when asked. Synchronised (the default), the frame in which the check is
// due waits for the worker, so runs stay reproducible; free, the worker runs
// on its own. Worker threads are joined before the simulator ends.
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_platform.h"
#include "platform/sdk/json_lines_file.h"

namespace plat::sdk {

class SdkSettings;

struct AnalyticsSimulatorSettings {
  DependencyStatus dependencies = DependencyStatus::Available;
  double dependencyDelay = 0.5;  // engine real seconds
  bool freeThreads = false;
  uint64_t rotateBytes = JsonLinesFile::kDefaultRotateBytes;

  // Reads "analytics.dependencies", "analytics.dependency_delay",
  // "analytics.threads" and "analytics.rotate_bytes".
  static AnalyticsSimulatorSettings From(const SdkSettings& settings);
};

// One call as the simulator received it.
struct AnalyticsCall {
  std::string kind;  // "event", "user_property", "user_id" or "non_fatal"
  double time = 0;   // the run's real time
  std::string name;
  AnalyticsParameters parameters;
};

class AnalyticsSimulator final : public IAnalyticsPlatform {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr size_t kKeptCalls = 4096;

  explicit AnalyticsSimulator(AnalyticsSimulatorSettings settings = {});
  ~AnalyticsSimulator() override;

  void LogEvent(std::string_view name, AnalyticsParameters parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void RecordNonFatal(std::string_view message) override;
  void CheckDependencies(std::function<void(DependencyStatus)> done, CompletionThread thread) override;

  // The frame hook: finishes the checks that are due at `realtime`.
  void Pump(double realtime);
  // Joins every worker thread started so far.
  void JoinWorkers();

  const AnalyticsSimulatorSettings& settings() const { return settings_; }
  // The most recent calls, oldest first (at most kKeptCalls).
  const std::deque<AnalyticsCall>& calls() const { return calls_; }
  std::vector<const AnalyticsCall*> Events(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct PendingCheck {
    double due;
    std::function<void(DependencyStatus)> done;
    CompletionThread thread;
  };
  void Record(std::string_view kind, std::string_view name, AnalyticsParameters parameters);
  double Now() const;

  AnalyticsSimulatorSettings settings_;
  JsonLinesFile file_;
  bool run_started_ = false;
  std::deque<AnalyticsCall> calls_;
  std::vector<PendingCheck> pending_;
  std::vector<std::thread> workers_;
};

}  // namespace plat::sdk
