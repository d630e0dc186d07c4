/*
 * Plays the remote-configuration service from a local file. Values pass through three maps:
 * defaults are set by the caller, a successful fetch fills the fetched map, and activation copies
 * that map over the active one and saves it. Reads look at the active map first and the defaults
 * second, so fetched values stay invisible until activated. Fetches and delayed activations wait
 * in one queue that moves only when Pump is called. The saved state is loaded lazily, and has to
 * be loaded before anything changes the active values or the fetch time.
 */
#include "platform/sdk/remote_config_simulator.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/device/device_info.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/sdk/due_work.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/storage/data_file.h"
#include "platform/storage/file_io.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

// Defaults are held as text like remote values, so both are read the same way. to_chars gives the
// shortest text that reads back as the same double, 0.5 as "0.5", which fits the buffer.
std::string DefaultText(const DefaultValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&value)) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
    return std::string(buffer, result.ptr);
  }
  return std::get<std::string>(value);
}

}  // namespace

std::optional<double> ConfigValue::Number() const {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin == end) return std::nullopt;
  double value = 0;
  const char* first = text.data() + begin;
  // from_chars accepts a leading minus but no plus.
  if (*first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
  // The number must reach the end of the trimmed text: "12" passes, "12abc" stops early and is
  // refused.
  if (ptr != text.data() + end) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return std::strtod(first, nullptr);  // +-inf or a denormal's 0
  // Reached with nothing parsed when the text is a lone "+", where the start is already the end.
  if (ec != std::errc()) return std::nullopt;
  return value;
}

RemoteConfigSimulatorSettings RemoteConfigSimulatorSettings::From(const SdkSettings& settings) {
  RemoteConfigSimulatorSettings s;
  s.valuesFile = settings.SimPath("remote.values", "data/sim/remote_config.json");
  // The index of the chosen name is cast to the enum, so the names must keep the order of
  // SimulatedFetch.
  s.fetch = static_cast<SimulatedFetch>(
      settings.SimChoice("remote.fetch", {"success", "error", "throttled", "pending", "canceled"}, 0));
  s.fetchDelay = settings.SimNumber("remote.fetch_delay", s.fetchDelay);
  s.throttleSeconds = settings.SimNumber("remote.throttle_seconds", s.throttleSeconds);
  s.activateDelay = settings.SimNumber("remote.activate_delay", s.activateDelay);
  return s;
}

RemoteConfigSimulator::RemoteConfigSimulator(RemoteConfigSimulatorSettings settings)
    : settings_(std::move(settings)) {}

FetchInfo RemoteConfigSimulator::Info() const {
  LoadState();
  return info_;
}

// Without a World the clock stands at 0, so work queued then is due at its bare delay.
double RemoteConfigSimulator::Now() const {
  const World* world = World::TryCurrent();
  return world ? world->time().realtime : 0.0;
}

void RemoteConfigSimulator::LoadState() const {
  if (state_loaded_) return;
  // Set before reading, so a missing or unreadable file is not tried again on every call.
  state_loaded_ = true;
  const std::optional<std::string> text = DataFile::Read(kStateFile);
  if (!text) return;
  const std::optional<Json> state = ParseJson(*text, kStateFile);
  if (!state || !state->is_object()) return;
  if (const auto active = state->find("active"); active != state->end() && active->is_object())
    for (const auto& [key, value] : active->items())
      if (value.is_string()) active_[key] = value.get<std::string>();
  // Only the time is restored; the last fetch status stays Pending until a fetch ends in this run.
  if (const auto time = state->find("fetch_time"); time != state->end() && time->is_number_integer())
    info_.fetchTime = DateTime::FromTicks(time->get<int64_t>());
}

void RemoteConfigSimulator::SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) {
  // Merges into the earlier defaults: a repeated key is replaced, the others stay.
  for (const auto& [key, value] : defaults) defaults_[key] = DefaultText(value);
}

