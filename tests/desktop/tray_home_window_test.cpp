// The tray puzzle's home screen in the window with the hearts popup open
// over it: one heart drawn per heart the player has, the refill countdown,
// and the home screen dimmed behind the popup.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "desktop/support/desktop_fixture.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/assets/asset_database.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/energy_popup.h"

namespace plat::desktop::testing {
namespace {

const Color kHeart{0.90f, 0.22f, 0.30f, 1};
const Color kPopupWindow{0.96f, 0.94f, 0.90f, 1};
const Color kHomeBackground{0.62f, 0.80f, 0.93f, 1};

class TrayHomeWindowTest : public DesktopFixture {
 protected:
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Clear();
  }
  // Bottom-left and top-right screen corners of an object's rect.
  static std::pair<Vec2, Vec2> Corners(const GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
  }
  static Vec2 Centre(const GameObject& object) {
    const auto [low, high] = Corners(object);
    return (low + high) * 0.5f;
  }
};

TEST_F(TrayHomeWindowTest, TheHeartsPopupShowsThreeOfFiveHeartsAndTheCountdown) {
  Qorv::Loftra::PlayerData record;
  record.currentLevel = 4;  // past level 1, which would go straight into the level
  record.heartCount = 3;
  ASSERT_TRUE(Qorv::Tazzle::SavePlayerRecord(record));
  Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
  Qorv::Loftra::BuildTrayObjects(*world);
  Qorv::Loftra::RegisterTrayScenes(*world);
  Qorv::Loftra::RegisterSampleScene(*world);
  world->scenes().LoadScene(Qorv::Loftra::kMenuScene);
  ASSERT_TRUE(RunFrames(3));
  auto* popup = world->FindObjectOfType<Qorv::Loftra::EnergyPopup>(true);
  ASSERT_NE(popup, nullptr);
  const Transform* window = popup->transform().Find("Window");
  ASSERT_NE(window, nullptr);
  // Left of the popup's window, where only the home screen's background lies.
  const float screenLeft = Corners(popup->gameObject()).first.x;
  const auto [low, high] = Corners(window->gameObject());
  const Vec2 beside{(screenLeft + low.x) * 0.5f, (low.y + high.y) * 0.5f};
  EXPECT_LE(ColorDistance(PixelAt(beside), kHomeBackground), 40) << "the home screen, not dimmed yet";

  popup->gameObject().SetActive(true);  // as a tap on the hearts counter does
  ASSERT_TRUE(RunFrames(10));
  ASSERT_EQ(popup->energyObjs.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const GameObject& heart = *popup->energyObjs[static_cast<size_t>(i)].Get();
    EXPECT_LE(ColorDistance(PixelAt(Centre(heart)), i < 3 ? kHeart : kPopupWindow), 40);
  }
  const Text* countdown = popup->textCountdown.Get();
  ASSERT_TRUE(countdown && countdown->gameObject().activeInHierarchy());
  EXPECT_EQ(countdown->text().size(), 5u) << countdown->text();
  const Color dimmed = PixelAt(beside);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (kHomeBackground.r + kHomeBackground.g + kHomeBackground.b) * 0.6f)
      << "the backdrop dims the home screen";
}

}  // namespace
}  // namespace plat::desktop::testing
