/*
 * Checks helpers that search, clean up and change objects and components in a world. Much of it
 * turns on lifetime: a destroyed object stays until the frame ends, so tests call Step() between
 * Destroy() and checks for its absence, while DestroyImmediate() needs no step. A Ref can still be
 * asked about its object after that, where a raw pointer must not be used.
 */
#include "framework/util/scene_object_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/collections/array_extension.h"
#include "framework/util/scene_object_ultis.h"
#include "platform/app/application.h"
#include "platform/world/world.h"

namespace {

using ::testing::ElementsAre;

// Has no tie to plat::Component, so the interface searches must find it through the components
// that implement it.
class ITappable {
 public:
  virtual ~ITappable() = default;
  virtual int Tap() = 0;
};

class Button : public plat::Component, public ITappable {
 public:
  int Tap() override { return 1; }
};

class Label : public plat::Component {};

class BarSlot : public plat::Component {
 public:
  bool locked = false;
};

class SceneObjectExtensionsTest : public ::testing::Test {
 protected:
  plat::GameObject* Make(const char* name, plat::GameObject* parent = nullptr) {
    return world_.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  plat::World world_;
};

TEST_F(SceneObjectExtensionsTest, ComponentsReadAsDestroyedOnceTheirObjectHasGone) {
  BarSlot* slot = Make("slot")->AddComponent<BarSlot>();
  plat::Ref<BarSlot> handle = slot;
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle));
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(plat::Ref<BarSlot>()));

  world_.Destroy(&slot->gameObject());
  // Destroy() just schedules the removal, so the handle stays live until Step() ends the frame.
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle)) << "destruction waits for the end of the frame";
  world_.Step();
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle));
}

TEST_F(SceneObjectExtensionsTest, FindPassesOverSlotsWhoseObjectsWereDestroyed) {
  std::vector<plat::Ref<BarSlot>> slots;
  for (const char* name : {"a", "b", "c"}) slots.emplace_back(Make(name)->AddComponent<BarSlot>());
  slots[2]->locked = true;
  // The first slot goes while its Ref stays in the list, so the searches meet a dead entry before
  // any live one.
  world_.Destroy(&slots[0]->gameObject());
  world_.Step();

  int asked = 0;
  // The comma operator counts the call and then returns the test on locked. A count of 1 proves
  // that the dead slot was skipped without asking the predicate, which would have read through a
  // dead handle.
  auto free = ArrayExtension::Find(slots, [&](const plat::Ref<BarSlot>& s) { return ++asked, !s->locked; });
  EXPECT_EQ(free, slots[1]);
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(ArrayExtension::FindAll(slots, [](auto&) { return true; }), ElementsAre(slots[1], slots[2]));
}

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyWhenNoLiveOneIsThere) {
  plat::GameObject* bot = Make("bot");
  Label* added = SceneObjectUltis::GetOrAddComponent<Label>(*bot);
  EXPECT_EQ(SceneObjectUltis::GetOrAddComponent<Label>(*bot), added);
  EXPECT_EQ(bot->GetComponents<Label>().size(), 1u);

  world_.Destroy(added);
  // A component waiting for destruction still counts as present, so a caller in the same frame
  // gets one that is about to vanish. After Step() a new one is added.
  EXPECT_EQ(SceneObjectUltis::GetOrAddComponent<Label>(*bot), added) << "still there until the frame ends";
  world_.Step();
  Label* fresh = SceneObjectUltis::GetOrAddComponent<Label>(*bot);
  ASSERT_NE(fresh, nullptr);
  EXPECT_THAT(bot->GetComponents<Label>(), ElementsAre(fresh));
}

TEST_F(SceneObjectExtensionsTest, FindAndCleanRemovesFromTheEndUntilAMatch) {
  std::vector<int> list{1, 2, -3, 4, -5};
  auto even = [](int v) { return v % 2 == 0; };
  auto negative = [](int v) { return v < 0; };
  // Walking back from the end, -5 is not even but negative and is removed; 4 is even, so the walk
  // stops there and returns its address.
  int* found = SceneObjectExtensions::FindAndClean(list, even, negative);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, 4);
  EXPECT_THAT(list, ElementsAre(1, 2, -3, 4));  // -3 lies before the match and stays

  // With no match the walk covers the whole list, so this time -3 is removed as well.
  EXPECT_EQ(SceneObjectExtensions::FindAndClean(list, [](int v) { return v > 10; }, negative), nullptr);
  EXPECT_THAT(list, ElementsAre(1, 2, 4));
}

TEST_F(SceneObjectExtensionsTest, ComponentInParentsWalksUpAndOptionallyStartsAtItself) {
  plat::GameObject* root = Make("root");
  plat::GameObject* middle = Make("middle", root);
  plat::GameObject* leaf = Make("leaf", middle);
  Label* rootLabel = root->AddComponent<Label>();
  Label* leafLabel = leaf->AddComponent<Label>();

  EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Label>(*leaf, true), leafLabel);
  // With false the search starts at the parent. The middle object has no label, so the walk goes
  // on up to the root.
  EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Label>(*leaf, false), rootLabel);
  EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Label>(*root, false), nullptr);
  EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<BarSlot>(*leaf, true), nullptr);
}

