/*
 * Checks the save store: typed values are turned into JSON, kept under a key in a named file, and
 * read back with a fallback of the same type. The records below stand for typical saves and mix
 * nested records, maps, optionals and fixed arrays. Tests that care about what reached the disk
 * call Reopen between writing and reading, since that closes the databases. A value that cannot be
 * read as the requested type is moved to a numbered ".corrupt-" key, not lost.
 */
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

// Fields gives the stored names, and the defaulted comparison covers every member, so a member
// missing from Fields would make a round trip with a non-default value fail.
struct Stock {
  int32_t id = 0;
  int32_t count = 0;
  void Fields(auto& f) { f("id", id)("count", count); }
  bool operator==(const Stock&) const = default;
};

// Holds a list, a map with integer keys and a list of nested records, so one round trip covers all
// three.
struct Player {
  int32_t currentLevel = 0;
  int32_t money = 0;
  int32_t heartCount = 0;
  std::vector<std::string> items;
  std::map<int32_t, std::string> decors;
  std::vector<Stock> Boosters;
  void Fields(auto& f) {
    f("currentLevel", currentLevel)("money", money)("heartCount", heartCount);
    f("items", items)("decors", decors)("Boosters", Boosters);
  }
  bool operator==(const Player&) const = default;
};

struct Pack {
  std::vector<int32_t> slot;
  void Fields(auto& f) { f("slot", slot); }
  bool operator==(const Pack&) const = default;
};

// A tray place can be empty or hold a pack without slots; the two must stay distinct when stored.
struct Board {
  std::vector<Pack> cells;
  std::array<std::optional<Pack>, 3> tray;
  float timeMatch = 0;
  bool useBooster = false;
  void Fields(auto& f) { f("cells", cells)("tray", tray)("timeMatch", timeMatch)("useBooster", useBooster); }
  bool operator==(const Board&) const = default;
};

class SaveStoreTest : public ::testing::Test {
 protected:
  // Closes every open database, so the next access reads the files afresh.
  void Reopen() { DataFolder::SetRoot(folder_.Path()); }

  TemporaryDataFolder folder_;
};

TEST_F(SaveStoreTest, SaveAllWritesEveryKeyAndLeavesTheOthers) {
  ASSERT_TRUE(SaveStore::Save("other", 7));
  // Stored first so that SaveAll has an old value to replace, while "other" is not in its list and
  // must keep its 7.
  ASSERT_TRUE(SaveStore::Save("day", 1));
  ASSERT_TRUE(SaveStore::SaveAll({{"day", ToJson(3)}, {"time", ToJson(int64_t{638000000000000000})}}));
  ASSERT_TRUE(SaveStore::SaveAll({{"slot", ToJson(std::string("b"))}}, "SaveFile1"));
  Reopen();
  EXPECT_EQ(SaveStore::Load("day", 0), 3);
  // Far outside 32 bits, so a narrowed integer would show.
  EXPECT_EQ(SaveStore::Load("time", int64_t{0}), 638000000000000000);
  EXPECT_EQ(SaveStore::Load("other", 0), 7);
  EXPECT_EQ(SaveStore::Load("slot", "", "SaveFile1"), "b");
  // "slot" went to SaveFile1, so the default file must not know it.
  EXPECT_FALSE(SaveStore::KeyExists("slot"));
}

