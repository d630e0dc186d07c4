// The settings panels' enabling: the home and retry rules, the rate button,
// the version, the language list with its default and stored choice (which
// now survives a restart), and the maker's pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "meta/settings/language_setting.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/support/shell_launch.h"
#include "platform/device/web_browser.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "services/rating/rated_flag.h"

namespace Qorv::Tazzle {
namespace {

// Three locales, the system language's ("en") second.
void LoadThreeLocales(const std::filesystem::path& folder) {
  // An output file stream does not create missing folders, so the folder must exist before the
  // files are written.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "locales.json")
      << R"([{"identifier": "fr", "name": "Francais"}, {"identifier": "en", "name": "English"},)"
         R"( {"identifier": "vi", "name": "Tieng Viet"}])";
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before Load reads them. An empty table is enough, since the tests look at names and indexes
  // and not at translations.
  for (const char* id : {"fr", "en", "vi"}) std::ofstream(folder / (std::string(id) + ".json")) << "{}";
  // A failed ASSERT returns from this helper only; the caller carries on.
  ASSERT_TRUE(plat::Localization::Load(folder));
}

// Gives the panels a known language environment: LC_ALL names English and three locales are
// loaded, which makes index 1 the default. The tests launch the shell themselves, because some
// must store values or change the environment first.
class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned.
    if (const char* value = std::getenv("LC_ALL")) saved_lc_all_ = value;
    setenv("LC_ALL", "en_US.UTF-8", 1);
    LoadThreeLocales(shell_.folder().Path() / "locales");
  }
  ~SettingsPanelTest() override {
    // An empty string stands for a variable that was not set, so it is removed instead of being
    // restored as empty.
    if (saved_lc_all_.empty()) unsetenv("LC_ALL");
    else setenv("LC_ALL", saved_lc_all_.c_str(), 1);
    // The loaded locales are static state that outlives the fixture. Loading the project's own
    // tables again keeps the three test locales out of later tests.
    plat::Localization::Load(TAZZLE_SOURCE_DIR "/data/localization");
  }

  // Takes the builder as an argument so that the home and level panels share one path. Each call
  // makes its own canvas, so a test can have both open at once.
  template <typename Panel>
  Panel& Open(Panel& (*build)(plat::GameObject&)) {
    Panel& panel = build(*shell_.world().CreateGameObject("Canvas"));
    panel.gameObject().SetActive(true);
    return panel;
  }
  // The panels apply their rules when they are enabled, so tests close and reopen a panel to make
  // it look at changed state.
  void Close(plat::Component& panel) { panel.gameObject().SetActive(false); }

  testing::ShellLaunch shell_;
  std::string saved_lc_all_;
};

TEST_F(SettingsPanelTest, HomeAndRetryFollowTheLevelAndTheHearts) {
  struct Case {
    int level;
    int hearts;
    bool home;
    bool retry;
  };
  shell_.Launch();
  PanelSetting& level = Open<PanelSetting>(BuildLevelSettingsPanel);
  // Level 1 disables both buttons even with 5 hearts. On level 5 home is enabled with no hearts at
  // all, while retry also needs a heart.
  for (const Case& c : {Case{1, 5, false, false}, Case{5, 0, true, false}, Case{5, 3, true, true}}) {
    shell_.manager().currentLevel->SetValue(c.level);
    // Writing the field raises no event; the panel sees the new count when it is enabled again
    // below.
    shell_.record().heartCount = c.hearts;
    Close(level);
    level.gameObject().SetActive(true);
    EXPECT_EQ(level.btnHome->interactable(), c.home) << "level " << c.level;
    EXPECT_EQ(level.btnRetry->interactable(), c.retry) << "level " << c.level << ", hearts " << c.hearts;
  }
}

TEST_F(SettingsPanelTest, TheRateButtonWaitsForARatingAndTheVersionIsShown) {
  shell_.Launch();
  Loftra::PanelSetting& panel = Open<Loftra::PanelSetting>(BuildHomeSettingsPanel);
  EXPECT_TRUE(panel.btnRate->interactable());
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with the prefix.
  EXPECT_EQ(panel.version->text().rfind("Ver ", 0), 0u);
  panel.btnRate->Click();
  EXPECT_TRUE(shell_.canvas().boxRate->IsActive()) << "the rating box opens";
  Loftra::PanelSetting::SetIsRated(true);
  EXPECT_TRUE(RatedFlag::IsRated());
  // The rating alone is not expected to update an open panel; the button is checked after the
  // panel has been enabled again.
  Close(panel);
  panel.gameObject().SetActive(true);
  EXPECT_FALSE(panel.btnRate->interactable());
}

