/*
 * Turns event records into analytics SDK calls and keeps two user properties up to date beside
 * them. Tracker finds the controller, which encodes a record into reusable name and value slots
 * through Append and hands them to the SDK in Send. Start launches the dependency check, and until
 * that succeeds records and user properties are dropped. After a record, Tracker reads the
 * installed property source and passes both values on by the same route.
 */
#include "services/analytics/tracker_controller.h"

#include <utility>

#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/common/run_warnings.h"

namespace Analytics {
namespace {

UserPropertySource& PropertySource() {
  static UserPropertySource source;
  return source;
}

}  // namespace

TrackerController* TrackerController::Instance() {
  if (!instance_) instance_ = plat::FindObjectOfType<TrackerController>();
  return instance_.Get();
}

void TrackerController::Awake() {
  // Instance may have found this very object before its Awake ran, so a filled instance_ alone
  // does not prove a duplicate.
  if (instance_ && instance_.Get() != this) {
    duplicate_ = true;
    plat::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  plat::DontDestroyOnLoad(&gameObject());
  plat::sdk::Sdk::Get().analytics().SetUserId(plat::DeviceInfo::DeviceUniqueIdentifier());
}

void TrackerController::Start() {
  // Keeps a rejected duplicate from launching a second dependency check if Start still reaches it.
  if (duplicate_) return;
  // The completion runs on the platform's worker thread: it touches only the
  // shared flag and the log, never this component.
  plat::sdk::Sdk::Get().analytics().CheckDependencies(
      [ready = ready_](plat::sdk::DependencyStatus status) {
        if (status == plat::sdk::DependencyStatus::Available) {
          // Pairs with the acquire load in analyticsIsReady. On failure the flag simply stays
          // false.
          ready->store(true, std::memory_order_release);
          return;
        }
        plat::Log::Error("Could not resolve all analytics dependencies: " +
                         std::string(plat::sdk::DependencyStatusName(status)));
        plat::Log::Error("Analytics stays off for this run");
      },
      plat::sdk::CompletionThread::Worker);
}

void TrackerController::Append(std::string_view name, std::string_view text) {
  if (text == kNotSet) return;
  // Member names such as "_1" carry the underscore to be valid identifiers; "_1" is sent as "1".
  if (!text.empty() && text.front() == '_') text.remove_prefix(1);
  // Both vectors grow together and do not shrink, so later events reuse the strings' storage.
  if (count_ == names_.size()) {
    names_.emplace_back();
    values_.emplace_back();
  }
  names_[count_] = name;
  values_[count_].assign(text);
  ++count_;
}

void TrackerController::Send() {
  // Also keeps count_ - 1 below from wrapping around.
  if (count_ == 0) return;
  plat::sdk::AnalyticsParameters parameters;
  parameters.reserve(count_ - 1);
  // Slot 0 holds the event name, so parameters start at 1. A record's first field must therefore
  // be set, or the next one would be taken as the name. Values are copied to leave the slots
  // reusable.
  for (size_t i = 1; i < count_; ++i) parameters.push_back({std::string(names_[i]), values_[i]});
  plat::sdk::Sdk::Get().analytics().LogEvent(values_[0], std::move(parameters));
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& record) {
  if (!analyticsIsReady()) return;
  plat::sdk::Sdk::Get().analytics().SetUserProperty(MemberName(record.user_properties), record.value.value_or(""));
}

void TrackerController::LogEventML(std::string_view name) { plat::sdk::Sdk::Get().analytics().LogEvent(name, {}); }

void Tracker::WarnNoController() {
  Qorv::Services::WarnOncePerRun("Tracker.controller", "Tracker: no analytics logger is loaded; records are dropped");
}

void Tracker::TrackerProperties() {
  const UserPropertySource& source = PropertySource();
  // Both callbacks are required; if either is missing, neither property is sent.
  if (!source.unlockLevel || !source.softCurrency) {
    Qorv::Services::WarnOncePerRun("Tracker.source",
                                   "Tracker: no game has installed its user properties; they are skipped");
    return;
  }
  SetUserProperties({USER_PROPERTIES_TYPE::unlock_level, std::to_string(source.unlockLevel())});
  SetUserProperties({USER_PROPERTIES_TYPE::soft_currency_current, std::to_string(source.softCurrency())});
}

void Tracker::SetUserProperties(const USER_PROPERTIES& record) {
  TrackerController* controller = TrackerController::Instance();
  if (!controller) return WarnNoController();
  controller->SetUserProperties(record);
}

UserPropertySource Tracker::SetUserPropertySource(UserPropertySource source) {
  return std::exchange(PropertySource(), std::move(source));
}

}  // namespace Analytics
