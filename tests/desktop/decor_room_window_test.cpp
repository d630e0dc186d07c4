// The decor room in the window, on the tray puzzle's home screen: in edit
// mode with the chair slot picked, the chair's camera is in charge (the
// chair fills the middle of the screen), the list is open over the room and
// the home screen's background is cleared off it. The last frame is also
// written to decor-room.png in the test's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/support/desktop_fixture.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/camera/virtual_camera.h"
#include "platform/desktop/screenshot.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "sibling_game/decor/decor_catalogue.h"
#include "sibling_game/decor/decor_room_layout.h"
#include "sibling_game/decor/item_decor_behavior.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/home_layout.h"

namespace plat::desktop::testing {
namespace {

class DecorRoomWindowTest : public DesktopFixture {
 protected:
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }
  static Vec2 Centre(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
};

TEST_F(DecorRoomWindowTest, EditModeWithTheListOpenAndTheChairsCameraInCharge) {
  Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
  Qorv::Tazzle::InstallDecorCatalogue(Qorv::Tazzle::LoadDecorCatalogue(std::string(TAZZLE_SOURCE_DIR) + "/data"));
  Qorv::Loftra::BuildTrayObjects(*world);
  // Past level 1, which would go straight into the level.
  AssetDatabase::GetOrCreate<IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(4);
  Qorv::Loftra::RegisterTrayScenes(*world);
  Qorv::Loftra::RegisterSampleScene(*world);
  world->scenes().LoadScene(Qorv::Loftra::kMenuScene);
  ASSERT_TRUE(RunFrames(3));
  world->Find("Pages")->GetComponent<VeltoGroupTabNGUI>()->ChangeTab(Qorv::Loftra::kDecorTab);
  AssetDatabase::Get<BoolVariable>(Qorv::Tazzle::kDecorEditModeAsset)->SetValue(true);
  GameObject* chair = world->Find("SlotChair");
  ASSERT_NE(chair, nullptr);
  chair->GetComponent<Qorv::Tazzle::ItemDecorBehavior>()->Select();
  ASSERT_TRUE(RunFrames(30));  // past the list's slide

  ASSERT_NE(VirtualCamera::Live(), nullptr);
  EXPECT_EQ(VirtualCamera::Live()->gameObject().name(), "CameraChair");
  // The chair's block, close up: its wood, lit or in shade.
  const Vec2 onChair = Project(chair->transform().position() + Vec3{0, 0.45f, 0});
  const Color wood = PixelAt(onChair);
  EXPECT_GT(wood.r, wood.g + 0.1f) << wood.r << ", " << wood.g << ", " << wood.b;
  EXPECT_GT(wood.g, wood.b + 0.1f) << wood.r << ", " << wood.g << ", " << wood.b;
  const GameObject* list = world->Find("DecorList");
  ASSERT_TRUE(list && list->activeInHierarchy());
  const Vec2 listBack = Centre(*list) + Vec2{40, -60};
  EXPECT_LE(ColorDistance(PixelAt(listBack), {1, 1, 1, 1}), 40) << "the list over the room";
  const Color homeBackground{0.62f, 0.80f, 0.93f, 1};
  EXPECT_GT(ColorDistance(PixelAt(onChair), homeBackground), 40) << "no home background over the room";

  const std::filesystem::path png = dataFolder.Path() / "decor-room.png";
  EXPECT_TRUE(WritePng(app->lastFrame(), png.string())) << png;
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace plat::desktop::testing
