// Ending tweens: kills with and without completion, by handle, target and
// id, and tweens whose target is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Ends tweens in different ways and checks which callbacks run, in what order, and what the
// tweened value is left at. Recorded() makes a tween that writes the shared value and logs start,
// complete and kill into calls, so a missing or extra entry shows a wrong ending. A plain kill
// fires OnKill alone, a completing one sets the end value first and fires OnUpdate, OnComplete and
// OnKill, and the loss of the target fires nothing. The later tests end or create tweens from
// inside callbacks and setters, while the system is still updating.
class TweenControl : public ::testing::Test {
 protected:
  World world;
  float value = 0;
  std::vector<std::string> calls;

  // A 0 -> 10 linear tween over 1 s that records its callbacks.
  Tween Recorded(const std::string& name = "") {
    // The lambdas read and write the fixture's value, so two of these tweens alive at once drive
    // the same float. The name goes in front of each entry to tell them apart. OnUpdate is left
    // free for tests to set.
    return Tweens::FloatTo([this] { return value; }, [this](float v) { value = v; }, 10, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { calls.push_back(name + "start"); })
        .OnComplete([this, name] { calls.push_back(name + "complete"); })
        .OnKill([this, name] { calls.push_back(name + "kill"); });
  }
};

TEST_F(TweenControl, KillWithoutCompletionStopsWhereItIsAndFiresOnlyOnKill) {
  Tween t = Recorded();
  world.RunFrames(30);
  // Frame 30 of 60 puts the value at 5. The kill leaves it there, and the 60 frames that follow
  // must not move it.
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_NEAR(value, 5, 1e-3f);
  world.RunFrames(60);
  EXPECT_NEAR(value, 5, 1e-3f);
  t.Kill(true);  // an ended tween's handle does nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(TweenControl, KillWithCompletionSetsTheEndThenCompletesThenKills) {
  Tween t = Recorded().OnUpdate([this] { calls.push_back("update@" + std::to_string(static_cast<int>(value))); });
  world.RunFrames(30);
  calls.clear();
  t.Kill(true);
  EXPECT_EQ(value, 10.0f);
  // OnUpdate runs once more with the end value already set, so code that mirrors the value in
  // OnUpdate sees 10 before completion is reported.
  EXPECT_EQ(calls, (std::vector<std::string>{"update@10", "complete", "kill"}));

  // One still in its delay starts first, reading its start value then.
  calls.clear();
  value = 4;
  Transform& box = world.CreateGameObject("box")->transform();
  Tween later = Tweens::Move(box, {0, 1, 0}, 1).SetRelative().SetDelay(5).OnStart([this] { calls.push_back("start"); });
  Recorded().SetDelay(5);
  world.Step();
  // Moves the box while the relative tween is still waiting. Complete() starts it now, so the base
  // is x = 3 and the result is {3, 1, 0}; a base read at creation would give {0, 1, 0}.
  box.SetPosition({3, 0, 0});
  later.Complete();
  EXPECT_EQ(box.position(), (Vec3{3, 1, 0}));
  // The count is 1 because the first tween and the completed move have already ended. Only the
  // delayed recorded tween is left.
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(value, 10.0f);
  // The first "start" comes from the move. The other three entries belong to the recorded tween,
  // which had to start before it could complete.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "start", "complete", "kill"}));
}

