/*
 * Stores each setting as JSON text in one shared database and converts it back on reading. Setters
 * go through Store and typed getters through Fetch, and both look the database up on each call, so
 * no pointer outlives OpenDatabases::CloseAll.
 */
#include "platform/storage/preferences.h"

#include <optional>

#include "platform/json/json_codec.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/open_databases.h"

namespace plat {
namespace {

constexpr std::string_view kFileName = "preferences.sqlite";

void Store(std::string_view key, const Json& value) {
  if (KeyValueDatabase* database = OpenDatabases::Get(kFileName)) database->Put(key, DumpJson(value));
}

// A missing database or key gives the fallback without a warning here. Text that does not parse or
// convert gives it with a warning, and the stored value stays in place.
template <typename T>
T Fetch(std::string_view key, T fallback) {
  KeyValueDatabase* database = OpenDatabases::Get(kFileName);
  const std::optional<std::string> text = database ? database->Get(key) : std::nullopt;
  if (!text) return fallback;
  const std::optional<Json> json = ParseJsonText<Json>(*text);
  // A separate copy, so a conversion that fails halfway cannot alter the fallback returned below.
  T value = fallback;
  if (json && FromJson(*json, value, key)) return value;
  Log::Warning("preferences: \"" + std::string(key) + "\" is not " + std::string(JsonCodec<T>::kExpected) +
               "; returned the default");
  return fallback;
}

}  // namespace

void Preferences::SetInt(std::string_view key, int32_t value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, value); }

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) { return Fetch(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Fetch(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // T is deduced from the argument, so the view becomes a string that owns its text.
  return Fetch(key, std::string(fallback));
}

// Does not look at the type: a key whose value GetInt cannot read still counts as present.
bool Preferences::HasKey(std::string_view key) {
  KeyValueDatabase* database = OpenDatabases::Get(kFileName);
  return database && database->Contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (KeyValueDatabase* database = OpenDatabases::Get(kFileName)) database->Remove(key);
}

void Preferences::DeleteAll() {
  if (KeyValueDatabase* database = OpenDatabases::Get(kFileName)) database->RemoveAll();
}

void Preferences::Save() {
  if (KeyValueDatabase* database = OpenDatabases::Get(kFileName)) database->Checkpoint();
}

}  // namespace plat
