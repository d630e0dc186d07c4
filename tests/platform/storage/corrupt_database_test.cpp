// Save files and preferences that SQLite cannot read are set aside with one
// log line; the caller gets its defaults and the damaged copy is kept.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <optional>

#include "platform/log/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

constexpr const char* kSaveFile = "SaveFile.save.sqlite";

class CorruptDatabaseTest : public ::testing::Test {
 protected:
  // Setting the root again, even to the same folder, lets go of the open databases. The next
  // access then reads the file from disk, so a test calls this before it replaces a file that a
  // store has used.
  void CloseStores() { DataFolder::SetRoot(folder_.Path()); }
  std::filesystem::path PathOf(std::string_view name) const { return folder_.Path() / name; }

  // Lays down a real save file of several pages, fully checkpointed.
  void WriteSaveFileOfManyPages() {
    // Forty values of 2000 bytes make at least 80000 bytes, so the file spans many pages and can
    // be damaged well past its first one.
    for (int i = 0; i < 40; ++i) SaveStore::Save("key" + std::to_string(i), std::string(2000, 'a' + i % 26));
    CloseStores();
    // A remaining -wal file would hold saved data outside the main file, and damaging the main
    // file alone would then not be the whole picture.
    ASSERT_FALSE(std::filesystem::exists(PathOf(std::string(kSaveFile) + "-wal")));
  }

  // Runs the recovery through its first Load. original holds the exact bytes of the damaged file,
  // and copy is the number expected in the name it is set aside under. The caller's default of 17
  // shows that nothing was read from the damage. The store is open again on return, so a caller
  // that writes the file next has to close it first.
  void ExpectSetAsideWithDefaults(const std::string& original, int copy = 1) {
    LogCapture log;
    EXPECT_EQ(SaveStore::Load("Main", 17), 17);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("set aside as " + std::string(kSaveFile) + ".corrupt-" + std::to_string(copy)))
        << log.Lines()[0].text;
    const auto aside = DataFile::Read(std::string(kSaveFile) + ".corrupt-" + std::to_string(copy));
    EXPECT_TRUE(aside == original) << "the set-aside copy differs from the damaged file";
    // The fresh file works and keeps what is saved next.
    ASSERT_TRUE(SaveStore::Save("Main", 5));
    // Closing before the second Load makes the 5 come from the new file and not from a store that
    // is still open.
    CloseStores();
    EXPECT_EQ(SaveStore::Load("Main", 0), 5);
  }

  TemporaryDataFolder folder_;
};

TEST_F(CorruptDatabaseTest, FileThatIsNotADatabaseIsSetAside) {
  // One content is short and readable, the other longer than a page of 4096 bytes, so neither size
  // nor text decides the outcome.
  for (std::string content : {std::string("{\"Main\": 3}"), std::string(5000, '\x7f')}) {
    SCOPED_TRACE(content.substr(0, 12));
    // Both the new save file and the copy of the earlier round go, so that the numbering starts at
    // 1 again.
    std::filesystem::remove(PathOf(kSaveFile));
    std::filesystem::remove(PathOf(std::string(kSaveFile) + ".corrupt-1"));
    ASSERT_TRUE(DataFile::Write(kSaveFile, content));
    ExpectSetAsideWithDefaults(content);
    CloseStores();
  }
}

TEST_F(CorruptDatabaseTest, TruncatedDatabaseIsSetAside) {
  WriteSaveFileOfManyPages();
  std::string bytes = *DataFile::Read(kSaveFile);
  // The first half keeps the start of the file, so it still begins as a database but lacks many of
  // the pages it refers to.
  bytes.resize(bytes.size() / 2);
  ASSERT_TRUE(DataFile::Write(kSaveFile, bytes));
  ExpectSetAsideWithDefaults(bytes);
}

TEST_F(CorruptDatabaseTest, DamagedPagesAreSetAside) {
  WriteSaveFileOfManyPages();
  const std::optional<std::string> read = DataFile::Read(kSaveFile);
  ASSERT_TRUE(read && read->size() > 4096);
  std::string bytes = *read;
  char* data = bytes.data();
  // The first 4096 bytes, with the database header, stay whole, so the damage lies further in, at
  // 4096, 5093, 6090 and so on. Inverting a byte always changes it, whatever it held.
  for (size_t i = 4096; i < bytes.size(); i += 997) data[i] = static_cast<char>(~data[i]);
  ASSERT_TRUE(DataFile::Write(kSaveFile, bytes));
  ExpectSetAsideWithDefaults(bytes);
}

TEST_F(CorruptDatabaseTest, ADatabaseOfAnotherShapeIsSetAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(PathOf(kSaveFile).c_str(), &db), SQLITE_OK);
  // This is a sound database with a table the save store did not create, so it can be opened and
  // yet not used as a save file. The handle is closed before the bytes are read for the
  // comparison.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (id INTEGER PRIMARY KEY, data BLOB)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string original = *DataFile::Read(kSaveFile);
  ExpectSetAsideWithDefaults(original);
}

TEST_F(CorruptDatabaseTest, ALaterDamageKeepsTheEarlierCopy) {
  ASSERT_TRUE(DataFile::Write(kSaveFile, "first damaged copy"));
  ExpectSetAsideWithDefaults("first damaged copy");
  CloseStores();
  ASSERT_TRUE(DataFile::Write(kSaveFile, "second damaged copy"));
  // The number 1 is taken, so the second copy gets 2. The check after it shows that the first copy
  // still has its own content.
  ExpectSetAsideWithDefaults("second damaged copy", 2);
  EXPECT_EQ(DataFile::Read(std::string(kSaveFile) + ".corrupt-1"), "first damaged copy");
}

TEST_F(CorruptDatabaseTest, DamagedPreferencesGiveDefaults) {
  ASSERT_TRUE(DataFile::Write("preferences.sqlite", "garbage that is long enough to be a header of something"));
  LogCapture log;
  // The read returns the default and sets the file aside, with one log line. The write that
  // follows goes to a new file and can be read back.
  EXPECT_EQ(Preferences::GetInt("Rate", 0), 0);
  EXPECT_EQ(log.Count("set aside"), 1u);
  Preferences::SetInt("Rate", 1);
  EXPECT_EQ(Preferences::GetInt("Rate"), 1);
  EXPECT_TRUE(DataFile::Exists("preferences.sqlite.corrupt-1"));
}

}  // namespace
}  // namespace plat
