// The loop in a window, as a player plays it from a fresh data folder: the
// three boxes of level 1 clicked through SDL's event queue win the level, a
// click on the win panel's "WinNext" pays 5 coins and a star, and the level
// advances, is saved and level 2 loads under "LEVEL 2".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "desktop/support/desktop_fixture.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/hud/hud_layout.h"
#include "meta/hud/hud_manager.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/player_record_store.h"
#include "meta/shell/shell_objects.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_script.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Tazzle::HUDManager;
using Qorv::Tazzle::LevelManager;

constexpr int kFramesAfterStart = 150;  // input is released 2 s in

class WinLoopWindowTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (HasFatalFailure()) return;
    AssetDatabase::Clear();
    auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
        Qorv::Tazzle::LoadLevelData(std::string(TAZZLE_SOURCE_DIR) + "/data"));
    Qorv::Tazzle::RegisterShellScenes(*world);
    Qorv::Tazzle::LevelSceneObjects hud;
    Qorv::Tazzle::AddHudObjects(hud);
    Qorv::Tazzle::RegisterMugvaleScene(*world, data, std::move(hud));
    {
      World::ConstructionScope scope(*world);
      VeltoEngine::Core::BootstrapObjects objects;
      Qorv::Tazzle::AddShellObjects(objects);
      objects.Build(*world);
    }
    world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene, LoadSceneMode::Additive);
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }

  // Where a click on the box lands: the middle of its collider, on screen.
  Vec2 ClickPointOf(const GameObject& box) const {
    Vec3 aim = box.transform().position();
    for (Collider* c : box.GetComponentsInChildren<Collider>()) aim = c->bounds().center;
    return Project(aim);
  }
  std::string ClickLine(Vec2 point, double delay) const {
    return std::to_string(world->time().unscaled_time + delay) + " click " + std::to_string(point.x) + " " +
           std::to_string(point.y) + "\n";
  }
  bool Play(const std::string& lines) {
    const InputScript script = ParseInputScript(lines);
    if (!script.ok()) return false;
    app->PlayScript(script.events);
    return true;
  }
  static std::string LevelText() {
    HUDManager* hud = HUDManager::Instance();
    const Transform* label = hud ? hud->transform().Find("Content/TopLayer/LevelText") : nullptr;
    return label ? label->gameObject().GetComponent<Text>()->text() : std::string();
  }
};

TEST_F(WinLoopWindowTest, ALevelWonByClicksIsPaidSavedAndFollowedByTheNext) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  ASSERT_NE(LevelManager::InstanceRaw(), nullptr);
  EXPECT_EQ(LevelText(), "LEVEL 1");
  std::string clicks;
  for (int n = 1; n <= 3; ++n) {
    const GameObject* box = world->Find("Box_" + std::to_string(n));
    ASSERT_NE(box, nullptr) << n;
    clicks += ClickLine(ClickPointOf(*box), 0.05 + 0.2 * (n - 1));
  }
  ASSERT_TRUE(Play(clicks));
  ASSERT_TRUE(RunFrames(60 * 7));  // the win about 3 s on, the win panel 3 s after it

  GameObject* next = world->Find("WinNext");
  ASSERT_NE(next, nullptr) << "the win panel is up";
  ASSERT_TRUE(next->activeInHierarchy());
  const std::optional<Vec2> aim = UiHitRegistry::Get().AimPoint(*next);
  ASSERT_TRUE(aim);
  ASSERT_TRUE(Play(ClickLine(*aim, 0.05)));
  ASSERT_TRUE(RunFrames(60 * 7));  // the flights, 2.5 s to the advance, the load and the start

  const Qorv::Loftra::PlayerData& record = Qorv::Loftra::PlayerDataVariable::Instance()->Value();
  EXPECT_EQ(record.money, 5);
  EXPECT_EQ(record.countStar, 1);
  EXPECT_EQ(record.currentLevel, 2);
  const auto saved = SaveStore::Load(Qorv::Tazzle::kPlayerRecordKey, Qorv::Loftra::PlayerData{});
  EXPECT_EQ(saved.currentLevel, 2);
  EXPECT_EQ(saved.money, 5);
  EXPECT_EQ(LevelText(), "LEVEL 2") << "the next level plays";
  ASSERT_NE(LevelManager::InstanceRaw(), nullptr);
  EXPECT_FALSE(LevelManager::IsEndGame());
}

}  // namespace
}  // namespace plat::desktop::testing
