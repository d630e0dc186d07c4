/*
 * Pins down the order in which components get their callbacks. Each Probe appends its tag and the
 * callback's name to g_calls, and most order checks compare the whole list, so that an extra or
 * missing call fails as surely as a wrong order. Later tests use the same World for handles,
 * lookups, exceptions and calls by operation name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/template.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Outlives each test's World, so a Probe may still write to it while its World is torn down.
// Entries left over from that are why SetUp clears it.
std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  std::string tag;
  // Runs after the Update entry is logged, to let a test act from inside the frame.
  std::function<void()> on_update;

 protected:
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override {
    g_calls.push_back(tag + ".Update");
    if (on_update) on_update();
  }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  World world;
  Probe* AddProbe(GameObject* o, std::string tag) {
    return o->AddComponent<Probe>(std::move(tag));
  }
};

TEST_F(Lifecycle, FollowsTheEngineOrderAcrossFrames) {
  GameObject* o = world.CreateGameObject("o");
  AddProbe(o, "a");
  // Adding to an active object runs Awake and OnEnable at once; Start waits for the first frame
  // and runs only then.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Step();
  world.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));
  g_calls.clear();
  world.Destroy(o);
  EXPECT_TRUE(g_calls.empty()) << "destroy waits for the end of the frame";
  world.Step();
  // An object marked for destruction still gets its full last frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndHierarchyDrivesEnable) {
  GameObject* parent = world.CreateGameObject("parent");
  // Made inactive before the child exists, so the child's component has never been active and its
  // Awake is held back.
  parent->SetActive(false);
  GameObject* child = world.CreateGameObject("child", &parent->transform());
  Probe* p = AddProbe(child, "c");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  // The parent's state does not change the child's own flag, which is why the child comes back
  // with the parent.
  EXPECT_TRUE(child->activeSelf());
  g_calls.clear();
  p->SetEnabled(false);
  parent->SetActive(true);
  EXPECT_TRUE(g_calls.empty()) << "a disabled component stays disabled when its object activates";
  p->SetEnabled(true);
  // Awake is not repeated; it ran on the first activation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(Lifecycle, TemplateWakesOnlyOnceTheWholeTreeIsBuilt) {
  class NeedsSibling : public Component {
   public:
    bool saw_sibling = false;

   protected:
    void Awake() override { saw_sibling = GetComponent<Probe>() != nullptr; }
  };
  auto t = std::make_shared<const Template>("T", [](GameObject& root) {
    // Added before the Probe on purpose. If components woke as they were added, this one would
    // find no sibling yet.
    root.AddComponent<NeedsSibling>();
    root.AddComponent<Probe>();
  });
  GameObject* o = Instantiate(t);
  EXPECT_TRUE(o->GetComponent<NeedsSibling>()->saw_sibling);
  EXPECT_EQ(o->name(), "T");
  EXPECT_EQ(o->sourceTemplate(), t);
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateIsSafeAndSkipsTheVictim) {
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b");
  Probe* pa = AddProbe(a, "a");
  AddProbe(b, "b");
  // Gets Start out of the way, so that the next frame's list holds only the regular calls.
  world.Step();
  g_calls.clear();
  // Object a was created first and updates first, so b is destroyed before its turn: its OnDisable
  // and OnDestroy run inside a's Update, and it gets neither Update nor LateUpdate.
  pa->on_update = [&] { world.DestroyImmediate(b); };
  world.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(Lifecycle, HandlesTestFalseOnceTheTargetIsDestroyed) {
  GameObject* o = world.CreateGameObject("o");
  Probe* p = AddProbe(o, "p");
  Ref<GameObject> ro(o);
  Ref<Probe> rp(p);
  // A handle converted to the base type must lose its target along with the others.
  Ref<Component> as_base = rp;
  world.Destroy(o);
  EXPECT_TRUE(ro) << "still alive until the end of the frame";
  world.Step();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(as_base);
  EXPECT_TRUE(ro == nullptr);
  // A new object reusing the slot must not revive old handles.
  GameObject* fresh = world.CreateGameObject("fresh");
  EXPECT_FALSE(ro);
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(Lifecycle, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject* a = world.CreateGameObject("thrower");
  Probe* pa = AddProbe(a, "a");
  AddProbe(world.CreateGameObject("b"), "b");
  pa->on_update = [] { throw std::runtime_error("boom"); };
  LogCapture log;
  world.Step();
  // The entry gives the object's name, the step and the exception's text.
  EXPECT_TRUE(log.Contains("thrower Update: boom"));
  // Object b comes after the thrower, so its Update shows that the loop went on.
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "b.Update"), g_calls.end());
}

TEST_F(Lifecycle, LookupsSkipInactiveAndDestroyingObjects) {
  GameObject* a = world.CreateGameObject("a");
  a->SetTag("Home");
  AddProbe(a, "a");
  GameObject* hidden = world.CreateGameObject("hidden");
  AddProbe(hidden, "h");
  hidden->SetActive(false);
  EXPECT_EQ(world.FindWithTag("Home"), a);
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
  // Passing true counts inactive objects as well.
  EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
  world.Destroy(a);
  EXPECT_NE(world.FindObjectOfType<Probe>(), nullptr) << "still there until the end of the frame";
  world.Step();
  // The hidden object still has its Probe, but a lookup without the flag skips it.
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(Lifecycle, SendMessageAndDelayedCallsGoByOperationName) {
  GameObject* o = world.CreateGameObject("o");
  Probe* p = AddProbe(o, "p");
  int calls = 0;
  p->DefineOperation("StartGame", [&] { ++calls; });
  // The result is 1 when the operation ran and 0 when no component defines the name.
  EXPECT_EQ(o->SendMessage("StartGame"), 1);
  EXPECT_EQ(o->SendMessage("Nothing"), 0);
  p->Invoke("StartGame", 2.0f);
  EXPECT_TRUE(p->IsInvoking("StartGame"));
  // Two seconds are 120 frames, so this stops one short; the single call so far came from
  // SendMessage.
  world.RunFrames(119);
  EXPECT_EQ(calls, 1);
  world.Step();
  EXPECT_EQ(calls, 2) << "fires on the frame 2 s of scaled time have passed";
  p->Invoke("StartGame", 1.0f);
  p->CancelInvoke("StartGame");
  // Twice the delay, so a call that was not cancelled would have fired.
  world.RunFrames(120);
  EXPECT_EQ(calls, 2);
  p->Invoke("StartGame", 0.5f);
  o->SetActive(false);
  world.RunFrames(60);
  EXPECT_EQ(calls, 2) << "delayed calls stop with their component";
}

}  // namespace
}  // namespace plat
