/*
 * Stores text under text keys in the one SQLite table `entries`. Most operations hand a small
 * lambda to Run, which gets the connection from Open, lets the lambda step a prepared statement
 * and judges the result code. A code that means damage closes the connection, sets the file aside
 * and runs the lambda once more on a fresh file. Groups keep a transaction open across calls:
 * BeginGroup and EndGroup step the begin and commit statements directly, and group_depth_ tells
 * PutAll that it must not start a transaction of its own.
 */
#include "platform/storage/key_value_database.h"

#include <sqlite3.h>

#include <array>

#include "platform/log/log.h"
#include "platform/storage/file_io.h"

namespace plat {
namespace {

// The write-ahead log belongs to the database it was written for: it moves
// with it when the database is set aside, or SQLite would replay it onto the
// fresh file.
constexpr std::array<std::string_view, 2> kCompanionFiles = {"-wal", "-shm"};
// Bounds the search for a free name in SetAside, which would otherwise go on for as long as names
// are taken.
constexpr int kMaxSetAsideCopies = 1000;

// Extended codes keep the primary code in the low byte, so the mask catches the whole family:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Succeeded(int rc) { return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW; }

// Owns one prepared statement. Prepare it once per object: a second Prepare would overwrite the
// handle without finalizing the first.
class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepare(sqlite3* db, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  }

  // Binds `texts` to ?1, ?2... and steps once; the statement is reset by the
  // next call. The result is SQLITE_ROW (read it with Text), SQLITE_DONE or an error.
  template <typename... Texts>
  int Run(const Texts&... texts) {
    // SQLite refuses to bind to a statement that has been stepped and not reset. The return value
    // is ignored because it only repeats the error of the previous step.
    sqlite3_reset(statement_);
    // The comma fold runs left to right, so the first text lands on ?1. After a failed bind the
    // remaining ones are skipped and the statement is not stepped.
    int index = 0;
    int rc = SQLITE_OK;
    ((rc = rc == SQLITE_OK ? Bind(++index, texts) : rc), ...);
    return rc == SQLITE_OK ? sqlite3_step(statement_) : rc;
  }
  int Step() { return sqlite3_step(statement_); }

  std::string Text(int column) const {
    // The text is fetched before its byte count, so that the count is that of the UTF-8 form. A
    // NULL column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

  // Leaves no read transaction open between calls.
  void Release() { sqlite3_reset(statement_); }

 private:
  int Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's view need not outlive
    // the call.
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }

  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

class KeyValueDatabase::Connection {
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  // Declared before the statements, so it is closed after they are finalized.
  std::unique_ptr<sqlite3, Closer> db_;

 public:
  // `damaged` tells KeyValueDatabase::Open that the file may be moved away and replaced; after
  // other failures, such as a lock held too long, it stays where it is.
  struct OpenResult {
    bool ok = false;
    bool damaged = false;
    std::string reason;
  };

  OpenResult Open(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the result is checked: SQLite usually returns a handle even when opening
    // fails, and that handle must be closed and holds the error message.
    db_.reset(db);
    if (rc != SQLITE_OK) return Failure(rc);
    // From here on result codes carry extended bits, so comparisons with a primary error code need
    // the 0xff mask.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Read-only checks first, so a file that is not ours is set aside untouched.
    if (OpenResult check = QuickCheck(); !check.ok) return check;
    // An existing `entries` table with other columns passes this statement unnoticed; preparing
    // the statements below is what reveals it. They also need the table to exist, hence the order.
    rc = Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
    if (!Succeeded(rc)) return Failure(rc);
    for (auto [statement, sql] : {std::pair{&get, "SELECT value FROM entries WHERE key = ?1"},
                                  std::pair{&put, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)"},
                                  std::pair{&remove, "DELETE FROM entries WHERE key = ?1"},
                                  std::pair{&rename, "UPDATE entries SET key = ?2 WHERE key = ?1"},
                                  std::pair{&remove_all, "DELETE FROM entries"},
                                  std::pair{&begin, "BEGIN IMMEDIATE"}, std::pair{&commit, "COMMIT"},
                                  std::pair{&rollback, "ROLLBACK"}}) {
      // A table of another shape under our name is not a file of ours.
      if ((rc = statement->Prepare(db_.get(), sql)) != SQLITE_OK)
        return {false, IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR, ErrorMessage()};
    }
    // The journal mode is recorded in the file itself, so it is changed only after the file has
    // passed the checks above.
    if (!Succeeded(rc = Execute("PRAGMA journal_mode=WAL"))) return Failure(rc);
    // Belongs to the connection, not to the file, so it is set on each open. With FULL the log is
    // synced at every commit.
    if (!Succeeded(rc = Execute("PRAGMA synchronous=FULL"))) return Failure(rc);
    return {true, false, {}};
  }

