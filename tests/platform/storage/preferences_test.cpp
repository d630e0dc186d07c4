/*
 * Checks the typed key-value preferences: what is set can be read back, also after the storage is
 * reopened, and an absent key or one of another type gives the caller's fallback. Each test has
 * its own temporary data folder, so no keys carry over between tests. Setting the root again
 * closes the open databases, which forces later reads to come from disk.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  TemporaryDataFolder folder_;
};

TEST_F(PreferencesTest, ValuesPersistAcrossReopening) {
  Preferences::SetInt("Rate", 1);
  Preferences::SetFloat("Total_Revenue", 0.0042f);
  Preferences::SetString("bidding", "{\"floor\": 2}");
  Preferences::SetInt("Session", 4);
  // Set twice on purpose: the later value must replace the first, also on disk.
  Preferences::SetInt("Session", 5);
  Preferences::Save();
  DataFolder::SetRoot(folder_.Path());

  EXPECT_EQ(Preferences::GetInt("Rate"), 1);
  EXPECT_EQ(Preferences::GetFloat("Total_Revenue"), 0.0042f);
  EXPECT_EQ(Preferences::GetString("bidding"), "{\"floor\": 2}");
  EXPECT_EQ(Preferences::GetInt("Session"), 5);
  EXPECT_EQ(Preferences::GetInt("Automation", -1), -1);
  EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
}

TEST_F(PreferencesTest, HasKeyDeleteKeyAndDeleteAll) {
  Preferences::SetInt("Tutorial", 2);
  Preferences::SetInt("AdjustE", 1);
  EXPECT_TRUE(Preferences::HasKey("Tutorial"));
  Preferences::DeleteKey("Tutorial");
  EXPECT_FALSE(Preferences::HasKey("Tutorial"));
  EXPECT_EQ(Preferences::GetInt("Tutorial", 7), 7);
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("AdjustE"));
}

TEST_F(PreferencesTest, AnotherTypeGivesTheFallbackButIntsReadAsFloats) {
  Preferences::SetFloat("ratio", 1.5f);
  Preferences::SetString("name", "x");
  Preferences::SetInt("count", 3);
  // Each of the three mismatched reads logs one line. The count is taken before the int is read as
  // a float, so it says nothing about that read.
  LogCapture log;
  EXPECT_EQ(Preferences::GetInt("ratio", -1), -1);
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetString("count", "d"), "d");
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(Preferences::GetFloat("count"), 3.0f);
  // A mismatched read leaves the entry in place, whereas SaveStore moves such a value aside.
  EXPECT_TRUE(Preferences::HasKey("ratio"));
}

TEST_F(PreferencesTest, KeysAreDataNotSql) {
  // Spliced into a statement, the quote would end the literal and the rest would run as SQL. The
  // second key still being readable shows that the table survived.
  const std::string key = "x'); DROP TABLE entries; --";
  Preferences::SetString(key, "'; DELETE FROM entries; --");
  Preferences::SetInt("other", 1);
  EXPECT_EQ(Preferences::GetString(key), "'; DELETE FROM entries; --");
  EXPECT_EQ(Preferences::GetInt("other"), 1);
}

TEST_F(PreferencesTest, PreferencesAndSaveFilesDoNotShareKeys) {
  Preferences::SetInt("Language", 1);
  EXPECT_FALSE(SaveStore::KeyExists("Language"));
  // The save file even bears the name "preferences", and its 2 must not replace the 1 stored
  // above.
  SaveStore::Save("Language", 2, "preferences");
  EXPECT_EQ(Preferences::GetInt("Language"), 1);
}

}  // namespace
}  // namespace plat
