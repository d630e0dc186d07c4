/*
 * Keeps one KeyValueDatabase per file name in a process-wide map, so users of a name share its
 * connection and group depth.
 */
#include "platform/storage/open_databases.h"

#include <map>
#include <memory>
#include <string>

#include "platform/storage/data_folder.h"

namespace plat {
namespace {

// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::unique_ptr<KeyValueDatabase>, std::less<>>& Databases() {
  static std::map<std::string, std::unique_ptr<KeyValueDatabase>, std::less<>> databases;
  return databases;
}

}  // namespace

KeyValueDatabase* OpenDatabases::Get(std::string_view file_name) {
  auto& databases = Databases();
  if (auto it = databases.find(file_name); it != databases.end()) return it->second.get();
  const auto path = DataFolder::Resolve(file_name);
  if (!path) return nullptr;
  auto& database = databases[std::string(file_name)];
  database = std::make_unique<KeyValueDatabase>(*path);
  return database.get();
}

// Destroys the databases, so pointers obtained from Get must not be used afterwards.
void OpenDatabases::CloseAll() { Databases().clear(); }

}  // namespace plat
