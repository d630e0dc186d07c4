// What other layers add to the level scene: new roots after the board's own
// objects, and equipment on the board's objects by path, which runs once
// the added roots exist; a path naming nothing logs and equips nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/level_scene/mugvale_scene.h"
#include "board/support/level_scene_run.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle::testing {
namespace {

TEST(LevelSceneObjects, EquipsTheBoardsObjectsByPathOnceTheAddedRootsExist) {
  std::vector<std::string> equipped;
  bool shellBuilt = false;
  LevelSceneObjects added;
  added.Add("Shell", [&shellBuilt](plat::GameObject&) { shellBuilt = true; });
  added.Equip(kTutorialHandPath, [&](plat::GameObject& hand) {
    equipped.push_back(hand.name() + (shellBuilt ? " after Shell" : " before Shell"));
  });
  added.Equip(kLevelCameraObject, [&equipped](plat::GameObject& camera) { equipped.push_back(camera.name()); });
  added.Equip("LevelManager/Nowhere", [&equipped](plat::GameObject&) { equipped.push_back("Nowhere"); });
  EXPECT_EQ(added.Names(), std::vector<std::string>{"Shell"});

  plat::LogCapture log;
  LevelSceneRun run({.level = 1, .added = added});
  EXPECT_EQ(equipped, (std::vector<std::string>{"TutorialHand after Shell", "Main Camera"}));
  EXPECT_TRUE(log.Contains("LevelManager/Nowhere"));
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
