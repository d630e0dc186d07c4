// Timing and values of single tweens.
#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace plat {
namespace {

using test::ExpectNear;

// Plays single tweens for a counted number of frames and checks their values, durations and
// callbacks. ValueTo() covers plain numbers through the fixture's value, while NewObject()
// provides transforms for the movement tests. A tween reads its start value when its delay ends,
// advances frame by frame through its ease, and lands exactly on its end. Most tests set a linear
// ease so that the expected value is simply the share of time played; without one the default is
// out-quad. World and value are new for each test, but tweens within a test share value, so an
// earlier one has to end before the next is measured.
class TweenTest : public ::testing::Test {
 protected:
  World world;  // steps 1/60 s per frame
  float value = 0;

  Tween ValueTo(float end, float duration) {
    return Tweens::FloatTo([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  Transform& NewObject(const char* name = "o") { return world.CreateGameObject(name)->transform(); }
};

// After 59 of 60 frames the tween must still be running and short of 10. The final comparison is
// exact, so the end value has to be set as such and not approached by adding up frame times.
TEST_F(TweenTest, EndsOnTheFrameItsDurationHasPlayed) {
  Tween t = ValueTo(10, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(30);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  world.RunFrames(29);
  EXPECT_TRUE(t.IsActive());
  EXPECT_LT(value, 10.0f);
  world.Step();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(value, 10.0f) << "the last frame lands exactly on the end value";
}

TEST_F(TweenTest, UsesTheDefaultEaseUnlessGivenOne) {
  ValueTo(10, 1.0f);
  world.RunFrames(30);
  EXPECT_NEAR(value, 7.5f, 1e-3f) << "out-quad is at 0.75 halfway";
  // The first tween is only half done and would go on writing the same value during the second
  // check.
  Tweens::KillAll();
  value = 0;
  ValueTo(10, 1.0f).SetEase(AnimationCurve::EaseInOut());
  world.RunFrames(15);
  // The curve follows 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625, a value of about
  // 1.56.
  EXPECT_NEAR(value, 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-3f);
}

TEST_F(TweenTest, FirstAdvancesOnTheFrameAfterItWasMade) {
  class Starter : public Component {
   public:
    std::function<void()> on_update;

   protected:
    void Update() override {
      // Empties the member before the call, so the function runs on the first update and the
      // second step does not make another tween.
      if (on_update) std::exchange(on_update, {})();
    }
  };
  Tween t;
  auto* starter = world.CreateGameObject("starter")->AddComponent<Starter>();
  starter->on_update = [&] { t = ValueTo(1, 1.0f).SetEase(Ease::Linear); };
  world.Step();
  ASSERT_TRUE(t.IsActive());
  // The tween was made during this frame's Update, and the same frame must not advance it, or it
  // would lose 1/60 s of its play.
  EXPECT_EQ(t.Elapsed(), 0.0f);
  world.Step();
  EXPECT_NEAR(t.Elapsed(), 1.0f / 60, 1e-6f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  // A slide waiting 0.5 s, from 0 to 0.25 at one unit per second: starts after 0.5 s and lasts 0.25 s.
  std::vector<int64_t> started, completed;
  Tween t = ValueTo(0.25f, 1.0f)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .OnStart([&] { started.push_back(world.time().frame_count); })
                .OnComplete([&] { completed.push_back(world.time().frame_count); });
  EXPECT_EQ(t.Duration(), 0.0f) << "a speed-based tween knows its duration once started";
  world.RunFrames(29);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(value, 0.0f);
  // The duration comes from the distance at the start: 0.25 units at 1 unit per second. It leaves
  // the delay out, so the end is on frame 30 + 15 = 45.
  world.Step();
  EXPECT_EQ(started, (std::vector<int64_t>{30}));
  EXPECT_NEAR(t.Duration(), 0.25f, 1e-6f);
  world.RunFrames(15);
  EXPECT_EQ(completed, (std::vector<int64_t>{45}));
  EXPECT_EQ(value, 0.25f);

  // Chained moves read where the value is when they start, not when they were made.
  value = 0;
  ValueTo(1, 0.5f).SetDelay(0.25f);
  world.RunFrames(10);
  // Changes the value after 10 of the 15 frames of delay. Had the tween kept the 0 it was made
  // with, its first steps would pull the value back below 0.5.
  value = 0.5f;
  world.RunFrames(5);
  world.Step();
  EXPECT_GT(value, 0.5f);
  world.RunFrames(30);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  Transform& box = NewObject();
  box.SetPosition({1, 0, 0});
  Tween move = Tweens::Move(box, {1, 2, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
  world.Step();
  // The distance is measured in space: from {1, 0, 0} to {1, 2, 0} is 2 units, and at 2 units per
  // second that takes 1 s.
  EXPECT_FLOAT_EQ(move.Duration(), 1.0f);
  world.RunFrames(59);
  EXPECT_FALSE(move.IsActive());
  ExpectNear(box.position(), {1, 2, 0});

  // No distance to go ends on its first frame; no speed ends at once, with a warning.
  bool done = false;
  value = 2;
  ValueTo(2, 5).SetSpeedBased().OnComplete([&] { done = true; });
  world.Step();
  EXPECT_TRUE(done);
  LogCapture log;
  // Here the second argument is a speed, and 0 gives no usable duration. The tween logs a warning
  // and goes straight to its end value instead of staying active.
  Tween stuck = ValueTo(9, 0).SetSpeedBased();
  world.Step();
  EXPECT_FALSE(stuck.IsActive());
  EXPECT_EQ(value, 9.0f);
  EXPECT_TRUE(log.Contains("without a speed"));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    int loops;
    LoopType type;
    float a_quarter_into_loop_two;
    float at_end;
  };
  // In-quad: a restart is a quarter into its second play (0.0625); a yoyo's way
  // back mirrors time, so it stands where the first play was at three quarters (0.5625).
  const Case cases[] = {
      {2, LoopType::Restart, 0.625f, 10},
      {2, LoopType::Yoyo, 5.625f, 0},
      {3, LoopType::Yoyo, 5.625f, 10},
      {3, LoopType::Restart, 0.625f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    // A case may leave the value at 10, and a tween to 10 from there would show no movement.
    value = 0;
    int completions = 0;
    Tween t = ValueTo(10, 1.0f).SetEase(Ease::InQuad).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    world.RunFrames(75);
    EXPECT_NEAR(value, c.a_quarter_into_loop_two, 1e-3f);
    // Frame 75 is a quarter into the second loop; this runs whatever remains of the 60 frames per
    // loop. An even number of yoyo loops ends back at 0, an odd one at 10, and OnComplete fires
    // once for the whole set.
    world.RunFrames(60 * c.loops - 75);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, c.at_end);
    EXPECT_EQ(completions, 1);
  }
  Tween forever = ValueTo(1, 0.1f).SetLoops(-1);
  // 600 frames are 100 loops of 0.1 s, and the tween must still be active.
  world.RunFrames(600);
  EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, RunsOnScaledTimeUnlessToldToIgnoreTheScale) {
  float real = 0;
  Tween scaled = ValueTo(1, 1.0f).SetEase(Ease::Linear);
  Tween unscaled = Tweens::FloatTo([&] { return real; }, [&](float v) { real = v; }, 1, 1.0f)
                       .SetEase(Ease::Linear)
                       .SetIgnoreTimeScale();
  Time::SetTimeScale(0.5f);
  // At half scale, 30 frames give the scaled tween 0.25 s and the unscaled one 0.5 s. After 30
  // more at scale 0 the first has not moved and the second has finished its full second.
  world.RunFrames(30);
  EXPECT_NEAR(value, 0.25f, 1e-4f);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  Time::SetTimeScale(0);
  world.RunFrames(30);
  EXPECT_NEAR(value, 0.25f, 1e-4f) << "a pause stops scaled tweens";
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, TransformTweensMoveTurnJumpAndScale) {
  Transform& parent = NewObject("parent");
  parent.SetPosition({10, 0, 0});
  Transform& child = NewObject("child");
  // The false keeps the child's local position, so it sits at the parent's {10, 0, 0} in the
  // world.
  child.SetParent(&parent, false);
  // Move works in world space: halfway from {10, 0, 0} to {0, 0, 4} is {5, 0, 2}. The parent stays
  // put, so the local position ends at x = -10.
  Tweens::Move(child, {0, 0, 4}, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(30);
  ExpectNear(child.position(), {5, 0, 2});
  world.RunFrames(30);
  ExpectNear(child.localPosition(), {-10, 0, 4});

  // MoveLocal takes its end in the parent's space, so {0, 1, 0} is {10, 1, 0} in the world.
  Tweens::MoveLocal(child, {0, 1, 0}, 0.5f);
  world.RunFrames(30);
  ExpectNear(child.position(), {10, 1, 0});

  // One hop of height 2 peaks halfway; two hops touch down halfway and peak at each quarter.
  Transform& box = NewObject("box");
  Tweens::Jump(box, {4, 0, 0}, 2, 1, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(30);
  ExpectNear(box.position(), {2, 2, 0}, 1e-3f);
  world.RunFrames(30);
  ExpectNear(box.position(), {4, 0, 0});
  Tweens::Jump(box, {0, 0, 0}, 1, 2, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(15);
  // A quarter of the time is the middle of the first of two hops: x has gone from 4 to 3 and the
  // height is at its peak of 1.
  ExpectNear(box.position(), {3, 1, 0}, 1e-3f);
  world.RunFrames(15);
  ExpectNear(box.position(), {2, 0, 0}, 1e-3f);
  world.RunFrames(30);

  Tweens::Rotate(box, {0, 90, 0}, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(30);
  ExpectNear(box.eulerAngles(), {0, 45, 0}, 1e-2f);
  world.RunFrames(30);
  ExpectNear(box.forward(), Vec3::Right());
  // A relative turn adds angles, so a full turn passes the back and ends where it began.
  Tweens::Rotate(box, {0, 360, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
  world.RunFrames(30);
  // Halfway, 180 degrees are added to the earlier 90, so the box faces left.
  ExpectNear(box.forward(), Vec3::Left(), 1e-3f);
  world.RunFrames(30);
  ExpectNear(box.forward(), Vec3::Right(), 1e-3f);

  // A single number scales all three axes; 0.15 s is 9 frames.
  Tweens::Scale(box, 0.6f, 0.15f);
  world.RunFrames(9);
  ExpectNear(box.localScale(), {0.6f, 0.6f, 0.6f});
  // Relative scale: the cups sink by 0.3 on y.
  Tweens::Scale(box, {0, -0.3f, 0}, 0.3f).SetRelative();
  world.RunFrames(18);
  ExpectNear(box.localScale(), {0.6f, 0.3f, 0.6f});
}

TEST_F(TweenTest, RelativeMovesAddToWhereTheyStart) {
  Transform& box = NewObject();
  box.SetPosition({2, 0, 0});
  Tweens::Move(box, {0, 1, 0}, 0.5f).SetRelative().SetDelay(0.5f);
  world.RunFrames(10);
  // Moved during the delay. The offset applies to this position, so the result is {5, 1, 0}; a
  // start read at creation would give {2, 1, 0}.
  box.SetPosition({5, 0, 0});
  world.RunFrames(60);
  ExpectNear(box.position(), {5, 1, 0});
}

TEST_F(TweenTest, ValueTweensOfEachTypeInterpolateEveryComponent) {
  Vec2 v2{0, 0};
  Vec3 v3{1, 1, 1};
  Color colour{1, 0, 0, 1};
  Tweens::Vector2To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, {2, -2}, 1).SetEase(Ease::Linear);
  Tweens::Vector3To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, {3, 1, -1}, 1).SetEase(Ease::Linear);
  Tweens::ColorTo([&] { return colour; }, [&](Color c) { colour = c; }, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
  // A quarter of the way. The vectors mix rising, falling and unchanged components, and alpha has
  // the same start and end, so it must stay at 1.
  world.RunFrames(15);
  EXPECT_NEAR(v2.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v2.y, -0.5f, 1e-4f);
  ExpectNear(v3, {1.5f, 1, 0.5f});
  EXPECT_NEAR(colour.r, 0.75f, 1e-4f);
  EXPECT_NEAR(colour.b, 0.25f, 1e-4f);
  EXPECT_NEAR(colour.a, 1.0f, 1e-6f);
}

TEST_F(TweenTest, CallbacksRunInLifeOrderEachOnce) {
  std::vector<std::string> calls;
  ValueTo(1, 0.05f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  world.RunFrames(10);
  // 0.05 s is three frames, hence three updates. The first shares its frame with "start", and the
  // last comes before "complete". The seven spare frames add nothing after "kill".
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete", "kill"}));
}

}  // namespace
}  // namespace plat