// Target and id are separate keys. Six tweens share a few of each, and every kill below must
// return the number still alive under its key, so the order of the calls decides the counts.
TEST_F(TweenControl, KillByTargetTakesEveryTweenOfThatObjectOnlyAndKillByIdTakesThatIdOnly) {
  Transform& a = world.CreateGameObject("a")->transform();
  Transform& b = world.CreateGameObject("b")->transform();
  Tween a_move = Tweens::Move(a, {1, 0, 0}, 1).SetId("slide");
  Tween a_scale = Tweens::Scale(a, 2, 1);
  // Recorded() is built from lambdas that name no object, so SetTarget is what makes this tween
  // match kills and queries for a.
  Tween a_value = Recorded().SetTarget(a).SetId(7);
  Tween b_move = Tweens::Move(b, {1, 0, 0}, 1).SetId("slide");
  Tween text_seven = Recorded().SetId("7");
  Tween by_object = Recorded().SetId(TweenId::Of(b));

  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill(7), 1) << "the number 7 is not the text \"7\"";
  EXPECT_FALSE(a_value.IsActive());
  EXPECT_TRUE(text_seven.IsActive());

  EXPECT_EQ(Tweens::Kill(b.GetInstanceID()), 0) << "an object id is not the object's instance id";
  EXPECT_EQ(Tweens::Kill(TweenId::Of(b)), 1);
  EXPECT_FALSE(by_object.IsActive());
  EXPECT_TRUE(b_move.IsActive()) << "an id of the object does not make it the target";

  // Two, not three: a_value also had this target but was ended through its id above.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(a_move.IsActive());
  EXPECT_FALSE(a_scale.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(b));

  // a_move carried the same id but ended with its target, so b_move is the one match left.
  EXPECT_EQ(Tweens::Kill("slide"), 1);
  EXPECT_FALSE(b_move.IsActive());
  EXPECT_FALSE(Tweens::IsTweening("slide"));
  // text_seven is the survivor. The count drops as soon as tweens are killed, with no frame needed
  // in between.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// Covers a tween tied to a component through SetTarget and one whose target is the transform it
