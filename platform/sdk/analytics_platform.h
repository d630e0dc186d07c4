#pragma once
// The analytics platform as the game sees it: events with ordered, typed
// parameters, user properties, the user id, the crash reporter's non-fatal
// reports and the dependency check that must pass before anything is sent.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat::sdk {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The dependency check's result: available, or why the platform cannot run.
enum class DependencyStatus { Available, Unavailable, Missing, Disabled, Invalid, UpdateRequired, Updating };
std::string_view DependencyStatusName(DependencyStatus status);

// Where a completion runs: on the platform's worker thread, or carried to the
// main loop.
enum class CompletionThread { Worker, MainLoop };

class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;

  virtual void LogEvent(std::string_view name, AnalyticsParameters parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void RecordNonFatal(std::string_view message) = 0;

  // `done` runs once, on the given thread, when the check has finished.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done, CompletionThread thread) = 0;
};

}  // namespace plat::sdk
