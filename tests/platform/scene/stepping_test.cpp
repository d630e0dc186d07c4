// Which components the frame loop visits: only live ones whose type
// overrides a per-frame step, however that override is declared.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Handed to the components by reference, so that one list shows the order of calls across all of
// them.
struct Calls {
  std::vector<std::string> seen;
};

// Overrides no step, so the frame loop should spend nothing on it.
class Data : public Component {
 public:
  int value = 0;
};

class PublicUpdate : public Component {
 public:
  explicit PublicUpdate(Calls& c) : calls(c) {}
  void Update() override { calls.seen.push_back("public"); }
  Calls& calls;
};

// Virtual calls ignore access, so a private override runs like a public one. Code outside the
// class cannot name this Update, though, so a way of detecting overrides that takes its address
// from there would not compile for this type.
class PrivateUpdate : public Component {
 public:
  explicit PrivateUpdate(Calls& c) : calls(c) {}
  Calls& calls;

 private:
  void Update() override { calls.seen.push_back("private"); }
};

// Inherits its parent's override without declaring one.
class InheritedUpdate : public PublicUpdate {
 public:
  using PublicUpdate::PublicUpdate;
};

class LateOnly : public Component {
 public:
  explicit LateOnly(Calls& c) : calls(c) {}
  Calls& calls;

 protected:
  void LateUpdate() override { calls.seen.push_back("late"); }
};

// Start is not a per-frame step: it must still run once, without putting the component on a list
// that is visited each frame.
class StartOnly : public Component {
 public:
  explicit StartOnly(Calls& c) : calls(c) {}
  Calls& calls;

 protected:
  void Start() override { calls.seen.push_back("start"); }
};

class Thrower : public Component {
 protected:
  void LateUpdate() override { throw std::runtime_error("late boom"); }
};

TEST(Stepping, OnlyComponentsThatOverrideAStepAreVisited) {
  World world;
  Calls calls;
  GameObject* o = world.CreateGameObject("o");
  o->AddComponent<Data>();
  // Ten more objects with transforms and data, so that any stray visit would show in the count.
  for (int i = 0; i < 10; ++i) world.CreateGameObject("idle", &o->transform())->AddComponent<Data>();
  o->AddComponent<StartOnly>(calls);
  world.Step();
  // Transforms, data and a Start-only component cost no call a frame; Start still runs once.
  EXPECT_EQ(world.StepCallsPerFrame(), 0u);
  EXPECT_EQ(calls.seen, std::vector<std::string>{"start"});

  calls.seen.clear();
  o->AddComponent<PublicUpdate>(calls);
  o->AddComponent<PrivateUpdate>(calls);
  o->AddComponent<InheritedUpdate>(calls);
  o->AddComponent<LateOnly>(calls);
  // The count is right as soon as the components are added, before a step has run, and adding them
  // calls none of their steps.
  EXPECT_EQ(world.StepCallsPerFrame(), 4u);
  EXPECT_TRUE(calls.seen.empty());
  world.Step();
  // Updates come in the order of adding, with LateUpdate after them. The second "public" is
  // InheritedUpdate running its parent's body.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"public", "private", "public", "late"}));
}

TEST(Stepping, AComponentAddedDuringUpdateStepsFromTheNextFrame) {
  World world;
  Calls calls;
  GameObject* o = world.CreateGameObject("o");
  // Adds a component while the loop over updates is under way. The newcomer has to wait for the
  // next frame, whether or not the list it joins has grown by then.
  class Spawner : public Component {
   public:
    explicit Spawner(Calls& c) : calls(c) {}
    Calls& calls;

   protected:
    void Update() override {
      // The flag limits this to one addition; without it the second frame would add another
      // component.
      if (!added) gameObject().AddComponent<PublicUpdate>(calls);
      added = true;
    }
    bool added = false;
  };
  o->AddComponent<Spawner>(calls);
  world.Step();
  EXPECT_TRUE(calls.seen.empty());
  world.Step();
  EXPECT_EQ(calls.seen, std::vector<std::string>{"public"});
}

TEST(Stepping, DisabledAndDestroyedComponentsLeaveTheLists) {
  World world;
  Calls calls;
  GameObject* o = world.CreateGameObject("o");
  auto* a = o->AddComponent<PublicUpdate>(calls);
  o->AddComponent<LateOnly>(calls);
  world.Step();
  a->SetEnabled(false);
  // Disabling took one component off its list; deactivating the object must take off the other,
  // which is still enabled.
  o->SetActive(false);
  EXPECT_EQ(world.StepCallsPerFrame(), 0u);
  // Only LateOnly returns, since the other component is still disabled and is destroyed next.
  o->SetActive(true);
  world.DestroyImmediate(a);
  calls.seen.clear();
  world.Step();
  EXPECT_EQ(calls.seen, std::vector<std::string>{"late"});
}

TEST(Stepping, AnExceptionInAStepIsLoggedWithItsObjectAndStep) {
  World world;
  Calls calls;
  // Created before the LateOnly object, so the "late" entry shows that the loop carried on past
  // the exception.
  world.CreateGameObject("thrower")->AddComponent<Thrower>();
  world.CreateGameObject("after")->AddComponent<LateOnly>(calls);
  // Has to exist before the step in order to catch what the step logs.
  LogCapture log;
  world.Step();
  EXPECT_TRUE(log.Contains("thrower LateUpdate: late boom"));
  EXPECT_EQ(calls.seen, std::vector<std::string>{"late"});
}

}  // namespace
}  // namespace plat