// moves. Destroying the object ends both silently: OnKill is skipped too, because a callback may
// use the object that has gone.
TEST_F(TweenControl, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingItOrCallingBack) {
  class Gauge : public Component {
   public:
    float level = 0;
  };
  GameObject* object = world.CreateGameObject("gauge");
  Gauge* gauge = object->AddComponent<Gauge>();
  // The setter holds a raw pointer: were it called after the destroy, the sanitizer would stop the test.
  Tween level = Tweens::FloatTo([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1, 1)
                    .SetTarget(*gauge)
                    .OnUpdate([gauge] { gauge->level += 0; })
                    .OnComplete([this] { calls.push_back("complete"); })
                    .OnKill([this] { calls.push_back("kill"); });
  Tween move = Tweens::Move(object->transform(), {5, 0, 0}, 1).OnKill([this] { calls.push_back("kill"); });
  world.RunFrames(10);
  world.Destroy(object);
  world.RunFrames(120);
  EXPECT_FALSE(level.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// After 90 frames the yoyo is on its way back to 0. Completing it still gives 10, the end of a
// forward pass, and a loop without end needs such a rule because it has no last pass to finish.
TEST_F(TweenControl, CompletingATweenThatLoopsForeverEndsAtTheEndOfAForwardPass) {
  Tween t = Recorded().SetLoops(-1, LoopType::Yoyo);
  world.RunFrames(90);  // halfway back
  EXPECT_NEAR(value, 5, 1e-3f);
  t.Complete();
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
}

// A handle refers to one particular tween and not just to a slot, so calls through an old handle
// must be ignored even when the slot is in use again.
TEST_F(TweenControl, AHandleOutlivesItsTweenWithoutReachingTheTweenThatReusesTheSlot) {
  Tween old = Recorded();
  old.Kill();
  world.Step();  // the slot is freed at the end of the frame
  Tween fresh = Recorded();
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  // Setters on an ended tween still chain but change nothing. Had the 3 s delay reached the new
  // tween, it could not finish in the 60 frames below.
  old.SetDelay(3).SetEase(Ease::InBack).OnComplete([this] { calls.push_back("stale"); });
  EXPECT_TRUE(fresh.IsActive());
  world.RunFrames(60);
  EXPECT_EQ(value, 10.0f);
  // The leading "kill" is the old tween's. It has no "start", as it was ended before its first
  // frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"kill", "start", "complete", "kill"}));
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenControl, CallbacksMayKillCompleteAndMakeTweens) {
  // Killing itself from its update: no completion follows.
  Tween self_kill;
  // The handle is captured by reference because the lambda is built before the assignment
  // completes. By the time an update runs, it holds the tween.
  self_kill = Recorded("a:").OnUpdate([&] {
    if (value >= 5) self_kill.Kill();
  });
  // Completing itself from its update does not recurse.
  Tween self_complete;
  float other = 0;
  self_complete = Tweens::FloatTo([&] { return other; }, [&](float v) { other = v; }, 3, 1)
                      .OnUpdate([&] { self_complete.Complete(); })
                      .OnComplete([this] { calls.push_back("b:complete"); });
  // A completion that starts the next move: it begins on the following frame, from the end of the first.
  Transform& box = world.CreateGameObject("box")->transform();
  Tweens::Move(box, {1, 0, 0}, 0.5f).OnComplete([&] {
    calls.push_back("c:landed");
    Tweens::Move(box, {1, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { calls.push_back("c:done"); });
  });
  world.RunFrames(30);
  EXPECT_EQ(box.position(), (Vec3{1, 0, 0}));
  world.Step();
  // Linear over 0.5 s, one frame covers (1/60) / 0.5 = 1/30 of the way. A larger value would mean
  // that the new move had already advanced in the frame that created it.
  EXPECT_NEAR(box.position().y, 1.0f / 30, 1e-5f);
  world.RunFrames(60);
  EXPECT_EQ(other, 3.0f);
  // "b:complete" appears once, on the first frame. "a:kill" and "c:landed" share frame 30 and
  // follow the order in which the tweens were made.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "b:complete", "a:kill", "c:landed", "c:done"}));
}

TEST_F(TweenControl, ASetterThatEndsItsOwnTweenGetsNoFurtherCalls) {
  Transform& box = world.CreateGameObject("box")->transform();
  Tweens::FloatTo([] { return 0.0f; }, [&](float v) {
    if (v > 0.49f) Tweens::Kill(box);  // on frame 30
  }, 1, 1)
      .SetEase(Ease::Linear)
      .SetTarget(box)
      .OnUpdate([this] { calls.push_back("update"); })
      .OnComplete([this] { calls.push_back("complete"); })
      .OnKill([this] { calls.push_back("kill"); });
  world.RunFrames(60);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "kill");
  // Frames 1 to 29 update normally. On frame 30 the setter receives 0.5 and kills the tween, so
  // that frame's update is dropped. The threshold of 0.49 lies between 29/60 and 30/60, clear of
  // rounding at 0.5.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 29);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 0);
}

// Each OnKill kills by the same target again, so the kills nest while the outer call is still
// working through its matches. A tween has to count as ended before its OnKill runs, or the
// recursion would not stop.
TEST_F(TweenControl, AKillByTargetFromAnOnKillEndsTheOthersOnce) {
  Transform& box = world.CreateGameObject("box")->transform();
  int kills = 0;
  for (int i = 0; i < 3; ++i)
    Tweens::Move(box, {1, 0, 0}, 1).OnKill([&] {
      ++kills;
      Tweens::Kill(box);
    });
  // Tweens ended by a nested call count towards that call's result, so the outer one reports just
  // the first.
  EXPECT_EQ(Tweens::Kill(box), 1) << "the first one's OnKill ended the other two";
  EXPECT_EQ(kills, 3);
  EXPECT_FALSE(Tweens::IsTweening(box));
}

TEST_F(TweenControl, AThrowingCallbackOrSetterIsLoggedAndPlayGoesOn) {
  LogCapture log;
  Recorded().OnUpdate([] { throw std::runtime_error("bad step"); });
  Tweens::FloatTo([] { return 0.0f; }, [](float) { throw std::runtime_error("bad value"); }, 1, 1)
      .OnComplete([this] { calls.push_back("setter tween complete"); });
  world.RunFrames(60);
  EXPECT_EQ(value, 10.0f);
  // One message per frame: a throw neither ends the tween nor silences later frames. On frame 60
  // the update throws once more and completion still follows.
  EXPECT_EQ(log.Count("bad step"), 60u);
  EXPECT_EQ(log.Count("bad value"), 60u);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill", "setter tween complete"}));
}

}  // namespace
}  // namespace plat