TEST_F(SceneObjectExtensionsTest, InterfacesAreFoundOnTheObjectAndItsActiveChildren) {
  plat::GameObject* root = Make("root");
  plat::GameObject* shown = Make("shown", root);
  plat::GameObject* hidden = Make("hidden", root);
  root->AddComponent<Label>();
  Button* own = root->AddComponent<Button>();
  Button* child = shown->AddComponent<Button>();
  hidden->AddComponent<Button>();
  hidden->SetActive(false);

  // Looks at the object alone, so the child's button is missing here. The search through children
  // lists the object's own button first and leaves out the one on the inactive child.
  EXPECT_THAT(SceneObjectExtensions::GetInterfaces<ITappable>(*root), ElementsAre(own));
  EXPECT_THAT(SceneObjectExtensions::GetInterfacesInChildren<ITappable>(*root), ElementsAre(own, child));
  EXPECT_EQ(SceneObjectExtensions::GetInterface<ITappable>(*shown), child);
  EXPECT_EQ(SceneObjectExtensions::GetInterface<ITappable>(*Make("empty")), nullptr);
  // An inactive starting object yields nothing, although it carries a button itself.
  EXPECT_EQ(SceneObjectExtensions::GetInterfaceInChildren<ITappable>(*hidden), nullptr);
}

TEST_F(SceneObjectExtensionsTest, ComponentTypesAreListedInOrderWithReadableNames) {
  plat::GameObject* object = Make("panel");
  object->AddComponent<Label>();
  object->AddComponent<Button>();
  const auto types = SceneObjectExtensions::getAllComponentStringType(object);
  ASSERT_TRUE(types.has_value());
  const auto names = SceneObjectExtensions::convertStrings(*types);
  // The transform that comes with the object is listed first, followed by the two added components
  // in the order they were added.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "plat::Transform");
  // Compared by their endings because these classes sit in an unnamed namespace, whose printed
  // form differs between compilers.
  EXPECT_THAT(names[1], ::testing::EndsWith("Label"));
  EXPECT_THAT(names[2], ::testing::EndsWith("Button"));

  plat::Ref<plat::GameObject> gone = Make("gone");
  world_.DestroyImmediate(gone.Get());
  // A destroyed object gives no list at all, which callers can tell apart from an empty one.
  EXPECT_EQ(SceneObjectExtensions::getAllComponentStringType(gone), std::nullopt);
}

TEST_F(SceneObjectExtensionsTest, DestroyAllChildrenDefersWhilePlayingAndIsImmediateOutsidePlay) {
  plat::GameObject* parent = Make("parent");
  for (const char* name : {"a", "b", "c"}) Make(name, parent);
  SceneObjectExtensions::DestroyAllChildren(*parent);
  // While playing, the children are still attached after the call and are gone after the next
  // Step(); code that counts them in the same frame sees the old number.
  EXPECT_EQ(parent->ChildCount(), 3);
  world_.Step();
  EXPECT_EQ(parent->ChildCount(), 0);

  for (const char* name : {"d", "e"}) Make(name, parent);
  plat::Application::SetPlaying(false);
  SceneObjectExtensions::DestroyAllChildren(*parent);
  // The playing flag is shared by the whole process, so it goes back on before the check. No
  // Step() follows, which shows that the children were removed at once.
  plat::Application::SetPlaying(true);
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(SceneObjectExtensionsTest, FindInActiveObjectLooksAtTheObjectsOwnFlag) {
  plat::GameObject* parent = Make("parent");
  plat::GameObject* underHidden = Make("under", parent);
  plat::GameObject* off = Make("off");
  plat::Ref<plat::GameObject> gone = Make("gone");
  // Switched off before it is destroyed and placed first in the list, so it would be the answer if
  // dead entries were not passed over.
  gone->SetActive(false);
  world_.DestroyImmediate(gone.Get());
  parent->SetActive(false);
  off->SetActive(false);

  // `under` is hidden by its parent but is itself active.
  const std::vector<plat::Ref<plat::GameObject>> list{gone, underHidden, off};
  EXPECT_EQ(SceneObjectExtensions::findInActiveObject(list), off);
  // An object hidden just by its parent does not count as inactive, so a list holding nothing else
  // gives null.
  EXPECT_EQ(SceneObjectExtensions::findInActiveObject(std::vector<plat::Ref<plat::GameObject>>{underHidden}),
            nullptr);
}

// Three levels deep, so a helper that stopped at direct children would miss the grandchild.
TEST_F(SceneObjectExtensionsTest, SetLayerRecursivelyReachesEveryDescendant) {
  plat::GameObject* root = Make("root");
  plat::GameObject* child = Make("child", root);
  plat::GameObject* grandchild = Make("grandchild", child);
  SceneObjectExtensions::SetLayerRecursively(*root, 5);
  for (plat::GameObject* g : {root, child, grandchild}) EXPECT_EQ(g->layer(), 5) << g->name();
}

}  // namespace
