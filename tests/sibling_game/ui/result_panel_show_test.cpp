// The tray puzzle's win and lose panels open by dimming their backdrop and
// popping their frame in, and close by playing both back.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ui_element.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "sibling_game/support/tray_scene_run.h"
#include "sibling_game/ui/hud_manager.h"

namespace Qorv::Loftra {
namespace {

using testing::TraySceneRun;
using VeltoEngine::UI::UIElement;

struct Look {
  float dim;    // the backdrop's alpha
  float scale;  // the frame's local scale, x and y
};

// A missing child gives -1 for both values, which matches no expected look, so the caller's checks
// fail too instead of following a null pointer.
Look LookOf(const UIElement& panel) {
  const plat::Transform* backdrop = panel.transform().Find("Backdrop");
  const plat::Transform* frame = panel.transform().Find("Frame");
  EXPECT_TRUE(backdrop && frame);
  if (!backdrop || !frame) return {-1, -1};
  const plat::Color dim = backdrop->gameObject().GetComponent<plat::Image>()->color();
  // The alpha is zeroed in the copy, so this compares only red, green and blue with black.
  EXPECT_EQ((plat::Color{dim.r, dim.g, dim.b, 0}), (plat::Color{0, 0, 0, 0})) << "only the alpha moves";
  const plat::Vec3 scale = frame->localScale();
  EXPECT_FLOAT_EQ(scale.x, scale.y);
  EXPECT_FLOAT_EQ(scale.z, 1);
  return {dim.a, scale.x};
}

void ExpectLook(const UIElement& panel, Look expected, const std::string& when) {
  const Look look = LookOf(panel);
  EXPECT_FLOAT_EQ(look.dim, expected.dim) << when;
  EXPECT_FLOAT_EQ(look.scale, expected.scale) << when;
}

// The scale has no upper bound here, so a frame that pops past full size still passes; only
// exactly 1 is refused.
void ExpectBetween(const UIElement& panel, const std::string& when) {
  const Look look = LookOf(panel);
  EXPECT_GT(look.dim, 0) << when;
  EXPECT_LT(look.dim, 0.6f) << when;
  EXPECT_GT(look.scale, 0.6f) << when;
  EXPECT_NE(look.scale, 1) << when;
}

// The two 0.6 values are unrelated: here it is the frame's starting scale, in kShown the
// backdrop's final alpha.
constexpr Look kHidden{0, 0.6f};
constexpr Look kShown{0.6f, 1};

TEST(TrayResultPanelShowTest, OpeningDimsAndPopsTheFrameInAndClosingPlaysItBack) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win panel" : "lose panel");
    TraySceneRun::Options options;
    options.level = 4;
    TraySceneRun run(options);
    run.Frames(2);
    HUDManager& hud = *HUDManager::InstanceRaw();
    UIElement& panel = *(win ? hud.popupWin : hud.popupLose).Get();
    // The capture starts before the first Show so that messages logged while the tracks bind are
    // counted.
    plat::LogCapture log;

    panel.Show();
    // No frame has run since Show, so Show itself must set the starting look; otherwise the panel
    // would flash at full size.
    ExpectLook(panel, kHidden, "as it opens");
    run.Frames(6);
    ExpectBetween(panel, "opening");
    run.Seconds(0.3f);
    ExpectLook(panel, kShown, "open");
    EXPECT_EQ(log.Count("MemberReference"), 0u) << "every track found its member";

    panel.Close();
    // Close must leave the object active while it plays, since an inactive panel would vanish at
    // once.
    run.Frames(6);
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "still closing";
    ExpectBetween(panel, "closing");
    run.Seconds(0.3f);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    ExpectLook(panel, kHidden, "closed");

    panel.Show();
    ExpectLook(panel, kHidden, "reopening");
    run.Seconds(0.4f);
    ExpectLook(panel, kShown, "open again");

    // Opened again halfway through closing, it plays in from the start.
    panel.Close();
    run.Frames(6);
    panel.Show();
    ExpectLook(panel, kHidden, "reopened while closing");
    run.Seconds(0.4f);
    // A deactivation left over from the interrupted close would have switched the panel off by
    // now.
    EXPECT_TRUE(panel.IsActive() && panel.gameObject().activeSelf());
    ExpectLook(panel, kShown, "open after the interrupted close");
  }
}

}  // namespace
}  // namespace Qorv::Loftra
