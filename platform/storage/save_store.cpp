/*
 * Maps save files to databases and JSON values to their text. Each call looks its database up by
 * file name, and without one it reports failure or an absent value. SaveGroup brackets such calls:
 * its constructor opens a group on the database and Commit or the destructor ends it.
 */
#include "platform/storage/save_store.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/json/json_parse.h"
#include "platform/storage/open_databases.h"

namespace plat {
namespace {

// "SaveFile1" becomes "SaveFile1.save.sqlite".
KeyValueDatabase* SaveFile(std::string_view file) {
  return OpenDatabases::Get(std::string(file) + ".save.sqlite");
}

}  // namespace

bool SaveStore::SaveJson(std::string_view key, const Json& value, std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  return database && database->Put(key, DumpJson(value));
}

bool SaveStore::SaveAll(std::span<const Entry> values, std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  if (!database) return false;
  // `texts` owns the strings that `rows` only views. It is filled completely first, as growing it
  // later could move the strings and leave the views dangling.
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const Entry& entry : values) texts.push_back(DumpJson(entry.second));
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i) rows.emplace_back(values[i].first, texts[i]);
  return database->PutAll(rows);
}

std::optional<Json> SaveStore::LoadJson(std::string_view key, std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  if (!database) return std::nullopt;
  const std::optional<std::string> text = database->Get(key);
  if (!text) return std::nullopt;
  if (std::optional<Json> json = ParseJsonText<Json>(*text)) return json;
  // Moves the text to another key, so the next load finds the key absent and the text is kept.
  database->SetAside(key, "not JSON");
  return std::nullopt;
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  return database && database->Contains(key);
}

bool SaveStore::DeleteKey(std::string_view key, std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  return database && database->Remove(key);
}

// Empties the database; the file itself remains.
bool SaveStore::DeleteFile(std::string_view file) {
  KeyValueDatabase* database = SaveFile(file);
  return database && database->RemoveAll();
}

void SaveStore::SetAside(std::string_view key, std::string_view file, std::string_view expected) {
  if (KeyValueDatabase* database = SaveFile(file)) database->SetAside(key, "not " + std::string(expected));
}

SaveGroup::SaveGroup(std::string_view file) : file_(file) {
  KeyValueDatabase* database = SaveFile(file_);
  open_ = database && database->BeginGroup();
}

SaveGroup::~SaveGroup() { Commit(); }

bool SaveGroup::Commit() {
  // Clears the flag first, so a group is ended at most once. Otherwise the destructor after an
  // explicit Commit could end an enclosing group on the same file.
  if (!std::exchange(open_, false)) return true;
  KeyValueDatabase* database = SaveFile(file_);
  return database && database->EndGroup();
}

}  // namespace plat
