// Sequences: placing tweens, intervals and callbacks on a timeline, looping
// it, and ending it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Builds timelines from tweens, intervals, callbacks and other sequences, steps a World through
// them and checks what happened when. Mark() supplies callbacks that append to events, so
// comparing that one vector checks both the order and the frame of everything that fired. Frames
// last 1/60 s, and an element due at t seconds is expected on the first frame that reaches t, so
// 0.5 s falls on frame 30 and 0.51 s on frame 31. A sequence has to be built before its first
// frame, because a started one refuses additions.
class SequenceTest : public ::testing::Test {
 protected:
  World world;
  std::vector<std::string> events;  // "name@frame"

  // The name is captured by value, so a temporary string may be passed. The frame number is read
  // when the callback fires, not when Mark() is called.
  std::function<void()> Mark(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(world.time().frame_count)); };
  }
  Transform& NewObject(const char* name = "o") { return world.CreateGameObject(name)->transform(); }
};

// Append places an element at the current end, Join at the start of the last appended tween, and
// Insert at an absolute time. The two inserts lie inside the existing 1.5 s, so they leave the end
// alone and "last" still lands on frame 90.
TEST_F(SequenceTest, ElementsPlayAtTheirPlacesOnTheTimeline) {
  Transform& box = NewObject();
  Transform& lid = NewObject("lid");
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(box, {0, 1, 0}, 0.5f).OnComplete(Mark("up")))       // 0 .. 0.5
      .Join(Tweens::Scale(box, 2, 0.25f).OnComplete(Mark("grown")))          // 0 .. 0.25
      .AppendCallback(Mark("open"))                                          // 0.5
      .AppendInterval(0.5f)                                                  // .. 1.0
      .Append(Tweens::Move(box, {2, 1, 0}, 0.5f).OnStart(Mark("away")))      // 1.0 .. 1.5
      .Insert(0.25f, Tweens::Rotate(lid, {0, 90, 0}, 0.25f).OnComplete(Mark("turned")))
      .InsertCallback(1.25f, Mark("halfway"))
      .AppendCallback(Mark("last"))
      .OnComplete(Mark("sequence"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  world.RunFrames(100);
  // Three things fall due on frame 30. Both tweens ending there report first, including "turned",
  // which was added after "open"; the callback placed at that same moment follows them.
  EXPECT_EQ(events, (std::vector<std::string>{"grown@15", "up@30", "turned@30", "open@30", "away@60", "halfway@75",
                                              "last@90", "sequence@90"}));
  EXPECT_EQ(box.position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(box.localScale(), (Vec3{2, 2, 2}));
  EXPECT_FALSE(s.IsActive());
}

// The relative second move takes its base when it begins, at x = 4, not when the sequence was
// built at x = 0. Frame 90 is 0.5 s into it, so y is half of 4 while x stays at 4.
TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousLeftIt) {
  Transform& box = NewObject();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(box, {4, 0, 0}, 1).SetEase(Ease::Linear))
      .Append(Tweens::Move(box, {0, 4, 0}, 1).SetRelative().SetEase(Ease::Linear));
  world.RunFrames(90);
  EXPECT_NEAR(box.position().x, 4, 1e-4f);
  EXPECT_NEAR(box.position().y, 2, 1e-3f);
}

TEST_F(SequenceTest, ADelayedSequenceWithAnIntervalRunsItsCallbacksInOrder) {
  // The leave of a full box: the next box goes 0.1 s in, the box is cleared 1.5 s in.
  Sequence s = Tweens::NewSequence();
  // The inserted callback stretches the empty timeline to 0.1 s, so the 1.4 s interval ends at 1.5
  // s. The delay shifts everything by 30 frames: "next" at 0.6 s is frame 36 and "cleared" at 2.0
  // s is frame 120.
  s.InsertCallback(0.1f, Mark("next")).AppendInterval(1.4f).AppendCallback(Mark("cleared")).SetDelay(0.5f);
  // OnStart fires when the delay is over, hence frame 30 and not frame 1.
  s.OnStart(Mark("start"));
  world.RunFrames(200);
  EXPECT_EQ(events, (std::vector<std::string>{"start@30", "next@36", "cleared@120"}));
}

