// Frame pacing on a clock that moves only when the loop sleeps or works.
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/frame_pacer.h"

namespace plat::desktop {
namespace {

using namespace std::chrono_literals;

class FakeClock final : public PacingClock {
 public:
  TimePoint Now() const override { return now; }
  void SleepUntil(TimePoint when) override {
    ++sleeps;
    if (when > now) now = when;
  }
  TimePoint now{};
  int sleeps = 0;
};

struct Paced {
  FakeClock* clock;
  FramePacer pacer;
};

Paced MakePacer() {
  auto clock = std::make_unique<FakeClock>();
  FakeClock* raw = clock.get();
  return {raw, FramePacer(std::move(clock))};
}

TEST(FramePacerTest, QuickFramesWaitForTheTargetRate) {
  auto [clock, pacer] = MakePacer();
  EXPECT_EQ(pacer.WaitForNextFrame(60), 0.0) << "the first frame has no previous one";
  for (int i = 0; i < 5; ++i) {
    clock->now += 2ms;  // the frame's work
    EXPECT_NEAR(pacer.WaitForNextFrame(60), 1.0 / 60, 1e-6);
  }
  EXPECT_EQ(clock->sleeps, 5);
}

TEST(FramePacerTest, ASlowFrameReportsItsRealLengthWithoutWaiting) {
  auto [clock, pacer] = MakePacer();
  pacer.WaitForNextFrame(60);
  clock->now += 40ms;
  EXPECT_NEAR(pacer.WaitForNextFrame(60), 0.040, 1e-6);
  EXPECT_EQ(clock->sleeps, 0);
  // Behind by more than a period: the schedule restarts from now instead of rushing to catch up.
  clock->now += 1ms;
  EXPECT_NEAR(pacer.WaitForNextFrame(60), 1.0 / 60, 1e-6);
}

TEST(FramePacerTest, AStallAdvancesTheGameByAThirdOfASecondAtMost) {
  auto [clock, pacer] = MakePacer();
  pacer.WaitForNextFrame(60);
  clock->now += 5s;
  EXPECT_DOUBLE_EQ(pacer.WaitForNextFrame(60), FramePacer::kMaxFrameSeconds);
}

TEST(FramePacerTest, NoTargetPacesAtTheDefaultRate) {
  for (const int target : {-1, 0}) {
    auto [clock, pacer] = MakePacer();
    pacer.WaitForNextFrame(target);
    EXPECT_NEAR(pacer.WaitForNextFrame(target), 1.0 / FramePacer::kDefaultFrameRate, 1e-6);
  }
}

}  // namespace
}  // namespace plat::desktop
