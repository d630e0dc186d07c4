/*
 * Checks how scenes load, unload and report progress, by looking for the objects their registered
 * builders create. SetUp loads Boot first, so each test starts with the bootstrap scene and the
 * persistent Keeper in place. Plain loads can be checked right after the call, while asynchronous
 * ones need the World to step.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/world/world.h"

namespace plat {
namespace {

class Marker : public Component {};

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& scenes = world.scenes();
    scenes.Register("Boot", [](World& w, Scene&) {
      GameObject* keeper = w.CreateGameObject("Keeper");
      keeper->AddComponent<Marker>();
      w.DontDestroyOnLoad(keeper);
      // Not marked persistent, so its survival shows that the bootstrap scene itself was kept.
      w.CreateGameObject("BootOnly");
    }, /*bootstrap=*/true);
    scenes.Register("Home", [](World& w, Scene&) { w.CreateGameObject("HomeRoot")->SetTag("Home"); });
    // The last part of the path, "Mugvale 1", becomes the scene's name.
    scenes.Register("Mugvel/Mugvale 1", [](World& w, Scene&) { w.CreateGameObject("Level"); });
    scenes.LoadScene("Boot");
  }
  World world;
};

TEST_F(Scenes, AdditiveLoadsStackAndSingleLoadsKeepBootstrapAndPersistentObjects) {
  auto& scenes = world.scenes();
  scenes.LoadScene("Home", LoadSceneMode::Additive);
  EXPECT_EQ(scenes.LoadedScenes().size(), 2u);
  EXPECT_NE(world.FindWithTag("Home"), nullptr);

  const Scene* level = scenes.LoadScene("Mugvel/Mugvale 1", LoadSceneMode::Single);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name, "Mugvale 1");
  EXPECT_EQ(world.FindWithTag("Home"), nullptr) << "single load unloads other scenes";
  EXPECT_NE(world.Find("BootOnly"), nullptr) << "the bootstrap scene is never unloaded";
  EXPECT_NE(world.Find("Keeper"), nullptr);
  EXPECT_EQ(scenes.GetActiveScene(), level);
  EXPECT_EQ(scenes.GetSceneByName("Mugvale 1"), level) << "found by name as well as by path";
}

TEST_F(Scenes, AsyncLoadReportsProgressThenBuildsAndUnloadTakesAFrame) {
  auto& scenes = world.scenes();
  auto op = scenes.LoadSceneAsync("Home", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->IsDone());
  // The first step only raises progress to 0.9. The builder runs in the second, so the objects
  // appear together with IsDone.
  world.Step();
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(world.FindWithTag("Home"), nullptr);
  world.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(world.FindWithTag("Home"), nullptr);

  auto unload = scenes.UnloadSceneAsync("Home");
  ASSERT_TRUE(unload);
  world.Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(world.FindWithTag("Home"), nullptr);
  // Unloading the bootstrap scene and loading an unknown one return null instead of an operation,
  // so a caller has to check before using the result.
  EXPECT_EQ(scenes.UnloadSceneAsync("Boot"), nullptr);
  EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(Scenes, ALoadDurationRaisesProgressEvenlyThenBuilds) {
  auto& scenes = world.scenes();
  scenes.SetLoadDuration(0.5);  // 30 frames of 1/60 s
  auto op = scenes.LoadSceneAsync("Home", LoadSceneMode::Additive);
  for (int frame = 1; frame <= 30; ++frame) {
    world.Step();
    // Progress climbs to 0.9 and not to 1: frame 15 gives 0.45 and frame 30 gives 0.9. The build
    // takes one more step, the 31st.
    EXPECT_NEAR(op->Progress(), 0.9 * frame / 30, 1e-4) << frame;
    EXPECT_FALSE(op->IsDone()) << frame;
  }
  world.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(world.FindWithTag("Home"), nullptr);
}

}  // namespace
}  // namespace plat
