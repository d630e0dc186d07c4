// The ad SDK's test ad in the window: a dark cover with its title and
// countdown over the game, closed by a click on its close button through
// SDL's event queue, which gives the game its sound back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "desktop/support/desktop_fixture.h"
#include "platform/audio/audio_listener.h"
#include "platform/desktop/ui_draw_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "support/ad_rig.h"

namespace plat::desktop::testing {
namespace {

class TestAdTest : public DesktopFixture {
 protected:
  // Takes a point in framebuffer pixels with y growing upwards, as PixelAt and the UI corners use,
  // and converts it to SDL's window points with y growing downwards. In a window 960 pixels and
  // 480 points high, sy is 2, so y = 900 becomes (960 - 900) / 2 = 30.
  void PushButton(Uint32 type, Vec2 screen) {
    const Window& w = app->window();
    const float sx = static_cast<float>(w.width()) / static_cast<float>(w.pointWidth());
    const float sy = static_cast<float>(w.height()) / static_cast<float>(w.pointHeight());
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w.handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(screen.x / sx);
    e.button.y = static_cast<int>((static_cast<float>(w.height()) - screen.y) / sy);
    // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure, so only 1 will do. The queued event has no effect until a later
    // RunFrames.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
};

TEST_F(TestAdTest, TheTestAdCoversTheGameCountsDownAndClosesOnAClick) {
  // With auto close off, the click further down has to be what ends the ad; a self-closing ad
  // would let the test pass without it.
  sdk::SdkSettings settings = test::AdRigSettings({{"ads.countdown", "2"}, {"ads.auto_close", "off"}});
  settings.windowed = true;
  Qorv::Loftra::AdsManager& ads = test::ReadyAds(*world, settings);
  int rewards = 0;
  ads.ShowRewardVideo([&] { ++rewards; }, "Revive");
  ASSERT_TRUE(RunFrames(3));
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_LE(ColorDistance(PixelAt({10, 10}), {0.05f, 0.05f, 0.08f, 1}), 12) << "the cover";
  bool title = false, countdown = false;
  // The draw list holds what would be painted, so this finds texts that are shown, not objects
  // that merely exist. The "2" must be read within the first second of the countdown, hence only
  // three frames before it.
  for (const auto& item : CollectUiDrawList(*world, nullptr)) {
    title |= item.text == "Test ad";
    countdown |= item.text == "2";
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(countdown);
  GameObject* canvas = world->Find(sdk::AdMediationSimulator::kAdCanvas);
  ASSERT_NE(canvas, nullptr);
  Transform* closeTransform = canvas->transform().Find(sdk::AdMediationSimulator::kCloseButton);
  ASSERT_NE(closeTransform, nullptr);
  GameObject* close = &closeTransform->gameObject();
  EXPECT_FALSE(close->activeSelf()) << "not before the countdown ends";

  // At 60 frames a second this is 2.5 seconds, past the two-second countdown.
  ASSERT_TRUE(RunFrames(150));
  ASSERT_TRUE(close->activeSelf());
  const auto corners = close->GetComponent<RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the button's centre.
  const Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  PushButton(SDL_MOUSEBUTTONDOWN, centre);
  // A frame between press and release lets the UI take the press before the release arrives.
  ASSERT_TRUE(RunFrames(1));
  PushButton(SDL_MOUSEBUTTONUP, centre);
  ASSERT_TRUE(RunFrames(3));
  EXPECT_FALSE(sdk::Sdk::Get().adsSimulator().adShowing());
  // The canvas is gone from here on, so close and closeTransform must not be used any more.
  EXPECT_EQ(world->Find(sdk::AdMediationSimulator::kAdCanvas), nullptr);
  EXPECT_EQ(AudioListener::volume(), 1);
  // A count, not a flag, so that a reward paid twice fails as well.
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace plat::desktop::testing
