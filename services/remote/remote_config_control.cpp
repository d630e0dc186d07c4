/*
 * Moves the tunable values between the built-in settings, the local cache, the remote service and
 * the fields of RemoteValues. The RemoteKeys table drives nearly all of it: each entry's member
 * pointer says which field a key fills and whether it is an int, a float or a string. Awake lays
 * down the built-in values, LoadCache puts the cached ones over them, and RefrectProperties puts
 * the fetched ones over those. A step that finds no usable value therefore leaves the earlier one
 * standing. The callbacks hold a Ref and do nothing once the control is gone.
 */
#include "services/remote/remote_config_control.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_file.h"
#include "platform/storage/preferences.h"
#include "platform/world/world.h"
#include "services/common/run_warnings.h"
#include "services/remote/manager.h"

namespace Qorv::Services {
namespace {

using plat::sdk::FetchTaskOutcome;
using plat::sdk::LastFetchStatus;

// Zero-padded date and time; with a four-digit year it takes 19 characters, well within the
// buffer.
std::string FormatTime(plat::DateTime t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                t.Minute(), t.Second());
  return text;
}

plat::sdk::IRemoteConfigService& Service() { return plat::sdk::Sdk::Get().remoteConfig(); }

void KeepValue(std::string_view key, std::string_view why) {
  plat::Log::Warning("RemoteConfig: \"" + std::string(key) + "\" " + std::string(why) + "; the value in force is kept");
}

// Bars plus one, so empty pieces count: "a||b" gives 3. This agrees with the number of entries
// ParseBiddingUnits makes from the same text.
size_t PieceCount(std::string_view list) {
  if (list.empty()) return 0;
  size_t count = 1;
  for (char c : list) count += c == '|';
  return count;
}

// May return null, after one warning per run; callers must check before they set a flag.
Manager* ReadyManager() {
  Manager* manager = Manager::instance();
  if (!manager) WarnOncePerRun("RemoteConfig.manager", "RemoteConfig: no Manager is loaded");
  return manager;
}

}  // namespace

RemoteConfigControl* RemoteConfigControl::instance() { return instance_.Get(); }

const RemoteValues& RemoteConfigControl::Current() {
  if (RemoteConfigControl* control = instance_.Get()) return *control;
  WarnOncePerRun("RemoteConfigControl.instance",
                 "RemoteConfigControl: none is loaded; the built-in values are read");
  // Static so that the returned reference stays valid after the call; it is refilled from the
  // settings on each call that finds no live control.
  static RemoteValues builtIn;
  builtIn = RemoteValues::BuiltIn(plat::sdk::Sdk::Get().settings());
  return builtIn;
}

void RemoteConfigControl::Awake() {
  // The cast assigns the RemoteValues part alone and leaves the component, its flags and
  // OnFetchDone untouched.
  static_cast<RemoteValues&>(*this) = RemoteValues::BuiltIn(plat::sdk::Sdk::Get().settings());
  instance_ = this;
}

void RemoteConfigControl::Start() {
  plat::Ref<RemoteConfigControl> self(this);
  plat::sdk::Sdk::Get().analytics().CheckDependencies(
      [self](plat::sdk::DependencyStatus status) {
        RemoteConfigControl* control = self.Get();
        if (!control) return;
        if (status != plat::sdk::DependencyStatus::Available) {
          plat::Log::Error("RemoteConfig: could not resolve all analytics dependencies: " +
                           std::string(plat::sdk::DependencyStatusName(status)));
          return;
        }
        control->InitializeRemoteConfig();
      },
      plat::sdk::CompletionThread::MainLoop);
}