  int Changes() const { return sqlite3_changes(db_.get()); }
  std::string ErrorMessage() const { return db_ ? sqlite3_errmsg(db_.get()) : "out of memory"; }
  // A passive checkpoint does not wait for readers or writers; it copies what it can and leaves
  // the rest in the log.
  void Checkpoint() { sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }

  Statement get, put, remove, rename, remove_all, begin, commit, rollback;

 private:
  OpenResult Failure(int rc) const { return {false, IsDamage(rc), ErrorMessage()}; }

  int Execute(const char* sql) {
    Statement statement;
    int rc = statement.Prepare(db_.get(), sql);
    if (rc == SQLITE_OK) rc = statement.Run();
    while (rc == SQLITE_ROW) rc = statement.Step();
    return rc;
  }

  OpenResult QuickCheck() {
    Statement check;
    int rc = check.Prepare(db_.get(), "PRAGMA quick_check(1)");
    if (rc == SQLITE_OK) rc = check.Run();
    if (rc != SQLITE_ROW) return Failure(rc);
    const std::string verdict = check.Text(0);
    if (verdict != "ok") return {false, true, verdict};
    return {true, false, {}};
  }
};

KeyValueDatabase::KeyValueDatabase(std::filesystem::path path) : path_(std::move(path)) {}

// Defined here because destroying the unique_ptr needs the complete Connection type.
KeyValueDatabase::~KeyValueDatabase() = default;

KeyValueDatabase::Connection* KeyValueDatabase::Open() {
  if (connection_) return connection_.get();
  if (unavailable_) return nullptr;
  std::string reason;
  // The second attempt is for the fresh file: attempt 0 finds damage and sets the file aside,
  // attempt 1 creates an empty database at the same path.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto connection = std::make_unique<Connection>();
    Connection::OpenResult result = connection->Open(path_);
    if (result.ok) {
      connection_ = std::move(connection);
      return connection_.get();
    }
    reason = std::move(result.reason);
    connection.reset();  // closed before its files move
    if (!result.damaged || !SetAsideUnreadableFile(path_, reason, kCompanionFiles)) break;
  }
  // Remembered for the life of the object, so later calls fail at once without another try or
  // another log line.
  unavailable_ = true;
  Log::Error("storage: cannot open " + path_.string() + " (" + reason + "); its values are unavailable this run");
  return nullptr;
}

// `op` may run twice, so a lambda must not rely on captured state being untouched when it starts.
template <typename Op>
int KeyValueDatabase::Run(Op&& op) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Connection* connection = Open();
    if (!connection) return SQLITE_CANTOPEN;
    const int rc = op(*connection);
    if (!IsDamage(rc)) return rc;
    // Copied before the reset, since the message belongs to the connection.
    const std::string reason = connection->ErrorMessage();
    connection_.reset();
    if (!SetAsideUnreadableFile(path_, reason, kCompanionFiles)) {
      unavailable_ = true;
      return rc;
    }
  }
  // Reached when the replacement file was reported damaged as well.
  return SQLITE_CORRUPT;
}

std::optional<std::string> KeyValueDatabase::Get(std::string_view key) {
  std::optional<std::string> value;
  const int rc = Run([&](Connection& c) {
    const int step = c.get.Run(key);
    // Copied out before Release, because the column's memory is only valid until the statement is
    // reset.
    if (step == SQLITE_ROW) value = c.get.Text(0);
    c.get.Release();
    return step;
  });
  // SQLITE_CANTOPEN is left out because Open has already logged that failure.
  if (!Succeeded(rc) && rc != SQLITE_CANTOPEN)
    Log::Error("storage: cannot read \"" + std::string(key) + "\" from " + path_.string());
  return value;
}

// A key with an empty value counts as present, since Get returns an engaged optional for it.
bool KeyValueDatabase::Contains(std::string_view key) { return Get(key).has_value(); }

