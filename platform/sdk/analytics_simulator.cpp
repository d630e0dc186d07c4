/*
 * Turns each analytics call into one JSON line in a file and one entry in a bounded in-memory
 * queue, both stamped with the world's real time. The logging calls differ only in the kind they
 * pass to the shared recording step. Dependency checks take another path: a request waits in a
 * list until the frame hook finds it due, then its completion runs inline or on a new thread.
 * Without that hook being called, no check ever finishes.
 */
#include "platform/sdk/analytics_simulator.h"

#include <algorithm>
#include <utility>

#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

// Must stay in the order of DependencyStatus, because names and values are converted by index:
// "update_required" is entry 5 and so becomes UpdateRequired.
constexpr std::string_view kStatusNames[] = {"available", "unavailable",     "missing", "disabled",
                                             "invalid",   "update_required", "updating"};

// Writes each parameter as a [name, value] pair in a list, not as an object key, so the order and
// repeated names survive.
Json ParametersJson(const AnalyticsParameters& parameters) {
  Json list = Json::array();
  for (const AnalyticsParameter& p : parameters) {
    std::visit([&](const auto& value) { list.push_back(Json::array({p.name, value})); }, p.value);
  }
  return list;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  const auto index = static_cast<size_t>(status);
  return index < std::size(kStatusNames) ? kStatusNames[index] : "unknown";
}

AnalyticsSimulatorSettings AnalyticsSimulatorSettings::From(const SdkSettings& settings) {
  AnalyticsSimulatorSettings s;
  s.dependencies = static_cast<DependencyStatus>(settings.SimChoice("analytics.dependencies", kStatusNames, 0));
  s.dependencyDelay = settings.SimNumber("analytics.dependency_delay", s.dependencyDelay);
  s.freeThreads = settings.SimChoice("analytics.threads", {"synced", "free"}, 0) == 1;
  s.rotateBytes = static_cast<uint64_t>(
      settings.SimNumber("analytics.rotate_bytes", static_cast<double>(JsonLinesFile::kDefaultRotateBytes)));
  return s;
}

AnalyticsSimulator::AnalyticsSimulator(AnalyticsSimulatorSettings settings)
    : settings_(settings), file_(kFileName, settings.rotateBytes) {}

AnalyticsSimulator::~AnalyticsSimulator() { JoinWorkers(); }

double AnalyticsSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

void AnalyticsSimulator::Record(std::string_view kind, std::string_view name, AnalyticsParameters parameters) {
  const double now = Now();
  // The run_start line is written just before the first call, so a run that records nothing adds
  // no line.
  if (!run_started_) {
    run_started_ = true;
    file_.Append(Json{{"kind", "run_start"}, {"time", now}});
  }
  // Serialise before the parameters are moved into the queue below.
  file_.Append(Json{{"kind", kind}, {"time", now}, {"name", name}, {"params", ParametersJson(parameters)}});
  if (calls_.size() == kKeptCalls) calls_.pop_front();
  calls_.push_back({std::string(kind), now, std::string(name), std::move(parameters)});
}

void AnalyticsSimulator::LogEvent(std::string_view name, AnalyticsParameters parameters) {
  Record("event", name, std::move(parameters));
}

void AnalyticsSimulator::SetUserProperty(std::string_view name, std::string_view value) {
  AnalyticsParameters parameters;
  parameters.push_back({"value", std::string(value)});
  Record("user_property", name, std::move(parameters));
}

void AnalyticsSimulator::SetUserId(std::string_view id) { Record("user_id", id, {}); }

void AnalyticsSimulator::RecordNonFatal(std::string_view message) { Record("non_fatal", message, {}); }

void AnalyticsSimulator::CheckDependencies(std::function<void(DependencyStatus)> done, CompletionThread thread) {
  if (!done) return;
  // Without a world the clock reads 0, so with the default delay such a check is due at 0.5.
  pending_.push_back({Now() + settings_.dependencyDelay, std::move(done), thread});
}

void AnalyticsSimulator::Pump(double realtime) {
  if (pending_.empty()) return;
  // The loop walks a separate list, so a main-loop completion can request another check without
  // disturbing it.
  auto due = TakeDue(pending_, realtime);
  const DependencyStatus status = settings_.dependencies;
  for (PendingCheck& check : due) {
    if (check.thread == CompletionThread::MainLoop) {
      check.done(status);
      continue;
    }
    // The thread owns the completion and a copy of the status, so it doesn't depend on the check,
    // which dies with this frame.
    std::thread worker([done = std::move(check.done), status] { done(status); });
    if (settings_.freeThreads) workers_.push_back(std::move(worker));
    else worker.join();
  }
}

void AnalyticsSimulator::JoinWorkers() {
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
  // Clear only after joining: destroying a joinable std::thread terminates the program.
  workers_.clear();
}

// The pointers refer into the kept calls; one dangles once its call is dropped as the oldest or
// the calls are cleared.
std::vector<const AnalyticsCall*> AnalyticsSimulator::Events(std::string_view name) const {
  std::vector<const AnalyticsCall*> out;
  for (const AnalyticsCall& call : calls_)
    if (call.kind == "event" && call.name == name) out.push_back(&call);
  return out;
}

}  // namespace plat::sdk
