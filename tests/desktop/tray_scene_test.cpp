// The tray board in the window: a level with holes and tile items shows the
// table through its holes, its cells in the level's skin colour, and levels
// 1 and 6 in different skins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/support/desktop_fixture.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/item_require.h"
#include "sibling_game/ui/stage_ui.h"
#include "platform/desktop/screenshot.h"
#include "platform/ui/text.h"
#include <filesystem>
#include "platform/input/ui_hit_registry.h"
#include <optional>

namespace plat::desktop::testing {
namespace {

using Qorv::Loftra::GameConfig;
using Qorv::Loftra::LevelManager;

class TraySceneTest : public DesktopFixture {
 protected:
  void Start(int32_t level) {
    Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
    Qorv::Loftra::RegisterSampleScene(*world);
    Qorv::Loftra::BuildTrayObjects(*world);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
    world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
    ASSERT_TRUE(RunFrames(60));
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Unload(Qorv::Loftra::kTrayCurrentLevelAsset);
  }

  // The colour at a cell's centre, a little in from its top face.
  Color CellPixel(int32_t col, int32_t row) const {
    const auto* cell = LevelManager::InstanceRaw()->GetGrid({col, row});
    return PixelAt(Project(cell->transform().position() + Vec3{0, 0.15f, 0}));
  }
  static Color SkinColor(int32_t level) {
    return GameConfig::Instance()->gridMaterial[static_cast<size_t>(LevelManager::SkinIndex(level))]->color();
  }
};

TEST_F(TraySceneTest, HolesShowNoCellAndCellsShowTheSkin) {
  Start(3);  // holes at (2, 2) and (1, 3), grass at (1, 1), (2, 4) and (0, 5)
  if (HasFatalFailure()) return;
  const Color skin = SkinColor(3);
  for (const auto& [col, row] : {std::pair{0, 0}, {3, 0}, {1, 5}, {3, 4}})
    EXPECT_LE(ColorDistance(CellPixel(col, row), skin), 40) << "cell " << col << ", " << row;
  for (const auto& [col, row] : {std::pair{2, 2}, {1, 3}})
    EXPECT_GT(ColorDistance(CellPixel(col, row), skin), 60) << "hole " << col << ", " << row;
  const Color grass = CellPixel(1, 1);
  EXPECT_GT(grass.g, grass.r + 0.15f) << "the grass shows on its cell";
}

TEST_F(TraySceneTest, LevelsOneAndSixUseDifferentSkins) {
  Start(1);
  if (HasFatalFailure()) return;
  const Color first = CellPixel(0, 0);
  EXPECT_LE(ColorDistance(first, SkinColor(1)), 40);
  TearDown();
  SetUp();
  Start(6);
  if (HasFatalFailure()) return;
  const Color sixth = CellPixel(1, 1);
  EXPECT_LE(ColorDistance(sixth, SkinColor(6)), 40);
  EXPECT_GT(ColorDistance(first, sixth), 20);
}

// The HUD over level 9: the level label's ink, three stage markers in their
// state colours (the first in progress), the goals' icons and counts, and,
// after a loss from level 8 on, the no-more-space offer drawn over the board;
// both frames are kept as tray-hud.png and tray-offer.png in the test's
// working folder.
TEST_F(TraySceneTest, TheHudAndTheNoMoreSpaceOfferAreDrawn) {
  Start(9);
  if (HasFatalFailure()) return;
  Qorv::Loftra::HUDManager& hud = *Qorv::Loftra::HUDManager::InstanceRaw();
  ASSERT_EQ(hud.ToggleStages.size(), 3U);
  for (size_t i = 0; i < 3; ++i) {
    const Qorv::Loftra::StageUI& marker = *hud.ToggleStages[i].Get();
    const std::optional<Vec2> at = UiHitRegistry::Get().AimPoint(marker.gameObject());
    ASSERT_TRUE(at) << i;
    const Color expected = marker.colorIndex[i == 0 ? 1 : 0];
    // Beside the number, inside the marker.
    EXPECT_LE(ColorDistance(PixelAt(*at + Vec2{-16, -16}), expected), 40) << "marker " << i;
  }
  const std::optional<Vec2> level = UiHitRegistry::Get().AimPoint(hud.textLevel.Get()->gameObject());
  ASSERT_TRUE(level);
  // The goals: each cell's icon over the screen's background, its count beside it.
  const std::vector<Qorv::Loftra::ItemRequire*> goals = Qorv::Loftra::BoxRequire::Find()->GetItemsActive();
  ASSERT_FALSE(goals.empty());
  for (const Qorv::Loftra::ItemRequire* goal : goals) {
    const std::optional<Vec2> at = UiHitRegistry::Get().AimPoint(goal->gameObject());
    ASSERT_TRUE(at) << goal->Index;
    EXPECT_GT(ColorDistance(PixelAt(*at), PixelAt({2, at->y})), 30) << "the icon of goal " << goal->Index;
    EXPECT_FALSE(goal->textRequire.Get()->text().empty());
  }
  EXPECT_TRUE(WritePng(app->lastFrame(), (std::filesystem::current_path() / "tray-hud.png").string()));

  LevelManager::InstanceRaw()->currentLevel->SetRawValue(8);
  LevelManager::InstanceRaw()->FailedLevel();
  ASSERT_TRUE(RunFrames(30));
  const GameObject* offer = hud.transform().Find("NoSpaceOffer") ? &hud.transform().Find("NoSpaceOffer")->gameObject()
                                                                 : nullptr;
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->activeInHierarchy()) << "the offer opens on the loss";
  const std::optional<Vec2> centre = UiHitRegistry::Get().AimPoint(*offer);
  ASSERT_TRUE(centre);
  EXPECT_LE(ColorDistance(PixelAt(*centre + Vec2{-200, 60}), Color{1, 0.97f, 0.9f, 1}), 40) << "its panel";
  EXPECT_TRUE(WritePng(app->lastFrame(), (std::filesystem::current_path() / "tray-offer.png").string()));
}

}  // namespace
}  // namespace plat::desktop::testing
