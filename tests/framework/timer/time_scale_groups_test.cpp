/*
 * Checks how time groups and elements turn the length of a frame into scaled time, and how waits
 * and behaviours use the result. A TimeKeeper lists the groups, numbered from 1 in the order they
 * were added, with 0 for the root; a group's time is the frame time multiplied by its own scale
 * and those of its parents. An element takes its clock from the group whose index it holds, and
 * may hand that choice to a parent element. A world must be stepped before a delta is read, since
 * the frame's length is what gets scaled.
 */
#include "framework/timer/time_keeper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/timer/time_control_behavior.h"
#include "framework/timer/variant_style_object.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/world/world.h"

namespace {

using VeltoEngine::Core::FeedBackAction;
using VeltoEngine::Timer::TimeControlBehavior;
using VeltoEngine::Timer::TimeController;
using VeltoEngine::Timer::TimeControllerElement;
using VeltoEngine::Timer::TimeKeeper;
using VeltoEngine::Timer::VariantStyleObject;

// parent is a position in the keeper's list, counted from 1, with 0 for the root. It may point at
// a group added later or at none at all, which the loop and "Lost" cases use.
struct Group {
  std::string name;
  int32_t parent;
  float scale;
};

// A world stepped at 0.1 s a frame, with a keeper holding `groups` in order.
class TimeScaleGroups : public ::testing::Test {
 protected:
  void SetUp() override { plat::Application::SetPlaying(true); }

  // Adds the groups in order, so groups[i] gets index i + 1, then runs one frame of 0.1 s so that
  // there is a delta to scale. Call it once per test if the parent numbers are to match, because a
  // second call would append to the same list.
  TimeKeeper& Keeper(const std::vector<Group>& groups) {
    TimeKeeper* keeper = TimeKeeper::Instance();
    for (const Group& g : groups) {
      auto* group = world.CreateGameObject(g.name)->AddComponent<TimeController>();
      group->nameGroup = g.name;
      group->SetParent(g.parent);
      group->SetTimScale(g.scale);
      keeper->addTimerGroup(group);
    }
    world.Step(0.1);
    return *keeper;
  }

  plat::World world;
};

TEST_F(TimeScaleGroups, NamesAndIndicesResolveAsListed) {
  TimeKeeper& keeper = Keeper({{"Global", 0, 1}, {"Fx", 1, 1}});
  EXPECT_EQ(keeper.getTimeLineIndex("Global"), 1);
  EXPECT_EQ(keeper.getTimeLineIndex("Fx"), 2);
  // The fallback is index 1 and not the root, so a misspelt name still gets the first group's
  // scale.
  EXPECT_EQ(keeper.getTimeLineIndex("Nope"), 1) << "an unknown name follows the first group";
  // The root has an index and a name, "Root", but no controller, so 0 gives null just like an
  // index outside the list.
  EXPECT_EQ(keeper.getTimeController(0), nullptr);
  EXPECT_EQ(keeper.getTimeController(-3), nullptr);
  EXPECT_EQ(keeper.getTimeController(3), nullptr);
  EXPECT_EQ(keeper.getTimeController(2), keeper.getTimer("Fx"));
  EXPECT_EQ(keeper.getTimer("Nope"), nullptr);
  EXPECT_EQ(keeper.getAllTimerName(), (std::vector<std::string>{"Root", "Global", "Fx"}));
  TimeController* fx = keeper.getTimer("Fx");
  keeper.addTimerGroup(fx);
  EXPECT_EQ(keeper.timerGroup().size(), 2u) << "listed once";
  EXPECT_EQ(TimeController::customParent(1), 1);
  // With two groups listed, 7 comes back as 2, the last index. The check has to come before Fx is
  // removed.
  EXPECT_EQ(TimeController::customParent(7), 2);
  keeper.removeTimerGroup(fx);
  EXPECT_EQ(keeper.getAllTimerName().size(), 2u);
}

TEST(TimeScaleGroupTable, GroupsScaleTheirParentsTime) {
  plat::Application::SetPlaying(true);
  struct Case {
    const char* name;
    std::vector<Group> groups;
    const char* read;
    float expected;
  };
  // Worked from a frame of 0.1 s: 0.1 * 0.5 * 2 = 0.1 for "Back" and 0.1 * 2 * 2 * 2 = 0.8 for
  // "C". "Lost" has no ninth group to follow, so it acts as a child of the root and gets 0.1 * 3 =
  // 0.3.
  const Case cases[] = {
      {"half under the root", {{"Slow", 0, 0.5f}}, "Slow", 0.05f},
      {"a child doubling its half-speed parent", {{"Slow", 0, 0.5f}, {"Back", 1, 2}}, "Back", 0.1f},
      {"a parent beyond the list", {{"Lost", 9, 3}}, "Lost", 0.3f},
      {"a three-deep chain", {{"A", 0, 2}, {"B", 1, 2}, {"C", 2, 2}}, "C", 0.8f},
  };
  for (const Case& c : cases) {
    // Parent numbers count from the start of the list, so each case needs a keeper without the
    // groups of the case before. The new world provides it.
    plat::World fresh;
    TimeKeeper* keeper = TimeKeeper::Instance();
    for (const Group& g : c.groups) {
      auto* group = fresh.CreateGameObject(g.name)->AddComponent<TimeController>();
      group->nameGroup = g.name;
      group->SetParent(g.parent);
      group->SetTimScale(g.scale);
      keeper->addTimerGroup(group);
    }
    fresh.Step(0.1);
    EXPECT_NEAR(keeper->getTimer(c.read)->getDeltaTime(), c.expected, 1e-6f) << c.name;
  }
}

TEST_F(TimeScaleGroups, AParentLoopScalesThePlainFrameTimeAndLogsOnce) {
  // Ping and Pong name each other as parent. Ping then uses its own scale alone, 0.1 * 0.5 = 0.05;
  // taking in Pong's 4 would give 0.2. The second read repeats the result without a second log
  // line.
  TimeKeeper& keeper = Keeper({{"Ping", 2, 0.5f}, {"Pong", 1, 4}});
  plat::LogCapture log;
  EXPECT_NEAR(keeper.getTimer("Ping")->getDeltaTime(), 0.05f, 1e-6f);
  EXPECT_NEAR(keeper.getTimer("Ping")->getDeltaTime(), 0.05f, 1e-6f);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("\"Ping\""), std::string::npos);
}