void RemoteConfigControl::InitializeRemoteConfig() {
  // The order matters: the bidding units are split from the cached text, and the defaults are
  // taken from the fields, so both need the cache read first.
  LoadCache();
  ParseBiddingUnits();
  RegisterDefaults();
  plat::Log::Info("RemoteConfig configured and ready!");
  isRemoteConfigInitialized = true;
  plat::Log::Info("Fetching data...");
  plat::Ref<RemoteConfigControl> self(this);
  Service().Fetch(0, [self](FetchTaskOutcome outcome) {
    if (RemoteConfigControl* control = self.Get()) control->FetchComplete(outcome);
  });
  // Set once the fetch is requested, without waiting for its result, so whoever waits for the flag
  // is not held up by a slow network.
  if (Manager* manager = ReadyManager()) manager->analyticsIsReady = true;
}

void RemoteConfigControl::LoadCache() {
  for (const RemoteKey& key : RemoteKeys()) {
    switch (key.cache) {
      case RemoteCache::None:
        break;
      case RemoteCache::File:
        // Without a saved file the level configuration becomes an empty JSON object, which
        // replaces the value set in Awake.
        level_config = plat::DataFile::Read(kLevelConfigFile).value_or("{}");
        break;
      case RemoteCache::Fixed:
      case RemoteCache::FieldValue: {
        // Picks what a number falls back to when the preference is missing: the table's
        // cacheDefault for Fixed, the field's present value for FieldValue. Strings fall back to
        // the present value in both cases.
        const bool fixed = key.cache == RemoteCache::Fixed;
        if (const auto* i = std::get_if<int32_t RemoteValues::*>(&key.field)) {
          this->*(*i) = plat::Preferences::GetInt(key.key, fixed ? static_cast<int32_t>(key.cacheDefault) : this->*(*i));
        } else if (const auto* f = std::get_if<float RemoteValues::*>(&key.field)) {
          this->*(*f) = plat::Preferences::GetFloat(key.key, fixed ? static_cast<float>(key.cacheDefault) : this->*(*f));
        } else if (const auto* s = std::get_if<std::string RemoteValues::*>(&key.field)) {
          this->*(*s) = plat::Preferences::GetString(key.key, this->*(*s));
        }
        break;
      }
    }
  }
}

void RemoteConfigControl::RegisterDefaults() {
  std::vector<std::pair<std::string, plat::sdk::DefaultValue>> defaults;
  for (std::string_view name : RemoteDefaultsOrder()) {
    // Each name in RemoteDefaultsOrder must have an entry in the key table, since the result is
    // used without a check.
    const RemoteKey* key = FindRemoteKey(name);
    // The service's defaults are widened: int32 goes in as int64 and float as double.
    if (const auto* i = std::get_if<int32_t RemoteValues::*>(&key->field))
      defaults.emplace_back(std::string(name), static_cast<int64_t>(this->*(*i)));
    else if (const auto* f = std::get_if<float RemoteValues::*>(&key->field))
      defaults.emplace_back(std::string(name), static_cast<double>(this->*(*f)));
    else if (const auto* s = std::get_if<std::string RemoteValues::*>(&key->field))
      defaults.emplace_back(std::string(name), this->*(*s));
  }
  Service().SetDefaults(defaults);
}

