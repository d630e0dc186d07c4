/*
 * These tests build small hierarchies in a fresh World and check how a Transform converts between
 * local and world placement, how it finds and orders its children, and whom it tells when they
 * change. CreateGameObject takes an optional parent, so a test starts from a root or from a child
 * already attached. The expected values follow from the parent's scale, then its rotation, then
 * its position being applied to the child's local placement. The last test counts notifications
 * with a small component, and its totals build on one another, so its steps depend on their order.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include "platform/scene/component.h"
#include "platform/world/world.h"

namespace plat {
namespace {

using test::ExpectNear;

TEST(Transform, WorldPlacementComposesDownTheHierarchy) {
  World world;
  Transform& parent = world.CreateGameObject("parent")->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = world.CreateGameObject("child", &parent)->transform();
  // Local (0, 0, 1) is doubled by the parent's scale to (0, 0, 2), turned by the 90 degree yaw to
  // (2, 0, 0), then moved by 10 to (12, 0, 0).
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), Vec3::Right());
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's (10, 0,
  // 0) is (0, 4, 0), which the yaw leaves alone and the scale halves to (0, 2, 0).
  child.SetPosition({10, 4, 0});
  ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPlacement) {
  World world;
  Transform& parent = world.CreateGameObject("parent")->transform();
  parent.SetPosition({5, 0, 0});
  Transform& kept = world.CreateGameObject("kept")->transform();
  kept.SetPosition({1, 1, 1});
  // With true the world position stays and the local one is worked out again, so x becomes 1 - 5 =
  // -4. With false, further down, the local (1, 1, 1) stays and the object moves to x = 6.
  kept.SetParent(&parent, true);
  ExpectNear(kept.position(), {1, 1, 1});
  ExpectNear(kept.localPosition(), {-4, 1, 1});
  Transform& local = world.CreateGameObject("local")->transform();
  local.SetPosition({1, 1, 1});
  local.SetParent(&parent, false);
  ExpectNear(local.position(), {6, 1, 1});
  parent.SetParent(&kept);  // a cycle is refused
  EXPECT_EQ(parent.parent(), nullptr);
}

TEST(Transform, ChildrenByNamePathAndSiblingOrder) {
  World world;
  Transform& root = world.CreateGameObject("root")->transform();
  Transform& a = world.CreateGameObject("Pivot", &root)->transform();
  Transform& b = world.CreateGameObject("Logo", &a)->transform();
  Transform& c = world.CreateGameObject("Other", &root)->transform();
  // Find takes one child name per path step. Logo is a grandchild of root, so its bare name finds
  // nothing, and a path that breaks off at its last step gives null too.
  EXPECT_EQ(root.Find("Pivot/Logo"), &b);
  EXPECT_EQ(root.Find("Logo"), nullptr);
  EXPECT_EQ(root.Find("Pivot/Missing"), nullptr);
  EXPECT_EQ(c.GetSiblingIndex(), 1);
  a.SetAsLastSibling();
  EXPECT_EQ(root.GetChild(0), &c);
  EXPECT_EQ(root.GetChild(1), &a);
  EXPECT_EQ(root.GetChild(7), nullptr);
}

// Counts the changes of its object's children, as a layout does.
class ChildWatcher : public Component {
 public:
  int changes = 0;

 protected:
  void OnTransformChildrenChanged() override { ++changes; }
};

TEST(Transform, ChildrenChangedReachesTheLiveComponentsOfBothParents) {
  World world;
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b");
  auto* on_a = a->AddComponent<ChildWatcher>();
  auto* on_b = b->AddComponent<ChildWatcher>();
  Transform& child = world.CreateGameObject("child", &a->transform())->transform();
  Transform& other = world.CreateGameObject("other", &a->transform())->transform();
  EXPECT_EQ(on_a->changes, 2);

  other.SetSiblingIndex(0);  // a new order is a change
  other.SetSiblingIndex(0);  // the same place is not
  EXPECT_EQ(on_a->changes, 3);

  // One move notifies both sides: the old parent goes from 3 to 4 and the new one from 0 to 1.
  child.SetParent(&b->transform());
  EXPECT_EQ(on_a->changes, 4);
  EXPECT_EQ(on_b->changes, 1);

  on_b->SetEnabled(false);  // a disabled component hears nothing
  world.CreateGameObject("late", &b->transform());
  EXPECT_EQ(on_b->changes, 1);

  world.DestroyImmediate(&other.gameObject());
  EXPECT_EQ(on_a->changes, 5);
}

}  // namespace
}  // namespace plat
