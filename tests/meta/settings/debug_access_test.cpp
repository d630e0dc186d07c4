// The hidden debug access of the home settings panel: seven taps open the
// code box (each reporting "Cheat1"), the count restarts with the panel, and
// only a code whose SHA-256 digest matches the setting opens the debug
// panel. Neither the code nor its digest reaches a log line or analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "meta/settings/debug_access_code.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/support/shell_launch.h"
#include "platform/log/log.h"
#include "platform/sdk/analytics_simulator.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/input_field.h"

namespace Qorv::Tazzle {
namespace {

// Drives the home settings panel of a launched shell by tapping, typing a code and confirming it.
// Tests read the outcome from the code box, from the debug panel on the shell's canvas and from
// the analytics, both as recorded calls and as the file on disk. The tap count lives in the panel,
// so the helpers work from its current value. One test leaves the panel alone and checks the
// digest comparison directly.
constexpr const char* kShippedCode = "tazzledebug01";

class DebugAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_.Launch();
    panel_ = &BuildHomeSettingsPanel(*shell_.world().CreateGameObject("Canvas"));
    panel_->gameObject().SetActive(true);
  }
  void Tap(int times) {
    for (int i = 0; i < times; ++i) panel_->ClickClick();
  }
  size_t CheatReports() const {
    size_t count = 0;
    // The comparison yields a bool that adds 0 or 1. Matching both kind and name leaves other
    // analytics calls out of the count.
    for (const auto& call : plat::sdk::Sdk::Get().analyticsSimulator().calls())
      count += call.kind == "non_fatal" && call.name == Loftra::PanelSetting::kCheatReport;
    return count;
  }
  bool BoxOpen() const { return panel_->passCheat->IsActive(); }
  bool DebugOpen() { return shell_.canvas().debugPanel->IsActive(); }
  void Confirm(const std::string& code) {
    // Tops the count up to seven: from 0 it taps seven times, and from 7 or more the loop in Tap
    // does not run.
    Tap(7 - panel_->indexClick);
    panel_->passField->SetText(code);
    panel_->InsertPass();
  }
  // Reads the file from disk, not the simulator's list of calls, so the checks cover what was
  // really written. A file that cannot be opened gives an empty string.
  std::string AnalyticsFile() const {
    std::ifstream in(shell_.folder().Path() / plat::sdk::AnalyticsSimulator::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing::ShellLaunch shell_;
  // Borrowed from the shell's world, and null until SetUp has built the panel.
  Loftra::PanelSetting* panel_ = nullptr;
};

TEST_F(DebugAccess, TheSeventhTapOpensTheCodeBoxAndReopeningCountsAgain) {
  Tap(6);
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(CheatReports(), 0u);
  Tap(1);
  EXPECT_TRUE(BoxOpen());
  EXPECT_EQ(CheatReports(), 1u);
  Tap(1);
  EXPECT_EQ(CheatReports(), 2u) << "every tap from the seventh on";
  EXPECT_NE(AnalyticsFile().find("Cheat1"), std::string::npos);

  // Eight taps have been made by now. If the count survived the closing and reopening, the next
  // six would open the box again; it stays closed because they count from zero.
  panel_->passCheat->Close(true);
  panel_->gameObject().SetActive(false);
  panel_->gameObject().SetActive(true);
  Tap(6);
  EXPECT_FALSE(BoxOpen());
}

TEST_F(DebugAccess, OnlyTheRightCodeOpensTheDebugPanel) {
  Confirm("TAZZLEDEBUG01");
  EXPECT_FALSE(BoxOpen());
  EXPECT_FALSE(DebugOpen()) << "letter case counts";
  EXPECT_TRUE(panel_->passField->text().empty()) << "the field is emptied";
  Confirm("");
  EXPECT_FALSE(DebugOpen());
  Confirm(kShippedCode);
  EXPECT_TRUE(DebugOpen());
}

TEST_F(DebugAccess, ADigestOfTheWrongShapeRefusesEveryCode) {
  const std::string digest = DebugAccessCode::Sha256Hex(kShippedCode);
  EXPECT_TRUE(DebugAccessCode::Matches(kShippedCode, digest));
  // A SHA-256 digest has 64 hex digits. The four bad values are an empty one, one of 63 digits,
  // one of 65, and one of the right length whose first character is not a hex digit.
  for (const std::string& bad : {std::string(), digest.substr(1), digest + "0", "z" + digest.substr(1)}) {
    plat::LogCapture log;
    EXPECT_FALSE(DebugAccessCode::Matches(kShippedCode, bad));
    // A malformed setting is reported with one line per attempt, besides refusing the code.
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  std::string upper = digest;
  // The cast to unsigned char matters because toupper is undefined for negative character values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(DebugAccessCode::Matches(kShippedCode, upper)) << "hex digits of either case";
}

TEST_F(DebugAccess, NeitherTheCodeNorItsDigestIsLoggedOrReported) {
  // The capture starts before both confirmations, so it covers the refused code as well as the
  // accepted one.
  plat::LogCapture log;
  const std::string digest = plat::sdk::Sdk::Get().settings().game.debugAccessCodeSha256;
  Confirm("wrongcode0001");
  Confirm(kShippedCode);
  // Shows that the accepting path really ran; without it the searches below could pass with
  // nothing to find.
  ASSERT_TRUE(DebugOpen());
  for (const plat::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kShippedCode), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("wrongcode0001"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(digest), std::string::npos) << line.text;
  }
  const std::string analytics = AnalyticsFile();
  EXPECT_EQ(analytics.find(kShippedCode), std::string::npos);
  EXPECT_EQ(analytics.find(digest), std::string::npos);
}

}  // namespace
}  // namespace Qorv::Tazzle