void RemoteConfigControl::FetchComplete(FetchTaskOutcome outcome) {
  switch (outcome) {
    case FetchTaskOutcome::Canceled: plat::Log::Info("Fetch canceled."); break;
    case FetchTaskOutcome::Faulted: plat::Log::Info("Fetch encountered an error."); break;
    case FetchTaskOutcome::Completed: plat::Log::Info("Fetch completed successfully!"); break;
  }
  // The outcome above is only logged; the service's own fetch status decides whether values are
  // applied.
  const plat::sdk::FetchInfo info = Service().Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      Service().Activate({});
      plat::Log::Info("Remote data loaded and ready (last fetch time " + FormatTime(info.fetchTime) + ").");
      RefrectProperties();
      break;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == plat::sdk::FetchFailureReason::Throttled)
        plat::Log::Info("Fetch throttled until " + FormatTime(info.throttledEndTime));
      else if (info.lastFetchFailureReason == plat::sdk::FetchFailureReason::Error)
        plat::Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      plat::Log::Info("Latest Fetch call still pending.");
      break;
  }
  // Called last and for each status, so after a success the listener already sees the new values,
  // and after a failure the ones still in force.
  if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
  for (const RemoteKey& key : RemoteKeys()) {
    const plat::sdk::ConfigValue value = Service().GetValue(key.key);
    if (const auto* s = std::get_if<std::string RemoteValues::*>(&key.field)) {
      // Text is taken as it comes; the number checks below do not apply to it.
      this->*(*s) = value.StringValue();
      continue;
    }
    const std::optional<double> number = value.Number();
    if (!number) {
      KeepValue(key.key, "does not read as a number");
      continue;
    }
    // Must come before the conversions, as NaN and infinity have no integer value to truncate to.
    if (!std::isfinite(*number)) {
      KeepValue(key.key, "is not finite");
      continue;
    }
    if (const auto* i = std::get_if<int32_t RemoteValues::*>(&key.field)) {
      // Whole numbers are truncated, then held to the int32 range.
      this->*(*i) = plat::Mathf::SaturatingCast<int32_t>(std::trunc(*number));
    } else if (const auto* f = std::get_if<float RemoteValues::*>(&key.field)) {
      // Checked while still a double, because converting a value beyond the float range is
      // undefined. An integer key is clamped instead: 3000000000 becomes 2147483647.
      if (std::fabs(*number) > FLT_MAX) {
        KeepValue(key.key, "is out of the range of a fraction");
        continue;
      }
      this->*(*f) = static_cast<float>(*number);
    }
  }
  // The count of ids only: the ids themselves stay out of the log.
  plat::Log::Info("ID_Admob_Bidding:" + std::to_string(PieceCount(ID_Admob_Bidding)));
  // The list derived from the cached text is out of date once ID_Admob_Bidding has been replaced,
  // so it is rebuilt here.
  ParseBiddingUnits();
  if (Manager* manager = ReadyManager()) manager->loadRemoveConfigSuccess = true;
  // Saved after all keys are settled; a key whose fetched number was rejected is written with the
  // value kept in force.
  SaveCache();
  isDataFetched = true;
}

void RemoteConfigControl::SaveCache() {
  for (const RemoteKey& key : RemoteKeys()) {
    // Only these two kinds live in the preferences. The level configuration goes to its own file
    // below, and None is not cached.
    if (key.cache != RemoteCache::Fixed && key.cache != RemoteCache::FieldValue) continue;
    if (const auto* i = std::get_if<int32_t RemoteValues::*>(&key.field))
      plat::Preferences::SetInt(key.key, this->*(*i));
    else if (const auto* f = std::get_if<float RemoteValues::*>(&key.field))
      plat::Preferences::SetFloat(key.key, this->*(*f));
    else if (const auto* s = std::get_if<std::string RemoteValues::*>(&key.field))
      plat::Preferences::SetString(key.key, this->*(*s));
  }
  // Replaced whole (temporary file and rename): a level start reads the old
  // text or the new one, never a torn one.
  plat::DataFile::Write(kLevelConfigFile, level_config);
}

void RemoteConfigControl::ParseBiddingUnits() {
  // Cleared first because this runs for the cached text and again after a successful fetch;
  // otherwise the units would pile up.
  IdsBiddingUnits.clear();
  plat::Log::Info("ID_Admob_Bidding aa:");
  // Leaves the list empty; the loop below would add one empty piece.
  if (ID_Admob_Bidding.empty()) return;
  std::string list;
  for (char c : ID_Admob_Bidding)
    if (c != ' ') list.push_back(c);
  size_t begin = 0;
  // Each pass takes the text up to the next bar, and the last pass takes the rest. "a1 | b2|"
  // becomes "a1|b2|" and gives "a1", "b2" and an empty piece, since begin then equals the length,
  // which substr allows.
  while (true) {
    const size_t bar = list.find('|', begin);
    IdsBiddingUnits.push_back(list.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin));
    plat::Log::Info("ID_Admob_Bidding a:" + std::to_string(IdsBiddingUnits.size() - 1));
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
}

}  // namespace Qorv::Services