TEST_F(TimeScaleGroups, EveryChangeUpTheChainIsSeenByTheNextRead) {
  TimeKeeper& keeper = Keeper({{"A", 0, 2}, {"B", 1, 2}, {"C", 2, 2}});
  TimeController* a = keeper.getTimer("A");
  TimeController* b = keeper.getTimer("B");
  TimeController* c = keeper.getTimer("C");
  // Read once before any change, so that a result remembered from here would show up as a wrong
  // value in the steps below.
  EXPECT_NEAR(c->getDeltaTime(), 0.8f, 1e-6f);
  // Filled in by the step that adds D and used by the one that removes it, both through a
  // reference, so it has to outlive the steps.
  TimeController* removed = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
    float expected;
  };
  // The steps build on one another and must keep their order. The scale gives 0.1 * 0.5 * 2 * 2 =
  // 0.2, and the frame of 0.2 s, which stays in force, doubles it. Without A the product is 0.2 *
  // 2 * 2 = 0.8.
  const Step steps[] = {
      {"the top group's scale", [&] { a->SetTimScale(0.5f); }, 0.2f},
      {"a longer frame", [&] { world.Step(0.2); }, 0.4f},
      {"a parent moved to the root", [&] { b->SetParent(0); }, 0.8f},
      {"and back", [&] { b->SetParent(1); }, 0.4f},
      {"the top group destroyed", [&] { world.DestroyImmediate(a); }, 0.8f},
      {"a group added and taken as parent",
       [&] {
         auto* d = world.CreateGameObject("D")->AddComponent<TimeController>();
         d->SetTimScale(3);
         keeper.addTimerGroup(d);
         // D is fourth because the destroyed A still holds its place in the list. C then reads 0.2
         // * 3 * 2 = 1.2, and once D is removed index 4 points past the end, which leaves 0.2 * 2
         // = 0.4.
         c->SetParent(4);
         removed = d;
       },
       1.2f},
      {"that parent taken off the list", [&] { keeper.removeTimerGroup(removed); }, 0.4f},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_NEAR(c->getDeltaTime(), step.expected, 1e-6f) << step.name;
  }
}

TEST_F(TimeScaleGroups, AnElementRunsOnItsTopmostParentsClock) {
  TimeKeeper& keeper = Keeper({{"Global", 0, 0.5f}});
  auto* top = world.CreateGameObject("top")->AddComponent<TimeControllerElement>();
  top->_groupName = keeper.getTimeLineIndex("Global");
  auto* child = world.CreateGameObject("child")->AddComponent<TimeControllerElement>();
  child->timeLineParent = top;
  // Has no effect on the result: the walk ends at top, whose group gives 0.1 * 0.5 = 0.05. Raising
  // top's own scale to 2 is what brings it to 0.1.
  child->timeScale = 3;
  EXPECT_NEAR(child->deltaTime(), 0.05f, 1e-6f) << "its own scale applies only without a parent";
  top->timeScale = 2;
  EXPECT_NEAR(child->deltaTime(), 0.1f, 1e-6f);
  top->timeLineParent = child;  // a loop stops at the last element before it comes back
  EXPECT_NEAR(child->deltaTime(), 0.1f, 1e-6f);
  auto* tail = world.CreateGameObject("tail")->AddComponent<TimeControllerElement>();
  // The walk goes from tail to child to top and stops there, since top leads back to child. Tail's
  // scale of 5 is ignored like child's 3.
  tail->timeLineParent = child;  // a chain running into the loop stops there too
  tail->timeScale = 5;
  EXPECT_NEAR(tail->deltaTime(), 0.1f, 1e-6f);
  auto* rootless = world.CreateGameObject("root")->AddComponent<TimeControllerElement>();
  EXPECT_NEAR(rootless->deltaTime(), 0.1f, 1e-6f) << "group 0 is the plain frame time";
}

