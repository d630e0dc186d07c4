#pragma once
// One SQLite database file of text values under text keys: the disk format of
// the save files and of the preferences. Each write is its own transaction in
// a write-ahead log flushed at commit, so after a crash every key holds its old
// or its new value. A file that SQLite finds is not a database, or damaged, is
// set aside (see SetAsideUnreadableFile) and a fresh one takes its place.
// Keys and values only ever reach SQL as bound parameters.
//
// Opens lazily on first use. Main thread only; one object per file and process.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class KeyValueDatabase {
 public:
  explicit KeyValueDatabase(std::filesystem::path path);
  ~KeyValueDatabase();
  KeyValueDatabase(const KeyValueDatabase&) = delete;
  KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

  std::optional<std::string> Get(std::string_view key);
  bool Contains(std::string_view key);
  // False, with one log line, when the value could not be stored.
  bool Put(std::string_view key, std::string_view value);
  // Writes every pair in one transaction: after a crash or a failure either
  // all of them hold their new values or none does.
  bool PutAll(std::span<const std::pair<std::string_view, std::string_view>> values);
  bool Remove(std::string_view key);
  bool RemoveAll();
  // Renames the value of `key` to "<key>.corrupt-<n>" (the first free n) in one
  // transaction, with one log line giving `reason`. False when nothing moved.
  bool SetAside(std::string_view key, std::string_view reason);
  // Writes between BeginGroup and EndGroup form one transaction: after a crash
  // the file holds all of them or none. Groups nest; the outermost end
  // commits. False, with one log line, when the group could not begin or
  // commit (a failed commit is rolled back).
  bool BeginGroup();
  bool EndGroup();
  // Folds the write-ahead log into the database file.
  void Checkpoint();

  const std::filesystem::path& Path() const { return path_; }

 private:
  class Connection;
  Connection* Open();
  // Runs `op` (connection -> SQLite result code) on the open connection; when
  // SQLite reports the file damaged it is set aside and `op` runs once more on
  // a fresh file. SQLITE_CANTOPEN when no connection could be had.
  template <typename Op>
  int Run(Op&& op);

  std::filesystem::path path_;
  std::unique_ptr<Connection> connection_;
  bool unavailable_ = false;
  int group_depth_ = 0;
};

}  // namespace plat
