/*
 * Checks where anchors, pivots, offsets and canvas scaling put UI rectangles on a 540 x 960
 * screen. The fixture builds a world with one root canvas and hangs rect transforms under it; the
 * tests set layout values and read back world corners, index 0 being the bottom-left and index 2
 * the top-right. The expected numbers are worked out from that starting screen size.
 */
#include <gtest/gtest.h>

#include "platform/camera/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Allows 0.001 for float rounding in x and y; z takes no part in the comparison.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class RectLayout : public ::testing::Test {
 protected:
  RectLayout() {
    canvas_object = world.CreateGameObject("Canvas");
    canvas = canvas_object->AddComponent<Canvas>();
  }
  RectTransform& Child(GameObject* parent) {
    return *world.CreateGameObject("Child", &parent->transform())->AddComponent<RectTransform>();
  }
  World world;
  GameObject* canvas_object;
  Canvas* canvas;
};

TEST_F(RectLayout, RootCanvasFillsTheScreen) {
  const RectTransform& root = *canvas_object->GetComponent<RectTransform>();
  EXPECT_EQ(root.rect().size(), (Vec2{540, 960}));
  const auto corners = root.GetWorldCorners();
  ExpectNear(corners[0], {0, 0, 0});
  ExpectNear(corners[2], {540, 960, 0});
}

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRect) {
  struct Case {
    Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
    Vec3 bottom_left, top_right;
  };
  // Anchors are fractions of the parent, and the size delta is added to the distance between them.
  // In the third row the anchors span 540, so the width is 540 - 40 = 500; the pivot sits at x =
  // 270, which gives 20 to 520.
  const Case cases[] = {
      // Centred 100 x 50.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 0}, {320, 505, 0}},
      // Top-left corner, pivot top-left, 10 px in from both edges.
      {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -10}, {10, 850, 0}, {210, 950, 0}},
      // Stretched across the width with 20 px margins, 80 px tall at the bottom.
      {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 0}, {20, 0, 0}, {520, 80, 0}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = Child(canvas_object);
    rt.SetAnchorMin(c.anchor_min);
    rt.SetAnchorMax(c.anchor_max);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.size_delta);
    rt.SetAnchoredPosition(c.anchored);
    const auto corners = rt.GetWorldCorners();
    ExpectNear(corners[0], c.bottom_left);
    ExpectNear(corners[2], c.top_right);
    EXPECT_EQ(rt.anchoredPosition(), c.anchored);
  }
}

TEST_F(RectLayout, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
  RectTransform& panel = Child(canvas_object);
  panel.SetSizeDelta({200, 200});
  RectTransform& badge = Child(&panel.gameObject());
  badge.SetAnchorMin({1, 1});
  badge.SetAnchorMax({1, 1});
  badge.SetSizeDelta({20, 20});
  badge.SetAnchoredPosition({-5, -5});

  // The badge hangs from the panel's top-right corner, so it moves in the world while its anchored
  // position stays. Its right edge: corner at 270 + 150 = 420, less the offset 5, plus half the
  // badge, 10, makes 425.
  panel.SetSizeDelta({300, 100});
  EXPECT_EQ(badge.anchoredPosition(), (Vec2{-5, -5}));
  ExpectNear(badge.GetWorldCorners()[2], {270 + 150 - 5 + 10, 480 + 50 - 5 + 10, 0});

  Screen::SetSize(1080, 1920);
  world.Step();
  ExpectNear(badge.GetWorldCorners()[2], {540 + 150 - 5 + 10, 960 + 50 - 5 + 10, 0});
}

TEST_F(RectLayout, OffsetsAndPointsInTheRect) {
  RectTransform& rt = Child(canvas_object);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  const Rect r = rt.rect();
  EXPECT_FLOAT_EQ(r.width, 540 - 40);
  EXPECT_FLOAT_EQ(r.height, 960 - 60);
  ExpectNear(rt.GetWorldCorners()[0], {10, 20, 0});

  // The rect is 500 x 900 from (10, 20), so the point lies 125 / 500 across and 450 / 900 up.
  const auto p = rt.NormalizedPointInRect({10 + 125, 20 + 450});
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 0.25f, 1e-4f);
  EXPECT_NEAR(p->y, 0.5f, 1e-4f);
  rt.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(rt.ContainsScreenPoint({270, 480})) << "rotated rects are hit in their own frame";
}

TEST_F(RectLayout, ScalerMatchesTheReferenceResolution) {
  auto* scaler = canvas_object->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0);
  scaler->SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // Match 0 goes by the width alone: 540 / 1080 = 0.5. The canvas rect is the screen divided by
  // that factor, so children are laid out in 1080 x 1920 units and the transform shrinks them by
  // half.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(canvas_object->GetComponent<RectTransform>()->rect().size(), (Vec2{1080, 1920}));
  EXPECT_FLOAT_EQ(canvas_object->transform().localScale().x, 0.5f);
  // A wider screen matched half way: 2^((log2(1) + log2(0.5)) / 2).
  Screen::SetSize(1080, 960);
  scaler->SetMatchWidthOrHeight(0.5f);
  EXPECT_NEAR(canvas->scaleFactor(), 0.70711f, 1e-4f);
}

}  // namespace
}  // namespace plat