// The 0.51 s loop is 30.6 frames long, so its boundaries fall between frames, at 30.6, 61.2 and
// 91.8, and show on frames 31, 62 and 92.
TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndPutTweensBack) {
  float value = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendCallback(Mark("begin"))
      .Append(Tweens::FloatTo([&] { return value; }, [&](float v) { value = v; }, 1, 0.51f).SetEase(Ease::Linear))
      .AppendCallback(Mark("end"))
      .SetLoops(3);
  world.RunFrames(40);
  // The time left over at a boundary carries into the next loop: 0.667 s - 0.51 s = 0.157 s, a
  // value of about 0.307. Starting loop two afresh on frame 31 would give 0.294 and fail the
  // tolerance. The tween also has to return to its recorded start of 0, as the getter reads 1 by
  // then.
  EXPECT_NEAR(value, (40.0f / 60 - 0.51f) / 0.51f, 1e-3f) << "the second loop plays the tween from its start again";
  world.RunFrames(60);
  // A loop ends and the next begins within the frame that crosses the boundary.
  EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "end@31", "begin@31", "end@62", "begin@62", "end@92"}));
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

// On the way back the timeline position falls from 1 s to 0. After 75 frames it stands at 0.75 s,
// halfway through the second move, so y is 0.5.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackward) {
  Transform& box = NewObject();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(Mark("middle"))
      .Append(Tweens::Move(box, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  world.RunFrames(75);  // a quarter of the way back
  EXPECT_NEAR(box.position().y, 0.5f, 1e-3f);
  world.RunFrames(45);
  // A callback fires when the position crosses it in either direction: at 0.5 s going forward and
  // at 1.5 s of play going back.
  EXPECT_EQ(events, (std::vector<std::string>{"middle@30", "middle@90"}));
  EXPECT_NEAR(box.position().x, 0, 1e-5f);
  EXPECT_NEAR(box.position().y, 0, 1e-5f);
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensAndCompletingItPlaysEverythingOut) {
  Transform& box = NewObject();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(box, {1, 0, 0}, 1).OnKill(Mark("move-killed")))
      .AppendCallback(Mark("callback"))
      .OnKill(Mark("sequence-killed"));
  world.RunFrames(10);
  s.Kill();
  // Nested tweens are killed before the sequence reports its own end. "callback" is missing
  // because a plain kill does not run what is still ahead.
  EXPECT_EQ(events, (std::vector<std::string>{"move-killed@10", "sequence-killed@10"}));
  EXPECT_LT(box.position().x, 1.0f);

  events.clear();
  Sequence done = Tweens::NewSequence();
  done.Append(Tweens::Move(box, {0, 0, 3}, 1).OnComplete(Mark("moved")))
      .AppendCallback(Mark("callback"))
      .Append(Tweens::Scale(box, 3, 1))
      .OnComplete(Mark("complete"));
  // Complete() plays the whole timeline inside this call, including elements that had not started.
  // No frame passes, so all the events carry frame 10.
  done.Complete();
  EXPECT_EQ(box.position(), (Vec3{0, 0, 3}));
  EXPECT_EQ(box.localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(events, (std::vector<std::string>{"moved@10", "callback@10", "complete@10"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Losing a target removes that tween's effect but not its place in time, so "end" still waits for
// the full second.
TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedWhileTheRestPlaysOn) {
  GameObject* cup = world.CreateGameObject("cup");
  Transform& box = NewObject("box");
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(cup->transform(), {0, 1, 0}, 1).OnUpdate(Mark("cup")).OnKill(Mark("cup-killed")))
      .Join(Tweens::Move(box, {0, 2, 0}, 1))
      .AppendCallback(Mark("end"));
  world.Step();
  world.DestroyImmediate(cup);
  // Drops the "cup@1" recorded by the first step. Anything the dead tween called afterwards,
  // OnKill included, would show up in the comparison below.
  events.clear();
  world.RunFrames(80);
  EXPECT_EQ(events, (std::vector<std::string>{"end@60"}));
  EXPECT_EQ(box.position(), (Vec3{0, 2, 0}));
}

TEST_F(SequenceTest, ABuiltSequenceRefusesChangesAndNestedTweensAreControlledThroughIt) {
  LogCapture log;
  Transform& box = NewObject();
  Tween inner = Tweens::Move(box, {1, 0, 0}, 1);
  Sequence s = Tweens::NewSequence();
  s.Append(inner);
  Sequence other = Tweens::NewSequence();
  // A tween belongs to at most one sequence. The second Append is refused with a log message and
  // adds no time to the other sequence.
  other.Append(inner);
  EXPECT_TRUE(log.Contains("is in no sequence"));
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);

  // A nested tween cannot be ended through its own handle. The call is logged and the tween stays
  // active, since its end belongs to the sequence.
  inner.Kill();
  EXPECT_TRUE(inner.IsActive());
  EXPECT_TRUE(log.Contains("killed with its sequence"));
  EXPECT_EQ(Tweens::Kill(box), 0) << "kills by target match tweens outside sequences";

  // One frame starts the sequence, after which its timeline is fixed: neither the interval nor the
  // scale is added and the duration stays at 1 s.
  world.Step();
  s.AppendInterval(3).Append(Tweens::Scale(box, 2, 1));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_TRUE(log.Contains("built before it starts"));
  // An infinite tween plays once inside a sequence.
  Sequence looping = Tweens::NewSequence();
  looping.Append(Tweens::Move(box, {2, 0, 0}, 1).SetLoops(-1));
  EXPECT_FLOAT_EQ(looping.Duration(), 1.0f);
}

TEST_F(SequenceTest, ASequenceInsideASequencePlaysAtItsPlaceAndEndsWithIt) {
  Transform& box = NewObject();
  Sequence inner = Tweens::NewSequence();
  inner.AppendCallback(Mark("inner-begin"))
      .Append(Tweens::Move(box, {0, 1, 0}, 0.5f).OnKill(Mark("move-killed")))
      .AppendCallback(Mark("inner-end"))
      .OnKill(Mark("inner-killed"));
  Sequence outer = Tweens::NewSequence();
  // The inner sequence occupies 0.51 to 1.01 s of the outer one. Its first callback therefore
  // shows on frame 31 and its last on frame 61, the first frame past 60.6.
  outer.AppendInterval(0.51f).Append(inner).AppendCallback(Mark("outer-end")).OnKill(Mark("outer-killed"));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.01f);
  world.RunFrames(70);
  // The inner elements finish with the timeline but are killed only when the outer sequence ends,
  // from the innermost outward: the move, the inner sequence, then the outer one.
  EXPECT_EQ(events, (std::vector<std::string>{"inner-begin@31", "inner-end@61", "outer-end@61", "move-killed@61",
                                              "inner-killed@61", "outer-killed@61"}));
  EXPECT_EQ(box.position(), (Vec3{0, 1, 0}));
}

// The timeline has zero length, so the first frame both starts and completes it. The callbacks
// keep the order in which they were added, and OnComplete comes after them.
TEST_F(SequenceTest, ASequenceOfCallbacksOnlyRunsThemAllOnItsFirstFrame) {
  Sequence s = Tweens::NewSequence();
  s.AppendCallback(Mark("a")).AppendCallback(Mark("b")).OnComplete(Mark("done"));
  world.RunFrames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@1", "done@1"}));
}

}  // namespace
}  // namespace plat
