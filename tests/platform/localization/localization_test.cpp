/*
 * Checks how text tables are loaded, which locale is chosen at the start, how a lookup falls back
 * and who hears of a change. Localization is reached through static calls and its state is shared,
 * so each test loads before it looks anything up. Loading picks the starting locale from the
 * environment, which is why the fixture clears the language variables first. Tests that need
 * special tables write them to a scratch folder.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/localization/localized_string.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"

namespace plat {
namespace {

const std::filesystem::path kShippedTables = std::filesystem::path(TAZZLE_SOURCE_DIR) / "data" / "localization";

// Runs with a chosen system language and puts the environment back after.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      // The value is copied before the variable is removed, as the pointer from getenv may not
      // stay valid after that.
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    // All three are cleared first, so a variable that a test set but that was absent before does
    // not stay behind.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }

  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_.Path() / name) << text; }

  TemporaryDataFolder folder_;  // scratch space for table files of a test's own
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(LocalizationTest, ShippedTablesHoldEnglishAndVietnameseForEveryKey) {
  ASSERT_TRUE(Localization::Load(kShippedTables));
  ASSERT_GE(Localization::AvailableLocales().size(), 2u);
  EXPECT_EQ(Localization::AvailableLocales()[0], (Locale{"en", "English"}));
  const int vi = Localization::IndexOf("vi");
  ASSERT_GE(vi, 0);

  for (const char* key : {"Level", "Play", "Settings", "Win", "Lose", "Revive", "Cups left"}) {
    Localization::SelectLocale(0);
    const std::string english = Localization::GetString("Game", key);
    Localization::SelectLocale(vi);
    const std::string vietnamese = Localization::GetString("Game", key);
    // The keys are themselves the English texts, so the English lookup must return the key
    // unchanged.
    EXPECT_EQ(english, key);
    EXPECT_NE(vietnamese, english) << key;
  }
  Localization::SelectLocale(vi);
  EXPECT_EQ(Localization::GetString("Game", "Play"), "Chơi");
}

TEST_F(LocalizationTest, StartUpChoiceFollowsTheSystemLanguage) {
  struct Case {
    const char* variable;
    const char* value;
    const char* selected;
  };
  // Only the language part counts: vi_VN.UTF-8 and vi_VN both select vi. C names no language and
  // ends at the first locale.
  const Case cases[] = {{"LANG", "vi_VN.UTF-8", "vi"},
                        {"LC_ALL", "vi_VN", "vi"},
                        {"LANG", "fr_FR.UTF-8", "en"},  // no French tables: the first locale
                        {"LANG", "C", "en"},
                        {nullptr, nullptr, "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.variable) ::setenv(c.variable, c.value, 1);
    // Loading makes the choice, so the variable has to be set before it.
    ASSERT_TRUE(Localization::Load(kShippedTables));
    EXPECT_EQ(Localization::SelectedLocale()->identifier, c.selected);
    // Cleared within the loop, or a LANG left from one row would decide the next; TearDown comes
    // only after the last.
    if (c.variable) ::unsetenv(c.variable);
  }
}

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey) {
  // Two of the four entries remain: the identifier with a path in it is refused, and the second vi
  // is dropped without adding to the skipped lines counted below.
  Write("locales.json", R"([{"identifier": "en", "name": "English"}, {"identifier": "vi", "name": "Tiếng Việt"},
                            {"identifier": "bad/../id"}, {"identifier": "vi"}])");
  Write("en.json", R"({"Game": {"Win": "Win", "Shop": "Shop", "Level": ""}, "Extra": {"Hint": "Tap a box"}})");
  Write("vi.json", R"({"Game": {"Win": "Thắng", "Shop": 5, "Home": ""}})");
  LogCapture log;
  ASSERT_TRUE(Localization::Load(folder_.Path()));
  EXPECT_EQ(Localization::AvailableLocales().size(), 2u);
  EXPECT_EQ(log.Count("skipped"), 4u);  // the bad identifier, the number and the two empty texts

  ASSERT_TRUE(Localization::SelectLocale(1));
  EXPECT_EQ(Localization::GetString("Game", "Win"), "Thắng");
  // The Vietnamese entry is a number and was skipped at loading, so the English text steps in.
  EXPECT_EQ(Localization::GetString("Game", "Shop"), "Shop");
  EXPECT_EQ(Localization::GetString("Extra", "Hint"), "Tap a box");
  EXPECT_EQ(Localization::GetString("Game", "Cups left"), "Cups left");
  // Even an unknown table gives the key back.
  EXPECT_EQ(Localization::GetString("Nowhere", "Play"), "Play");
  EXPECT_EQ(Localization::GetString("Game", "Home"), "Home") << "an empty text is never shown";
  EXPECT_EQ(Localization::GetString("Game", "Level"), "Level");
}

TEST_F(LocalizationTest, SelectingTellsListenersOnlyOfChanges) {
  ASSERT_TRUE(Localization::Load(kShippedTables));
  std::vector<std::string> heard;
  // Subscribed after loading, so the locale chosen by Load is not among those heard.
  Subscription subscription = Localization::OnLocaleChanged([&](const Locale& l) { heard.push_back(l.identifier); });

  EXPECT_TRUE(Localization::SelectLocale(1));
  // Choosing the current locale again succeeds but tells nobody.
  EXPECT_TRUE(Localization::SelectLocale(1));
  LogCapture log;
  EXPECT_FALSE(Localization::SelectLocale(7));
  EXPECT_FALSE(Localization::SelectLocale(-1));
  EXPECT_EQ(log.Lines().size(), 2u);
  // A refused index leaves the selection as it was.
  EXPECT_EQ(Localization::SelectedIndex(), 1);
  EXPECT_TRUE(Localization::SelectLocale(0));
  EXPECT_EQ(heard, (std::vector<std::string>{"vi", "en"}));

  subscription.Cancel();
  Localization::SelectLocale(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalizationTest, BindingRefreshesItsLabelOnNewReferenceAndNewLocale) {
  ASSERT_TRUE(Localization::Load(kShippedTables));
  Localization::SelectLocale(0);
  std::vector<std::string> shown;
  {
    LocalizedStringBinding label([&](const std::string& text) { shown.push_back(text); });
    Localization::SelectLocale(1);  // no reference yet: nothing to show
    // Vietnamese is selected by now, so the first text shown is the Vietnamese one.
    label.SetReference({"Game", "Level"});
    Localization::SelectLocale(0);
    label.SetReference({"Game", "Revive"});
    EXPECT_EQ(label.Text(), "Revive");
  }
  Localization::SelectLocale(1);  // the label is gone and hears nothing
  // One text for the first reference, one for the change to English and one for the second
  // reference.
  EXPECT_EQ(shown, (std::vector<std::string>{"Màn", "Level", "Revive"}));
}

TEST_F(LocalizationTest, MissingFolderLoadsNothing) {
  LogCapture log;
  EXPECT_FALSE(Localization::Load(folder_.Path() / "absent"));
  EXPECT_TRUE(Localization::AvailableLocales().empty());
  // With nothing loaded there is no selected locale, so callers have to expect null, while
  // GetString still answers with the key.
  EXPECT_EQ(Localization::SelectedLocale(), nullptr);
  EXPECT_FALSE(Localization::SelectLocale(0));
  EXPECT_EQ(Localization::GetString("Game", "Play"), "Play");
}

}  // namespace
}  // namespace plat
