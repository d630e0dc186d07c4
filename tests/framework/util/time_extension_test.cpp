/*
 * Runs the GetNetTime routine against a simulated HTTP client in a world whose frames are stepped
 * by hand, and checks the conversion of Unix time stamps. A NetTime test installs a client, calls
 * Start and runs frames; the callback fills an optional, so an empty one means that no answer has
 * come yet. Host, HTTP client and device clock are process-wide, so tests that replace them must
 * put them back. Frame counts stand for time at 60 frames per second.
 */
#include "framework/util/time_extension.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/log/log.h"
#include "platform/net/http_client.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"

namespace {

using plat::HttpClientSimulator;

TEST(TimeExtension, UnixTimeStampsReadOnTheDeviceClocksOffset) {
  // The clock is seven hours ahead of UTC, so midnight UTC reads as 07:00. Set returns the clock
  // it replaces, which is kept for the end of the test.
  auto previous = plat::DeviceClock::Set(std::make_shared<plat::ManualDeviceClock>(plat::SystemTime{}, std::chrono::hours(7)));
  EXPECT_EQ(TimeExtension::UnixTimeStampToDateTime(86400 + 1.5), plat::DateTime::FromCalendar(1970, 1, 2, 7) +
                                                                    plat::TimeSpan::FromSeconds(1.5));
  // A time stamp beyond the DateTime range saturates at the maximum instead of overflowing.
  EXPECT_EQ(TimeExtension::UnixTimeStampToDateTime(1e300), plat::DateTime::MaxValue());
  // The expectations above do not end the test on a mismatch, so the clock is put back even then.
  plat::DeviceClock::Set(previous);
}

class NetTime : public ::testing::Test {
 protected:
  class Host : public plat::Component {};
  struct Result {
    std::string text, error;
    int64_t frame;
  };

  void SetUp() override { TimeExtension::SetTimeServiceHost("https://time.example"); }
  // Takes the test's host and client out of the process-wide slots, so that a later test does not
  // talk to this simulator.
  void TearDown() override {
    TimeExtension::SetTimeServiceHost("");
    plat::IHttpClient::Set(nullptr);
  }
  // The simulator is returned as well as installed, so that a test can read the last address and
  // headers it received.
  std::shared_ptr<HttpClientSimulator> Install(HttpClientSimulator::Settings settings) {
    auto simulator = std::make_shared<HttpClientSimulator>(std::move(settings));
    plat::IHttpClient::Set(simulator);
    return simulator;
  }
  void Start() {
    host->StartRoutine(TimeExtension::GetNetTime([this](const std::string& text, const std::string& error) {
      result = Result{text, error, world.time().frame_count};
    }));
  }

  plat::World world;
  // Must stay declared after world, because its initializer creates the object there.
  Host* host = world.CreateGameObject("host")->AddComponent<Host>();
  std::optional<Result> result;
};

TEST_F(NetTime, AnAnswerReachesTheCallbackWithTheAskedAddressAndHeader) {
  auto simulator = Install({HttpClientSimulator::Outcome::Answer, "{\"now\":1}", 0.5f});
  {
    plat::LogCapture log;
    Start();
    // The address is logged during Start itself, before any frame has run.
    EXPECT_EQ(log.Count("GetNetTime https://time.example/TimeAPI/GetCurrentTime"), 1u);
  }
  // A delay of 0.5 s is 30 frames: nothing may arrive after 29, and the answer must be there after
  // 31.
  world.RunFrames(29);
  EXPECT_FALSE(result);
  world.RunFrames(2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "{\"now\":1}");
  EXPECT_EQ(result->error, "");
  EXPECT_EQ(simulator->LastUrl(), "https://time.example/TimeAPI/GetCurrentTime");
  EXPECT_EQ(simulator->LastHeaders().at("Content-Type"), "application/json");
}

TEST_F(NetTime, AnErrorOrASilentServiceEndsWithAnErrorText) {
  Install({HttpClientSimulator::Outcome::Error, "", 0});
  Start();
  world.RunFrames(2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "");
  EXPECT_FALSE(result->error.empty());

  // Without the reset, the result of the error case would pass for an answer of the silent one.
  result.reset();
  Install({HttpClientSimulator::Outcome::Silent, "", 0});
  Start();
  // The timeout is 5 s, or 300 frames: still waiting at 298, ended by 301.
  world.RunFrames(60 * 5 - 2);
  EXPECT_FALSE(result);
  world.RunFrames(3);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error, "Request timeout");
  EXPECT_EQ(result->text, "");
}

TEST_F(NetTime, TheSimulatorSettingsChooseTheAnswer) {
  plat::sdk::SdkSettings settings = plat::sdk::SdkSettings::Defaults();
  ASSERT_TRUE(plat::sdk::ApplySimulatorOverride(settings, "http.outcome=answer"));
  ASSERT_TRUE(plat::sdk::ApplySimulatorOverride(settings, "http.answer={\"now\":2}"));
  ASSERT_TRUE(plat::sdk::ApplySimulatorOverride(settings, "http.delay=1"));
  // Installing the SDK makes its own simulator the current client, so this test does not call the
  // fixture's Install.
  plat::sdk::Sdk& sdk = plat::sdk::Sdk::Install(world, std::move(settings));
  EXPECT_EQ(&plat::IHttpClient::Current(), sdk.httpSimulator());
  Start();
  world.RunFrames(59);
  EXPECT_FALSE(result);
  world.RunFrames(2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "{\"now\":2}");

  result.reset();
  settings = plat::sdk::SdkSettings::Defaults();
  ASSERT_TRUE(plat::sdk::ApplySimulatorOverride(settings, "http.outcome=silent"));
  plat::sdk::Sdk::Install(world, std::move(settings));
  Start();
  world.RunFrames(60 * 5 + 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error, "Request timeout");

  plat::LogCapture log;
  settings = plat::sdk::SdkSettings::Defaults();
  ASSERT_TRUE(plat::sdk::ApplySimulatorOverride(settings, "http.outcome=maybe"));
  plat::sdk::Sdk::Install(world, std::move(settings));
  // The override with an unknown outcome is accepted as text; the bad value is reported by its
  // settings path, and the default outcome stays in force.
  EXPECT_TRUE(log.Contains("simulators.http.outcome"));
  result.reset();
  Start();
  world.RunFrames(1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error, "Cannot connect to destination host") << "the default outcome";
}

TEST(NetTimeClient, AnEndedWorldLeavesTheDefaultClient) {
  {
    plat::World world;
    plat::sdk::SdkSettings settings = plat::sdk::SdkSettings::Defaults();
    settings.SetSimulator("http.outcome", "answer");
    plat::sdk::Sdk& sdk = plat::sdk::Sdk::Install(world, std::move(settings));
    EXPECT_EQ(&plat::IHttpClient::Current(), sdk.httpSimulator());
  }
  plat::World next;
  auto request = plat::IHttpClient::Current().Get("https://time.example/x", {}, 5);
  // The client of the ended world was set to answer, so a request that is done at once with an
  // error shows that a different client now replies.
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Error().empty()) << "the default simulator fails every request";
}

TEST_F(NetTime, NoHostAnswersWithAnErrorAtOnce) {
  TimeExtension::SetTimeServiceHost("");
  Install({HttpClientSimulator::Outcome::Answer, "x", 0});
  // No frame is run: the callback must come during Start. The installed client would answer "x",
  // so the error can only stem from the empty host.
  Start();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->error.empty());
}

}  // namespace