bool RemoteConfigSimulator::LoadServerValues(Values& out) const {
  const std::string name = settings_.valuesFile.string();
  if (DeviceInfo::Reachability() == InternetReachability::NotReachable) {
    Log::Warning("remote config simulator: no internet; the fetch of " + name + " fails");
    return false;
  }
  const std::optional<std::string> text = ReadWholeFile(settings_.valuesFile);
  if (!text) {
    Log::Warning("remote config simulator: " + name + " not found; the fetch fails");
    return false;
  }
  const std::optional<Json> values = ParseJson(*text, name);
  if (!values || !values->is_object()) {
    Log::Warning("remote config simulator: " + name + " is not a JSON object; the fetch fails");
    return false;
  }
  // Texts are taken without their quotes and anything else as JSON text, so 5 becomes "5" and true
  // becomes "true".
  for (const auto& [key, value] : values->items())
    out[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
  return true;
}

void RemoteConfigSimulator::Fetch(double /*maxCacheAgeSeconds*/, std::function<void(FetchTaskOutcome)> done) {
  ++fetches_;
  // The cache age is ignored, so each call queues its own fetch. The values file and the
  // configured outcome are read when the fetch ends, not here, so changes made in between count.
  pending_.push_back({Now() + settings_.fetchDelay, [this, done = std::move(done)]() mutable { EndFetch(done); }});
}

void RemoteConfigSimulator::EndFetch(std::function<void(FetchTaskOutcome)> done) {
  // Loading later would overwrite the new fetch time with the saved one.
  LoadState();
  FetchTaskOutcome outcome = FetchTaskOutcome::Completed;
  switch (settings_.fetch) {
    case SimulatedFetch::Success: {
      // Filled apart from the fetched map, so a failed load leaves the values of an earlier fetch
      // ready to activate.
      Values values;
      if (LoadServerValues(values)) {
        fetched_ = std::move(values);
        has_fetched_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = DateTime::Now();
      } else {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        outcome = FetchTaskOutcome::Faulted;
      }
      break;
    }
    case SimulatedFetch::Error:
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
      outcome = FetchTaskOutcome::Faulted;
      break;
    case SimulatedFetch::Throttled:
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      info_.throttledEndTime = DateTime::Now() + TimeSpan::FromSeconds(settings_.throttleSeconds);
      outcome = FetchTaskOutcome::Faulted;
      break;
    case SimulatedFetch::Pending:
      // The task still counts as Completed here, so a caller has to check Info() as well as the
      // outcome.
      info_.lastFetchStatus = LastFetchStatus::Pending;
      break;
    case SimulatedFetch::Canceled:
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Invalid;
      outcome = FetchTaskOutcome::Canceled;
      break;
  }
  // Runs last, so the callback already sees the new status and may activate the values at once.
  if (done) done(outcome);
}

void RemoteConfigSimulator::ApplyActivation() {
  if (!has_fetched_) return;
  // Replaces the whole map: a key the server no longer sends falls back to its default. Fetched
  // values that are never activated are not saved.
  active_ = fetched_;
  Json active = Json::object();
  for (const auto& [key, text] : active_) active[key] = text;
  DataFile::Write(kStateFile, DumpJson(Json{{"active", active}, {"fetch_time", info_.fetchTime.Ticks()}}));
}

void RemoteConfigSimulator::Activate(std::function<void(bool)> done) {
  // Must come before the activation, or a later load would mix saved values into the new ones.
  LoadState();
  if (settings_.activateDelay <= 0) {
    const bool changed = has_fetched_;
    ApplyActivation();
    if (done) done(changed);
    return;
  }
  pending_.push_back({Now() + settings_.activateDelay, [this, done = std::move(done)] {
                        // Looked up when due, so a fetch that ends during the delay is still
                        // activated.
                        const bool changed = has_fetched_;
                        ApplyActivation();
                        if (done) done(changed);
                      }});
}

ConfigValue RemoteConfigSimulator::GetValue(std::string_view key) const {
  LoadState();
  if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

void RemoteConfigSimulator::Pump(double realtime) {
  if (pending_.empty()) return;
  // Work queued by these callbacks waits for a later Pump, even with no delay. Entries due
  // together run in the order queued, not by due time.
  auto due = TakeDue(pending_, realtime);
  for (Pending& p : due) p.run();
}

}  // namespace plat::sdk