TEST_F(SaveStoreTest, EveryTypedValueRoundTripsThroughBothSaveFiles) {
  // The odd tick count on top of the calendar fields shows whether a moment is stored to the tick.
  const DateTime moment = DateTime::FromCalendar(2025, 7, 14, 8, 30, 5) + TimeSpan::FromTicks(1234567);
  const Player player{12, -40, 3, {"chair_2", "lamp"}, {{0, "curtain"}, {3, "oak"}}, {{0, 2}, {3, 0}}};
  Board board;
  board.cells = {Pack{{1, 2}}, Pack{}};
  // A filled place, an empty one, and one with an empty pack.
  board.tray = {Pack{{4}}, std::nullopt, Pack{}};
  board.timeMatch = 12.5f;
  board.useBooster = true;

  // Both files get the same keys, and all writes finish before the reopening, so the reads below
  // come from disk.
  for (std::string_view file : {SaveStore::kDefaultFile, std::string_view("SaveFile1")}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(SaveStore::Save("int32", INT32_MIN, file));
    ASSERT_TRUE(SaveStore::Save("int64", INT64_MAX, file));
    ASSERT_TRUE(SaveStore::Save("float", 0.1f, file));
    ASSERT_TRUE(SaveStore::Save("bool", false, file));
    ASSERT_TRUE(SaveStore::Save("string", "Cấp độ \"1\"", file));
    ASSERT_TRUE(SaveStore::Save("time", moment, file));
    ASSERT_TRUE(SaveStore::Save("never", DateTime::MinValue(), file));
    ASSERT_TRUE(SaveStore::Save("Main", player, file));
    ASSERT_TRUE(SaveStore::Save("Table", board, file));
  }
  Reopen();
  // Captured after the writes: reading good values must log nothing.
  LogCapture log;
  for (std::string_view file : {SaveStore::kDefaultFile, std::string_view("SaveFile1")}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(SaveStore::Load("int32", 0, file), INT32_MIN);
    EXPECT_EQ(SaveStore::Load("int64", int64_t{0}, file), INT64_MAX);
    EXPECT_EQ(SaveStore::Load("float", 0.0f, file), 0.1f);
    // The fallback is the opposite of the stored value, so a load that failed could not pass. The
    // fallbacks around it differ from the stored values for the same reason.
    EXPECT_FALSE(SaveStore::Load("bool", true, file));
    EXPECT_EQ(SaveStore::Load("string", "", file), "Cấp độ \"1\"");
    EXPECT_EQ(SaveStore::Load("time", DateTime::MaxValue(), file), moment);
    EXPECT_EQ(SaveStore::Load("never", DateTime::MaxValue(), file), DateTime::MinValue());
    EXPECT_EQ(SaveStore::Load("Main", Player{}, file), player);
    EXPECT_EQ(SaveStore::Load("Table", Board{}, file), board);
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreTest, FilesAreSeparateAndKeysCanBeDeleted) {
  SaveStore::Save("Table", 1, "SaveFile1");
  EXPECT_TRUE(SaveStore::KeyExists("Table", "SaveFile1"));
  EXPECT_FALSE(SaveStore::KeyExists("Table"));
  // The key exists in the other file alone, so this load gives the fallback.
  EXPECT_EQ(SaveStore::Load("Table", 7), 7);

  SaveStore::Save("Sound", true);
  ASSERT_TRUE(SaveStore::DeleteKey("Sound"));
  EXPECT_FALSE(SaveStore::KeyExists("Sound"));
  EXPECT_FALSE(SaveStore::Load("Sound", false));
  // The deletion must hold on disk too, not just in the open connection.
  Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("Sound"));
  EXPECT_TRUE(SaveStore::KeyExists("Table", "SaveFile1"));
}

TEST_F(SaveStoreTest, StoredRecordMissingFieldsReadsThemAsDeclaredDefaults) {
  // Lacks most of the player's fields and has one that Player does not know, which is ignored.
  SaveStore::SaveJson("Main", Json::parse(R"({"currentLevel": 9, "retired": 1})"));
  Player fallback;
  fallback.heartCount = 5;
  const Player loaded = SaveStore::Load("Main", fallback);
  EXPECT_EQ(loaded.currentLevel, 9);
  // The fallback's 5 is not used: it replaces a record as a whole, while a field missing from a
  // readable record takes the default declared in the struct, here 0.
  EXPECT_EQ(loaded.heartCount, 0);
}

TEST_F(SaveStoreTest, ValueOfAnotherTypeIsSetAsideAndTheDefaultReturned) {
  // A string, read as a bool below. The load returns its fallback, logs one line naming the copy,
  // and moves the value, so the original key is gone afterwards.
  SaveStore::Save("Sound", "loud");
  LogCapture log;
  EXPECT_TRUE(SaveStore::Load("Sound", true));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("\"Sound.corrupt-1\""));
  EXPECT_FALSE(SaveStore::KeyExists("Sound"));
  EXPECT_EQ(SaveStore::Load("Sound.corrupt-1", ""), "loud");

  // A second bad value keeps the first copy.
  SaveStore::Save("Sound", 3);
  EXPECT_TRUE(SaveStore::Load("Sound", true));
  EXPECT_EQ(SaveStore::Load("Sound.corrupt-1", ""), "loud");
  // The number goes up until it is free: corrupt-1 is taken by "loud", so the 3 lands in
  // corrupt-2.
  EXPECT_EQ(SaveStore::Load("Sound.corrupt-2", 0), 3);

  // An array where a record is expected gives the whole fallback. Copies are numbered per key, so
  // this one starts at 1 again.
  SaveStore::Save("Main", std::vector<int32_t>{1, 2});
  Player fallback;
  fallback.currentLevel = 4;
  EXPECT_EQ(SaveStore::Load("Main", fallback), fallback);
  EXPECT_TRUE(SaveStore::KeyExists("Main.corrupt-1"));
}

TEST_F(SaveStoreTest, FileNamesThatLeaveTheDataFolderAreRefused) {
  LogCapture log;
  // A climb at the start, an absolute path, and a climb hidden behind a folder: "a/../../b" comes
  // to "../b".
  for (std::string_view file : {"../SaveFile", "/tmp/SaveFile", "a/../../b"}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(SaveStore::Save("k", 1, file));
    EXPECT_EQ(SaveStore::Load("k", 5, file), 5);
  }
  // Where the first name would have landed, once the store had added its suffix.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "SaveFile.save.sqlite"));
  // A lower bound, one per name, because the save and the load may each log a refusal.
  EXPECT_GE(log.Count("refused"), 3u);
}

}  // namespace
}  // namespace plat
