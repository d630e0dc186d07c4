// Dragging trays in the window with the mouse, through SDL's event queue: a
// one-pack tray's pack lands on the aimed cell, and the cells a drop would
// take light up while the tray hovers over them.
#include <gtest/gtest.h>

#include <string>

#include "desktop/support/desktop_fixture.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/input/input_script.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/scene/sample_scene.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Loftra::LevelManager;

class TrayDragWindowTest : public DesktopFixture {
 protected:
  void Start(int32_t level) {
    Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
    Qorv::Loftra::RegisterSampleScene(*world);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
    world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
    ASSERT_TRUE(RunFrames(60));
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Unload(Qorv::Loftra::kTrayCurrentLevelAsset);
  }
  static LevelManager& Board() { return *LevelManager::InstanceRaw(); }
  Color CellPixel(int32_t col, int32_t row) const {
    const auto* cell = Board().GetGrid({col, row});
    return PixelAt(Project(cell->transform().position() + Vec3{0.4f, 0.16f, -0.45f}));
  }
  void Drag(const std::string& what, double seconds = 0.5) {
    const std::string line = std::to_string(world->time().unscaled_time + 0.05) + " drag " + what + " " +
                             std::to_string(seconds) + "\n";
    const InputScript script = ParseInputScript(line);
    ASSERT_TRUE(script.ok());
    app->PlayScript(script.events);
  }
};

TEST_F(TrayDragWindowTest, AMouseDragPutsAOnePackTraysPackOnTheAimedCell) {
  Start(1);
  if (HasFatalFailure()) return;
  Qorv::Loftra::TrayBehavior& tray = *Board().tray[0];
  ASSERT_EQ(tray.PackObjects.size(), 1u);
  const Ref<Qorv::Loftra::PackObject> pack = tray.PackObjects[0];
  Drag("Tray_1 Cell_1_2");
  ASSERT_TRUE(RunFrames(70));
  EXPECT_EQ(Board().GetGrid({1, 2})->CurrentPack, pack);
  EXPECT_FALSE(tray.HasPacks());
}

TEST_F(TrayDragWindowTest, TheCellsOfAValidDropLightUpWhileTheTrayHovers) {
  Start(1);
  if (HasFatalFailure()) return;
  const Color before = CellPixel(2, 3);
  Drag("Tray_2 Cell_2_3", 1.2);
  ASSERT_TRUE(RunFrames(55));  // over the cell, not yet released
  ASSERT_TRUE(Board().tray[1]->IsDragging);
  EXPECT_TRUE(Board().GetGrid({2, 3})->IsSelected);
  EXPECT_GT(ColorDistance(CellPixel(2, 3), before), 25) << "the target cell is highlighted";
  EXPECT_LE(ColorDistance(CellPixel(0, 0), before), 12) << "other cells keep their look";
}

}  // namespace
}  // namespace plat::desktop::testing
