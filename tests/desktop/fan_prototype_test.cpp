// The fan prototype in the window: after a few seconds its boxes are drawn
// in the air above the fan.
#include <gtest/gtest.h>

#include <string>

#include "desktop/support/desktop_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tools/prototypes/prototype_scenes.h"

namespace plat::desktop::testing {
namespace {

bool Reddish(Color c) { return c.r > c.g + 0.25f && c.r > c.b + 0.25f; }

class FanPrototypeTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (HasFatalFailure()) return;
    Qorv::Tazzle::RegisterPrototypeScenes(*world);
    world->scenes().LoadScene(Qorv::Tazzle::kFanPrototypeScene);
  }
};

TEST_F(FanPrototypeTest, ShowsTheBoxesAboveTheFan) {
  ASSERT_TRUE(RunFrames(150));
  const GameObject* fan = world->Find("Fan");
  ASSERT_NE(fan, nullptr);
  const float fan_top = Project(fan->transform().position() + Vec3{0, 0.2f, 0}).y;
  int shown_above = 0;
  for (int i = 0; i < Qorv::Tazzle::kFanPrototypeBoxes; ++i) {
    const GameObject* box = world->Find("Box" + std::to_string(i));
    ASSERT_NE(box, nullptr);
    const Vec2 at = Project(box->transform().position());
    if (at.y > fan_top && box->transform().position().y > 1 && Reddish(PixelAt(at))) ++shown_above;
  }
  EXPECT_GE(shown_above, Qorv::Tazzle::kFanPrototypeBoxes / 2);
  // The fan itself is drawn in its own colour below them.
  EXPECT_FALSE(Reddish(PixelAt(Project(fan->transform().position()))));
}

}  // namespace
}  // namespace plat::desktop::testing
