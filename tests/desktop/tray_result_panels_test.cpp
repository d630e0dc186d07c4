// The tray puzzle's result panels in the window: the win panel with its
// coins in flight to its own counter, and the lose panel's revive offer.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "desktop/support/desktop_fixture.h"
#include "framework/ui/ui_element.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"
#include "meta/end_panels/reward_flight.h"
#include "sibling_game/ui/home_counters.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/panel_lose.h"
#include "sibling_game/ui/win_panel.h"

namespace plat::desktop::testing {
namespace {

// Expected colour of both the flying coin and the counter's icon, compared with a margin of 40.
const Color kCoin{1, 0.8f, 0.2f, 1};

class TrayResultPanelsTest : public DesktopFixture {
 protected:
  // The data, the scene's registration and the level number must be in place before LoadScene,
  // which builds the board from them. A failed ASSERT leaves only this method, so each test checks
  // HasFatalFailure before it touches the HUD or the board.
  void Start(int32_t level) {
    Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
    Qorv::Loftra::RegisterSampleScene(*world);
    Qorv::Loftra::BuildTrayObjects(*world);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
    world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
    ASSERT_TRUE(RunFrames(60));
  }
  // The level variable sits in the asset database, outside the world, so it would carry its value
  // into the next test. It is unloaded after the fixture has shut down.
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Unload(Qorv::Loftra::kTrayCurrentLevelAsset);
  }
  // Dereferences the instance unchecked: call it only once Start has succeeded.
  static Qorv::Loftra::HUDManager& Hud() { return *Qorv::Loftra::HUDManager::InstanceRaw(); }
  // The screen point where the object can be hit, or empty when the registry has none; tests
  // assert it before use.
  static std::optional<Vec2> Aim(const GameObject& object) { return UiHitRegistry::Get().AimPoint(object); }
};

TEST_F(TrayResultPanelsTest, TheWinPanelsCoinsFlyToItsCounter) {
  Start(4);
  if (HasFatalFailure()) return;
  Hud().popupWin->Show();
  ASSERT_TRUE(RunFrames(20));
  auto& win = *Hud().popupWin->gameObject().GetComponent<Qorv::Loftra::WinPanel>();
  // Starts the coin flight, after the panel has had 20 frames to open.
  win.NextGame();
  ASSERT_TRUE(RunFrames(30));  // the first coins are on their way
  // Flying coins are children of fxCoin, looked up by name. Waiting too long or too briefly before
  // this would find none.
  const Transform* fx = win.fxCoin->transform().Find("Flying");
  ASSERT_NE(fx, nullptr) << "a coin in flight";
  const std::optional<Vec2> coin = Aim(fx->gameObject());
  const std::optional<Vec2> from = Aim(win.fxCoin->gameObject());
  ASSERT_TRUE(coin && from);
  EXPECT_LE(ColorDistance(PixelAt(*coin), kCoin), 40) << "the flying coin is drawn";
  // Horizontal plus vertical distance above one pixel proves that the coin moves, where the colour
  // check alone would accept one stuck at its start.
  EXPECT_GT(std::abs(coin->x - from->x) + std::abs(coin->y - from->y), 1.0f) << "it has left its start";
  const std::optional<Vec2> counter = Aim(win.moneyDisplay->gameObject());
  ASSERT_TRUE(counter);
  // The aim point is the counter's middle; its icon is sampled 65 pixels to the left.
  EXPECT_LE(ColorDistance(PixelAt(*counter + Vec2{-65, 0}), kCoin), 40) << "the counter's coin icon";
}

TEST_F(TrayResultPanelsTest, TheLosePanelShowsTheReviveOffer) {
  Start(2);
  if (HasFatalFailure()) return;
  // Loses the level directly instead of playing it to a loss; the 30 frames after it let the panel
  // open.
  Qorv::Loftra::LevelManager::InstanceRaw()->FailedLevel();
  ASSERT_TRUE(RunFrames(30));
  auto& lose = *Hud().popupLose->gameObject().GetComponent<Qorv::Loftra::PanelLose>();
  ASSERT_TRUE(lose.pack->activeInHierarchy());
  const Transform* playOn = lose.pack->transform().Find("LosePlayOn");
  const Transform* icon = lose.pack->transform().Find("PackIcon");
  ASSERT_TRUE(playOn && icon);
  const std::optional<Vec2> pack = Aim(icon->gameObject());
  const std::optional<Vec2> centre = Aim(Hud().popupLose->gameObject());
  // The play-on button's point is not sampled, only required to exist, so the button must be
  // reachable on screen.
  ASSERT_TRUE(pack && centre && Aim(playOn->gameObject()));
  EXPECT_LE(ColorDistance(PixelAt(*pack), Color{0.55f, 0.4f, 0.8f, 1}), 40) << "the pack of the offer";
  // Sampled 265 pixels left of the centre, to read the window's own colour and not the offer's
  // contents.
  EXPECT_LE(ColorDistance(PixelAt(*centre + Vec2{-265, 0}), Color{0.16f, 0.18f, 0.24f, 1}), 40) << "its window";
}

}  // namespace
}  // namespace plat::desktop::testing
