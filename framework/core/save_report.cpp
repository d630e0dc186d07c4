/*
 * Gathers named reader callbacks and runs them on demand to build one JSON object. The Add
 * functions store only a name and a reader and touch no storage. Read calls the readers anew each
 * time, so two reports differ when the stores changed in between.
 */
#include "framework/core/save_report.h"

#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"

namespace VeltoEngine::Core {
namespace {

template <typename Get>
SaveReport::Reader Preference(std::string key, Get get) {
  // HasKey is asked first so that an absent preference gives null and can be told from a stored 0.
  return [key = std::move(key), get]() -> plat::Json {
    if (!plat::Preferences::HasKey(key)) return nullptr;
    return get(key);
  };
}

}  // namespace

void SaveReport::AddSaveKey(std::string key) {
  Add(key, [key]() -> plat::Json {
    auto stored = plat::SaveStore::LoadJson(key);
    return stored ? std::move(*stored) : plat::Json(nullptr);
  });
}

void SaveReport::Add(std::string name, Reader read) { keys_.push_back({std::move(name), std::move(read)}); }

void SaveReport::AddIntPreference(std::string key) {
  preferences_.push_back(
      {key, Preference(key, [](const std::string& k) { return plat::Json(plat::Preferences::GetInt(k)); })});
}

void SaveReport::AddFloatPreference(std::string key) {
  preferences_.push_back(
      {key, Preference(key, [](const std::string& k) { return plat::Json(plat::Preferences::GetFloat(k)); })});
}

void SaveReport::AddStringPreference(std::string key) {
  preferences_.push_back(
      {key, Preference(key, [](const std::string& k) { return plat::Json(plat::Preferences::GetString(k)); })});
}

plat::Json SaveReport::Read() const {
  plat::Json report = plat::Json::object();
  // When two entries share a name, the later one's value ends up in the report.
  for (const Entry& entry : keys_) report[entry.name] = entry.read();
  plat::Json preferences = plat::Json::object();
  for (const Entry& entry : preferences_) preferences[entry.name] = entry.read();
  // Assigned last, so it replaces a top-level entry that is also named "preferences".
  report["preferences"] = std::move(preferences);
  return report;
}

}  // namespace VeltoEngine::Core