bool KeyValueDatabase::Put(std::string_view key, std::string_view value) {
  std::string error;
  const int rc = Run([&](Connection& c) {
    const int step = c.put.Run(key, value);
    if (step != SQLITE_DONE) error = c.ErrorMessage();
    return step;
  });
  if (rc == SQLITE_DONE) return true;
  Log::Error("storage: cannot save \"" + std::string(key) + "\" in " + path_.string() +
             (error.empty() ? std::string() : ": " + error));
  return false;
}

bool KeyValueDatabase::PutAll(std::span<const std::pair<std::string_view, std::string_view>> values) {
  std::string error;
  const bool grouped = group_depth_ > 0;  // an open group holds the transaction
  const int rc = Run([&](Connection& c) {
    // Inside a group the begin counts as done, so both cases continue on the same path. An empty
    // span simply commits nothing and succeeds.
    int step = grouped ? SQLITE_DONE : c.begin.Run();
    if (step != SQLITE_DONE) {
      error = c.ErrorMessage();
      return step;
    }
    for (const auto& [key, value] : values) {
      step = c.put.Run(key, value);
      if (step != SQLITE_DONE) break;
    }
    if (step == SQLITE_DONE && !grouped) step = c.commit.Run();
    if (step != SQLITE_DONE) {
      // Read before the rollback, which would replace the connection's last error message.
      error = c.ErrorMessage();
      if (!grouped) c.rollback.Run();  // a failed statement may leave the transaction open
    }
    return step;
  });
  if (rc == SQLITE_DONE) return true;
  std::string keys;
  for (const auto& entry : values) keys += (keys.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
  Log::Error("storage: cannot save " + keys + " in " + path_.string() + (error.empty() ? std::string() : ": " + error));
  return false;
}

// Deleting an absent key also ends in SQLITE_DONE, so it returns true.
bool KeyValueDatabase::Remove(std::string_view key) {
  if (Run([&](Connection& c) { return c.remove.Run(key); }) == SQLITE_DONE) return true;
  Log::Error("storage: cannot delete \"" + std::string(key) + "\" from " + path_.string());
  return false;
}

// Deletes the rows and keeps the file; copies made by SetAside go too.
bool KeyValueDatabase::RemoveAll() {
  if (Run([&](Connection& c) { return c.remove_all.Run(); }) == SQLITE_DONE) return true;
  Log::Error("storage: cannot clear " + path_.string());
  return false;
}

bool KeyValueDatabase::SetAside(std::string_view key, std::string_view reason) {
  std::string aside;
  const int rc = Run([&](Connection& c) {
    for (int n = 1; n <= kMaxSetAsideCopies; ++n) {
      // For "Main" the first name is "Main.corrupt-1". If that key exists, the primary key rejects
      // the update and "Main.corrupt-2" is tried.
      aside = std::string(key) + ".corrupt-" + std::to_string(n);
      const int step = c.rename.Run(key, aside);
      if ((step & 0xff) == SQLITE_CONSTRAINT) continue;  // that copy exists: try the next name
      // An update that matches no row still ends in SQLITE_DONE; the zero change count turns a
      // missing key into a failure.
      return step == SQLITE_DONE && c.Changes() == 0 ? SQLITE_NOTFOUND : step;
    }
    return SQLITE_FULL;
  });
  if (rc != SQLITE_DONE) return false;
  Log::Warning("storage: \"" + std::string(key) + "\" in " + path_.filename().string() + " is unreadable (" +
               std::string(reason) + "); set aside as \"" + aside + "\"");
  return true;
}

bool KeyValueDatabase::BeginGroup() {
  // Only the step from 0 to 1 starts a transaction. With two nested groups the depth goes 1, 2, 1,
  // 0, and the commit comes at the final 0.
  if (group_depth_++ > 0) return true;
  Connection* connection = Open();
  if (connection && connection->begin.Run() == SQLITE_DONE) return true;
  group_depth_ = 0;
  Log::Error("storage: cannot begin a group of writes in " + path_.string());
  return false;
}

bool KeyValueDatabase::EndGroup() {
  if (group_depth_ == 0 || --group_depth_ > 0) return true;
  // Uses the existing connection instead of Open, because a new one would have no transaction to
  // commit.
  Connection* connection = connection_.get();
  if (!connection) return false;
  if (connection->commit.Run() == SQLITE_DONE) return true;
  Log::Error("storage: cannot commit a group of writes in " + path_.string() + ": " + connection->ErrorMessage());
  connection->rollback.Run();
  return false;
}

void KeyValueDatabase::Checkpoint() {
  if (Connection* connection = Open()) connection->Checkpoint();
}

}  // namespace plat
