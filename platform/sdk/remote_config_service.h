#pragma once
// The remote-configuration service as the game sees it: defaults, one fetch
// at a time, the last fetch's status, activation and typed reads of values.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/date_time.h"

namespace plat::sdk {

// How the fetch task itself ended.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  DateTime throttledEndTime;
  DateTime fetchTime;  // of the last successful fetch; MinValue when none
};

enum class ValueSource { Static, Default, Remote };

// One value as the service holds it: its text and where it came from.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  const std::string& StringValue() const { return text; }
  // The value as a number; nullopt when the text does not read as one
  // (surrounding spaces are allowed). Non-finite results are returned as such.
  std::optional<double> Number() const;
};

using DefaultValue = std::variant<int64_t, double, std::string>;

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  // Takes effect at once.
  virtual void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) = 0;
  // `done` runs on the main loop when the fetch has ended.
  virtual void Fetch(double maxCacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) = 0;
  virtual FetchInfo Info() const = 0;
  // Makes the last fetched values the active ones; `done` (may be empty)
  // runs when that has happened.
  virtual void Activate(std::function<void(bool)> done) = 0;
  // The active value, else the default, else an empty static value.
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace plat::sdk
