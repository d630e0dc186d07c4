/*
 * Checks which addresses may go to the browser and whether starting a separate process reports
 * success. The fixture replaces the launcher with one that records the address and returns true,
 * so OpenUrl runs its own filter without opening anything. Refused addresses must be absent from
 * that record and leave one log line each. The process test starts real programs by name.
 */
#include "platform/device/web_browser.h"

#include <gtest/gtest.h>

#include "platform/device/detached_process.h"
#include "platform/log/log.h"

namespace plat {
namespace {

// Tests never open a browser: a recording launcher stands in.
class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetLauncher returns the launcher it replaces. TearDown has to put that one back, because the
    // recording one captures this and would dangle once the fixture is gone.
    previous_ = WebBrowser::SetLauncher([this](const std::string& url) {
      launched_.push_back(url);
      return true;
    });
  }
  void TearDown() override { WebBrowser::SetLauncher(std::move(previous_)); }

  WebBrowser::Launcher previous_;
  std::vector<std::string> launched_;
};

TEST_F(WebBrowserTest, OnlyPlainHttpAddressesReachTheLauncher) {
  const char* openable[] = {"https://example.org/privacy-policy.html", "http://example.org", "HTTPS://example.org/a?b=c#d",
                            "https://example.org:8443/terms.html"};
  // These are std::string because one entry holds a NUL byte: its length of 21 covers the 20
  // characters up to the last slash and the NUL, which a const char* would cut off.
  const std::string refused[] = {"",
                                 "example.org",
                                 "file:///etc/passwd",
                                 "javascript:alert(1)",
                                 "ftp://example.org",
                                 "https://",
                                 "https:///path",
                                 "https://example.org/a b",
                                 "https://example.org/\n--new-window",
                                 std::string("https://example.org/\0x", 21),
                                 "https://example.org/\x7f",
                                 "-https://example.org",
                                 " https://example.org"};
  for (const char* url : openable) {
    EXPECT_TRUE(WebBrowser::IsOpenableUrl(url)) << url;
    EXPECT_TRUE(WebBrowser::OpenUrl(url)) << url;
  }
  LogCapture log;
  for (const std::string& url : refused) {
    EXPECT_FALSE(WebBrowser::IsOpenableUrl(url)) << url;
    EXPECT_FALSE(WebBrowser::OpenUrl(url)) << url;
  }
  EXPECT_EQ(launched_, std::vector<std::string>(std::begin(openable), std::end(openable)));
  EXPECT_EQ(log.Lines().size(), std::size(refused));
}

TEST(DetachedProcess, ReportsWhetherTheProgramStarted) {
  EXPECT_TRUE(StartDetachedProcess({"true"}));
  EXPECT_TRUE(StartDetachedProcess({"sh", "-c", "exit 3"}));  // started; its exit status is its own
  LogCapture log;
  EXPECT_FALSE(StartDetachedProcess({"tazzle-no-such-program"}));
  EXPECT_FALSE(StartDetachedProcess({}));
  // Two starts fail above, but together they write this text only once.
  EXPECT_EQ(log.Count("cannot start"), 1u);
}

}  // namespace
}  // namespace plat