TEST_F(TimeScaleGroups, WaitForSecondsCountsTheElementsScaledTime) {
  TimeKeeper& keeper = Keeper({{"Global", 0, 0.5f}});
  auto* element = world.CreateGameObject("e")->AddComponent<TimeControllerElement>();
  element->_groupName = keeper.getTimeLineIndex("Global");
  auto* other = world.CreateGameObject("other")->AddComponent<TimeControllerElement>();
  struct Case {
    const char* name;
    float seconds;
    bool custom;        // on the other (root) element's clock by WaitCustom
    int framesToFinish;  // frames of 0.1 s
  };
  const Case cases[] = {
      {"1 s at half speed", 1, false, 20},
      {"1 s on the root clock", 1, true, 10},
      {"zero ends at once", 0, false, 0},
      {"negative ends at once", -2, false, 0},
  };
  // One second takes 1 / 0.05 = 20 frames on the half-speed clock and 1 / 0.1 = 10 on the root
  // clock. The routine runs on element in both cases; WaitCustom changes only whose time is
  // counted.
  for (const Case& c : cases) {
    const TimeControllerElement::WaitCustom custom{other};
    const plat::RoutineHandle wait =
        element->StartRoutine(c.custom ? custom.WaitForSeconds(c.seconds) : element->WaitForSeconds(c.seconds));
    int frames = 0;
    // The limit of 100 frames turns a wait that never ends into a failed check instead of a
    // hanging test.
    while (world.routines().IsRunning(wait) && frames < 100) {
      world.Step(0.1);
      ++frames;
    }
    // One frame of tolerance allows for rounding in the summed deltas and for the frame in which a
    // wait is noticed as over.
    EXPECT_NEAR(frames, c.framesToFinish, 1) << c.name;
  }
}

TEST_F(TimeScaleGroups, BehavioursFindOrAddTheirClock) {
  // Global comes second on purpose of the check below: its index is 2, while an unknown name would
  // resolve to 1, so a failed lookup cannot pass as a match.
  TimeKeeper& keeper = Keeper({{"Fx", 0, 1}, {"Global", 0, 0.5f}});
  plat::GameObject* bare = world.CreateGameObject("bare");
  auto* behavior = bare->AddComponent<FeedBackAction>();
  TimeControllerElement& added = behavior->time();
  EXPECT_EQ(added._groupName, keeper.getTimeLineIndex("Global"));
  EXPECT_EQ(&behavior->time(), &added) << "cached";

  plat::GameObject* owned = world.CreateGameObject("owned");
  auto* own = owned->AddComponent<TimeControllerElement>();
  EXPECT_EQ(&owned->AddComponent<FeedBackAction>()->time(), own);
  // timeRaw() also adds a missing element but leaves it in group 0, the plain frame time, where
  // time() puts it in Global.
  TimeControllerElement& raw = world.CreateGameObject("raw")->AddComponent<FeedBackAction>()->timeRaw();
  EXPECT_EQ(raw._groupName, 0);
}

TEST_F(TimeScaleGroups, ExecuteStylePlaysOnlyTheFirstEntryOfItsName) {
  auto* style = world.CreateGameObject("node")->AddComponent<VariantStyleObject>();
  auto* first = world.CreateGameObject("first")->AddComponent<FeedBackAction>();
  auto* second = world.CreateGameObject("second")->AddComponent<FeedBackAction>();
  std::vector<std::string> played;
  first->onPlayEvent.AddListener(*first, [&] { played.push_back("first"); });
  second->onPlayEvent.AddListener(*second, [&] { played.push_back("second"); });
  // Covers a repeated name, where the first entry wins, and an entry with no action. "normal"
  // below matches no entry, and neither it nor "empty" may play anything.
  style->datas = {{"hard", first}, {"hard", second}, {"empty", nullptr}};
  style->ExecuteStyle("hard");
  style->ExecuteStyle("normal");
  style->ExecuteStyle("empty");
  EXPECT_EQ(played, std::vector<std::string>{"first"});
}

}  // namespace
