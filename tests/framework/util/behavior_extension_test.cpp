/*
 * Checks the search for components across loaded scenes and the cached list of behaviours. Two
 * small registered scenes supply numbered markers, some inactive and one kept across loads, so the
 * order of the ids shows how the search walks. The cache outlives a test's world, so changeScene()
 * must run after each one.
 */
#include "framework/util/behavior_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

class Marker : public plat::Component {
 public:
  int id = 0;
};

std::vector<int> Ids(const std::vector<Marker*>& markers) {
  std::vector<int> ids;
  for (Marker* m : markers) ids.push_back(m->id);
  return ids;
}

class BehaviorExtensionTest : public ::testing::Test {
 protected:
  static plat::GameObject* Make(plat::World& w, int id, plat::GameObject* parent = nullptr) {
    plat::GameObject* object = w.CreateGameObject("m", parent ? &parent->transform() : nullptr);
    object->AddComponent<Marker>()->id = id;
    return object;
  }
  void SetUp() override {
    world_.scenes().Register("Home", [](plat::World& w, plat::Scene&) {
      plat::GameObject* root = Make(w, 1);
      // The inner call runs first, so 3 becomes the child of 1 and the inactive 2 the child of 3;
      // parents come before children in the expected 1, 3, 2.
      Make(w, 2, Make(w, 3, root))->SetActive(false);
      Make(w, 4)->SetActive(false);
      plat::DontDestroyOnLoad(Make(w, 99));
    });
    world_.scenes().Register("Level", [](plat::World& w, plat::Scene&) { Make(w, 5); });
  }
  void TearDown() override { BehaviorExtension::changeScene(); }
  plat::World world_;
};

TEST_F(BehaviorExtensionTest, FindsInactiveComponentsSceneByScenePassingOverKeptObjects) {
  world_.scenes().LoadScene("Home");
  world_.scenes().LoadScene("Level", plat::LoadSceneMode::Additive);
  EXPECT_THAT(Ids(BehaviorExtension::FindObjectsOfTypeAll<Marker>()), ElementsAre(1, 3, 2, 4, 5));
}

TEST_F(BehaviorExtensionTest, MonosIsCachedUntilTheSceneChanges) {
  world_.scenes().LoadScene("Level");
  ASSERT_EQ(BehaviorExtension::Monos().size(), 1u);  // the transform is not a behaviour
  world_.scenes().LoadScene("Home", plat::LoadSceneMode::Additive);
  EXPECT_EQ(BehaviorExtension::Monos().size(), 1u);
  BehaviorExtension::changeScene();
  // Four markers from Home and one from Level; the kept 99 is left out.
  EXPECT_EQ(BehaviorExtension::Monos().size(), 5u);
}

}  // namespace
