#pragma once
// The remote-configuration backend's local stand-in. The server's values come
// from a JSON object file (numbers, texts, or any JSON served as its compact
// text); a fetch ends on the main loop after a delay with the configured
// outcome, and fails while the simulated device has no internet. Activated
// values persist across runs in "remote_config_state.json" of the data
// folder, as the real service keeps its own store.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/remote_config_service.h"

namespace plat::sdk {

class SdkSettings;

enum class SimulatedFetch { Success, Error, Throttled, Pending, Canceled };

struct RemoteConfigSimulatorSettings {
  std::filesystem::path valuesFile;
  SimulatedFetch fetch = SimulatedFetch::Success;
  double fetchDelay = 1.0;  // engine real seconds
  double throttleSeconds = 3600;
  double activateDelay = 0;  // 0: active before Activate returns

  // Reads "remote.values", "remote.fetch", "remote.fetch_delay",
  // "remote.throttle_seconds" and "remote.activate_delay".
  static RemoteConfigSimulatorSettings From(const SdkSettings& settings);
};

class RemoteConfigSimulator final : public IRemoteConfigService {
 public:
  static constexpr const char* kStateFile = "remote_config_state.json";

  explicit RemoteConfigSimulator(RemoteConfigSimulatorSettings settings = {});

  void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) override;
  void Fetch(double maxCacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) override;
  FetchInfo Info() const override;
  void Activate(std::function<void(bool)> done) override;
  ConfigValue GetValue(std::string_view key) const override;

  // The frame hook: ends the fetches and activations due at `realtime`.
  void Pump(double realtime);

  RemoteConfigSimulatorSettings& settings() { return settings_; }
  int fetchCount() const { return fetches_; }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  struct Pending {
    double due;
    std::function<void()> run;
  };
  double Now() const;
  void EndFetch(std::function<void(FetchTaskOutcome)> done);
  bool LoadServerValues(Values& out) const;
  void ApplyActivation();
  // The persisted active values, read on first use (not at construction, so
  // a World that never uses the service never touches the data folder).
  void LoadState() const;

  RemoteConfigSimulatorSettings settings_;
  Values defaults_;
  Values fetched_;
  bool has_fetched_ = false;
  mutable bool state_loaded_ = false;
  mutable Values active_;
  mutable FetchInfo info_;
  std::vector<Pending> pending_;
  int fetches_ = 0;
};

}  // namespace plat::sdk