TEST_F(SettingsPanelTest, TheLanguageListDefaultsToTheSystemLanguageAndStoresAChoice) {
  shell_.Launch();
  Loftra::PanelSetting& home = Open<Loftra::PanelSetting>(BuildHomeSettingsPanel);
  const plat::Dropdown& list = *home.dropdownLanguage.Get();
  ASSERT_EQ(list.options().size(), 3u);
  EXPECT_EQ(list.options()[2].text, "Tieng Viet");
  EXPECT_EQ(list.value(), 1) << "the system language's locale";
  // The fallback of -1 is no valid index, so a missing key cannot pass for a stored choice.
  EXPECT_EQ(plat::SaveStore::Load<int32_t>(kLanguageKey, -1), 1) << "setting the list's index fired its handler";

  home.dropdownLanguage->SetValue(2);
  EXPECT_EQ(plat::Localization::SelectedIndex(), 2);
  EXPECT_EQ(plat::SaveStore::Load<int32_t>(kLanguageKey, -1), 2);
  PanelSetting& level = Open<PanelSetting>(BuildLevelSettingsPanel);
  EXPECT_EQ(level.dropdownLanguage->value(), 2) << "both panels show the stored choice";

  // A restart keeps the chosen language, before any panel opens.
  shell_.Quit();
  // Loading the locales again puts the selection back to the default, which the next line confirms
  // as 1. The 2 seen after the launch must therefore come from the save store.
  LoadThreeLocales(shell_.folder().Path() / "locales");
  ASSERT_EQ(plat::Localization::SelectedIndex(), 1);
  shell_.Launch();
  EXPECT_EQ(plat::Localization::SelectedIndex(), 2);
}

TEST_F(SettingsPanelTest, WithoutAMatchingLocaleOrAValidStoredIndexTheDefaultIsUsed) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // No locale matches German, so the first one is taken. The locales were loaded while LC_ALL
  // still named English, which shows that the environment is read at the time of the call.
  EXPECT_EQ(LanguageSetting::DefaultIndex(), 0);
  // With three locales the valid indexes are 0 to 2. The 7 is stored before the launch because the
  // launch is what reads it, logs it and falls back.
  ASSERT_TRUE(plat::SaveStore::Save<int32_t>(kLanguageKey, 7));
  plat::LogCapture log;
  shell_.Launch();
  EXPECT_EQ(log.Count("outside the 3 locales"), 1u);
  EXPECT_EQ(plat::Localization::SelectedIndex(), 0);
  Loftra::PanelSetting& home = Open<Loftra::PanelSetting>(BuildHomeSettingsPanel);
  EXPECT_EQ(home.dropdownLanguage->value(), 0);
}

TEST_F(SettingsPanelTest, ThePagesOpenOnTheSiteAddressAndNothingWithoutOne) {
  std::vector<std::string> opened;
  // The replacement launcher notes the address and reports success, so no real browser is started.
  plat::WebBrowser::SetLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  shell_.Launch();
  Loftra::PanelSetting& home = Open<Loftra::PanelSetting>(BuildHomeSettingsPanel);
  plat::LogCapture log;
  home.Privacy();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log.Count("no site address"), 1u);

  plat::sdk::SdkSettings settings = plat::sdk::SdkSettings::Defaults();
  settings.game.siteAddress = "https://example.org";
  // The settings are replaced while the panel is already open. The same panel then finds the
  // address, so it looks it up when a page is asked for and not when it is built.
  plat::sdk::Sdk::Install(shell_.world(), settings);
  home.Privacy();
  home.Term();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy-policy.html", "https://example.org/terms.html"}));
  // The launcher is static and refers to the local list, so it must be removed before the test
  // ends.
  plat::WebBrowser::SetLauncher(nullptr);
}

}  // namespace
}  // namespace Qorv::Tazzle
