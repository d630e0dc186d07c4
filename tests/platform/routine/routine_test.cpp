/*
 * Checks on which frame a waiting routine resumes, by having it write the current frame number
 * into marks. The routines are lambdas started on host and driven by stepping the World. Each
 * lambda is kept in a named local, because a coroutine reads its captures through the lambda
 * object, which must still exist when the routine resumes.
 */
#include "platform/routine/routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/routine/routine_scheduler.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class Host : public Component {};

class Routines : public ::testing::Test {
 protected:
  World world;  // fixed 1/60 s steps
  // Built from world, so it has to be declared after it.
  Host* host = world.CreateGameObject("host")->AddComponent<Host>();
  std::vector<int64_t> marks;
  void Mark() { marks.push_back(world.time().frame_count); }
};

TEST_F(Routines, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  auto scaled = [this]() -> Routine {
    co_await WaitForSeconds{1.0f};
    Mark();
  };
  auto real = [this]() -> Routine {
    co_await WaitForSecondsRealtime{1.0f};
    Mark();
  };
  // At half speed, one scaled second takes 120 frames, while the real one still takes 60.
  world.time().time_scale = 0.5f;
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  world.RunFrames(60);
  EXPECT_EQ(marks, (std::vector<int64_t>{60}));
  world.RunFrames(60);
  EXPECT_EQ(marks, (std::vector<int64_t>{60, 120}));
}

TEST_F(Routines, FrameWaitsAndConditionsResumeOnTheRightFrames) {
  bool flag = false;
  auto r = [&]() -> Routine {
    Mark();  // runs at once, in the frame it started (frame 0)
    co_await NextFrame{};
    Mark();
    co_await WaitUntil{[&] { return flag; }};
    Mark();
    co_await EndOfFrame{};
    Mark();
  };
  host->StartRoutine(r());
  world.Step();
  world.Step();
  world.Step();
  // The condition is still false on frames 2 and 3, so nothing is added.
  EXPECT_EQ(marks, (std::vector<int64_t>{0, 1}));
  flag = true;
  world.Step();
  // The condition is met on frame 4, and the end of that same frame resumes the routine again,
  // hence 4 twice.
  EXPECT_EQ(marks, (std::vector<int64_t>{0, 1, 4, 4}));
}

TEST_F(Routines, StopWhenTheOwnerIsDisabledOrDestroyedOrByHandle) {
  auto forever = [this]() -> Routine {
    for (;;) {
      co_await NextFrame{};
      Mark();
    }
  };
  RoutineHandle h = host->StartRoutine(forever());
  world.Step();
  host->StopRoutine(h);
  world.Step();
  EXPECT_EQ(marks.size(), 1u);

  host->StartRoutine(forever());
  host->SetEnabled(false);
  world.RunFrames(3);
  EXPECT_EQ(marks.size(), 1u);

  host->SetEnabled(true);
  host->StartRoutine(forever());
  world.Destroy(&host->gameObject());
  world.RunFrames(3);
  // The routine stopped by disabling must not come back when the host is enabled again; if it did,
  // there would be a third mark.
  EXPECT_EQ(marks.size(), 2u) << "runs once more in the frame of the destroy, then never";
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(Routines, ARoutineThatDisablesItsOwnerEndsSafely) {
  auto self_stop = [this]() -> Routine {
    co_await NextFrame{};
    host->gameObject().SetActive(false);  // stops this very routine
    // Still runs, since a stopped routine can only end where it next suspends. The second Mark is
    // never reached.
    Mark();
    co_await NextFrame{};
    Mark();
  };
  host->StartRoutine(self_stop());
  world.RunFrames(3);
  EXPECT_EQ(marks, (std::vector<int64_t>{1}));
}

TEST_F(Routines, WaitsForAnAsynchronousOperation) {
  auto op = std::make_shared<AsyncOperation>();
  auto r = [&]() -> Routine {
    // Takes a plain pointer, so op has to stay alive while the routine waits.
    co_await WaitForOperation{op.get()};
    Mark();
  };
  host->StartRoutine(r());
  world.RunFrames(2);
  op->Complete();
  world.Step();
  EXPECT_EQ(marks, (std::vector<int64_t>{3}));
}

}  // namespace
}  // namespace plat
