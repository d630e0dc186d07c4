/*
 * Runs a small box-lid controller in a World and reads back the state name, the triggers and a
 * log. Clip callbacks and the operations defined on Receiver write to the same log, so one list
 * shows which events fired and in what order. Time moves only when a test calls Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/animator.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Has no behaviour of its own; it carries the operations that clip events call by name.
class Receiver : public Component {};

// A box lid: idles, opens on "Open" (firing "OnOpened" half way through its
// 0.5 s clip), rests open, and closes on "Close".
std::shared_ptr<AnimatorController> LidController(std::vector<std::string>& log) {
  // An event can carry an operation name, a callback or both. The name after a clip is the state
  // that follows when the clip ends: Open leads to Opened, Close back to Idle.
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Idle", {"Idle", 1.0f, true, {{0.0f, "", [&log] { log.push_back("idle-loop"); }}}}});
  c->AddState({"Open", {"Open", 0.5f, false, {{0.25f, "OnOpened", [&log] { log.push_back("open-callback"); }}}}, "Opened"});
  c->AddState({"Opened", {"Opened", 1.0f, true}});
  c->AddState({"Close", {"Close", 0.5f, false, {{0.5f, "OnClosed", nullptr}}}, "Idle"});
  c->AddTransition("", "Open", "Open");
  c->AddTransition("Opened", "Close", "Close");
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    box = world.CreateGameObject("Box");
    auto* receiver = box->AddComponent<Receiver>();
    // Logs the state at the moment of the call, to show that the event fires while Open is still
    // current.
    receiver->DefineOperation("OnOpened", [this] { log.push_back("OnOpened@" + State()); });
    receiver->DefineOperation("OnClosed", [this] { log.push_back("OnClosed"); });
    animator = box->AddComponent<Animator>();
    animator->SetController(LidController(log));
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
  // Frames of 1/60 s until `seconds` have passed.
  void Run(float seconds) { world.RunFrames(static_cast<int64_t>(seconds * 60.0f + 0.5f)); }

  World world;
  GameObject* box;
  Animator* animator;
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerStartsTheStateAndItsEventFiresOnceAtItsTime) {
  Run(0.1f);
  // Idle's event at 0 s has already fired, so it is cleared away before the lid opens.
  log.clear();
  animator->SetTrigger("Open");
  Run(0.2f);
  EXPECT_EQ(State(), "Open");
  EXPECT_TRUE(log.empty()) << "0.2 s into a clip whose event is at 0.25 s";
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"OnOpened@Open", "open-callback"}));
  EXPECT_FALSE(animator->IsTriggerSet("Open")) << "the transition used the trigger";
  Run(0.3f);
  EXPECT_EQ(State(), "Opened") << "the clip ended and moved on";
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(AnimatorTest, TriggerWithoutATransitionWaitsUntilOneTakesIt) {
  animator->SetTrigger("Close");
  Run(0.5f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  animator->SetTrigger("Open");
  // Open and Close take 0.5 s each, and Opened is left without waiting for its clip because Close
  // is already set. That leaves 0.1 s for the changes of state.
  Run(1.1f);
  EXPECT_EQ(State(), "Idle") << "Open, then Opened took the waiting Close, which returned to Idle";
  EXPECT_EQ(std::count(log.begin(), log.end(), "OnClosed"), 1);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryPass) {
  Run(3.5f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "idle-loop"), 4) << "at 0, 1, 2 and 3 s";
  // The value keeps counting passes of a looping clip instead of wrapping to 0.5.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.5f, 0.02f);
}

TEST_F(AnimatorTest, DisablingReturnsToTheEntryStateAndDropsTriggers) {
  animator->SetTrigger("Open");
  Run(0.1f);
  box->SetActive(false);
  // Set while the object is inactive, this trigger must be gone after reactivation too.
  animator->SetTrigger("Open");
  Run(1.0f);
  EXPECT_EQ(State(), "Idle");
  box->SetActive(true);
  EXPECT_FALSE(animator->IsTriggerSet("Open"));
  Run(0.5f);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndAnEventMayDestroyTheObject) {
  // Starts near the end of the clip, so that OnClosed at 0.5 s comes within the 6 frames run
  // below.
  animator->Play("Close", 0.9f);
  // Destroys the box, and the Animator with it, while the Animator is still firing the event.
  box->GetComponent<Receiver>()->DefineOperation("OnClosed", [this] { world.DestroyImmediate(box); });
  Ref<GameObject> ref(box);
  Run(0.1f);
  EXPECT_FALSE(ref) << "destroyed by its own clip event without harm";
}

}  // namespace
}  // namespace plat
