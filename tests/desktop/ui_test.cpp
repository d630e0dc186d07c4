// The engine's widgets on screen: drawn where the UI system hits them, in
// its order, with toggles, tints and group alpha applied.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/desktop/ui_draw_list.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/outline.h"
#include "platform/ui/toast.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "desktop/support/desktop_fixture.h"

namespace plat::desktop::testing {
namespace {

class UiTest : public DesktopFixture {
 protected:
  // The fixture makes the world, so its SetUp has to run before the canvas is created.
  void SetUp() override {
    DesktopFixture::SetUp();
    canvas = world->CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }

  // Adds a graphic of type T under `parent`, or straight under the canvas when none is given.
  // Children are drawn in creation order, so a widget added later covers its earlier siblings.
  // Positions are offsets from the parent's centre, with y growing upwards.
  template <typename T>
  T* AddWidget(const char* name, Vec2 anchored, Vec2 size, Color color, GameObject* parent = nullptr) {
    GameObject* object = world->CreateGameObject(name, &(parent ? parent : canvas)->transform());
    auto* widget = object->AddComponent<T>();
    widget->SetColor(color);
    RectTransform& rt = RectTransform::Of(*widget);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return widget;
  }

  // Owned by the world and made anew for each test.
  GameObject* canvas = nullptr;
};

TEST_F(UiTest, AnImageIsDrawnOverItsHitRectAndALaterSiblingOnTop) {
  AddWidget<Image>("Back", {0, 0}, {200, 200}, {1, 0, 0, 1});
  // Back covers x from -100 to 100 around the centre and Front from 0 to 100. So -60 shows Back
  // alone, while at +60 the two overlap and Front must win, both in the pixels and in the hit
  // test.
  AddWidget<Image>("Front", {50, 0}, {100, 100}, {0, 0, 1, 1});
  ASSERT_TRUE(RunFrames(1));
  const Vec2 centre{Screen::kHeadlessWidth * 0.5f, Screen::kHeadlessHeight * 0.5f};
  EXPECT_LE(ColorDistance(PixelAt(centre + Vec2{-60, 0}), {1, 0, 0, 1}), 2);
  EXPECT_LE(ColorDistance(PixelAt(centre + Vec2{60, 0}), {0, 0, 1, 1}), 2);
  const auto hit = UiSystem::Current().Raycast(centre + Vec2{60, 0});
  ASSERT_TRUE(hit) << "only a graphic the hit test finds";
  EXPECT_EQ(hit->gameObject->name(), "Front");
}

TEST_F(UiTest, ALabelPaintsItsTextInsideItsRect) {
  auto* label = AddWidget<Text>("CupsLeft", {0, 0}, {300, 80}, {1, 1, 1, 1});
  label->SetText("<b>42</b>");
  label->SetFontSize(60);
  label->SetAlignment(TextAlignment::Center);
  ASSERT_TRUE(RunFrames(1));
  int white = 0;
  // The 300 by 80 rect centred on a 540 by 960 screen spans x 120 to 420 and y 440 to 520. Every
  // second pixel each way gives 150 * 40 = 6000 samples, of which the digits' strokes need to fill
  // just over 50.
  for (int x = 120; x < 420; x += 2)
    for (int y = 440; y < 520; y += 2) white += ColorDistance(PixelAt({static_cast<float>(x), static_cast<float>(y)}), Color::White()) < 30;
  EXPECT_GT(white, 50) << "the digits show";
  const auto items = CollectUiDrawList(*world, nullptr);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "42") << "tags are not shown";
  EXPECT_FLOAT_EQ(items[0].pixelSize, 60);
}

TEST_F(UiTest, AToggleThatIsOffHidesItsCheckMark) {
  auto* box = AddWidget<Image>("Toggle", {0, 0}, {80, 80}, {0.3f, 0.3f, 0.3f, 1});
  auto* check = AddWidget<Image>("Check", {0, 0}, {40, 40}, {0, 1, 0, 1}, &box->gameObject());
  auto* toggle = box->gameObject().AddComponent<Toggle>();
  toggle->SetGraphic(check);
  // Set without notifying, since only the drawing is tested. The list is collected from the
  // widgets' present state, so no frame has to run between the changes.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(CollectUiDrawList(*world, nullptr).size(), 1u);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(CollectUiDrawList(*world, nullptr).size(), 2u);
}

TEST_F(UiTest, ACanvasGroupsAlphaFadesWhatIsBelowIt) {
  GameObject* panel = world->CreateGameObject("Panel", &canvas->transform());
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  AddWidget<Image>("Faded", {0, 0}, {100, 100}, {1, 1, 1, 1}, panel);
  const auto items = CollectUiDrawList(*world, nullptr);
  // The panel has no graphic of its own, so the image is the only item. Its alpha is its own 1
  // times the group's 0.5.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}

TEST_F(UiTest, ALabelStandingInTheSceneIsPlacedThroughTheMainCamera) {
  // Placed ten units from the label and looking at it, so the label's origin must project onto the
  // middle of the screen.
  AddMainCamera(*world, {0, 0, -10}, {0, 0, 0});
  GameObject* object = world->CreateGameObject("WorldLabel");
  object->transform().SetPosition({0, 0, 0});
  auto* label = object->AddComponent<Text>();
  label->SetText("12");
  label->SetFontSize(36);
  // A label outside any canvas needs a camera to be placed, unlike the canvas widgets, whose tests
  // pass null.
  const auto items = CollectUiDrawList(*world, Camera::main());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].inWorld);
  EXPECT_NEAR(items[0].corners[0].x, Screen::kHeadlessWidth * 0.5f, 0.5f);
  // For the size below, the view at ten units is 2 * 10 * tan(30°) = 11.55 units high, so one unit
  // takes 960 / 11.55, about 83.1 pixels.
  EXPECT_NEAR(items[0].corners[0].y, Screen::kHeadlessHeight * 0.5f, 0.5f);
  // One unit tall at ten units from a 60 degree camera on a 960 pixel screen.
  EXPECT_NEAR(items[0].pixelSize, 960.0f / (2 * 10 * std::tan(30 * kDeg2Rad)), 1.0f);
}

TEST_F(UiTest, AnOutlineGoesBehindItsLabel) {
  auto* label = AddWidget<Text>("Title", {0, 0}, {300, 80}, {1, 1, 1, 1});
  label->SetText("Level 1");
  auto* outline = label->gameObject().AddComponent<Outline>();
  outline->SetEffectColor({0, 0, 0, 1});
  outline->SetEffectDistance({2, -2});
  const auto items = CollectUiDrawList(*world, nullptr);
  // Items are listed from back to front, so the label comes last, at index 4, and its copies lie
  // under it.
  ASSERT_EQ(items.size(), 5u) << "four offset copies, then the label";
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i].color, (Color{0, 0, 0, 1}));
    // Each copy is shifted by 2 pixels both across and up or down, which makes a distance of
    // sqrt(4 + 4) = sqrt(8).
    EXPECT_EQ((items[i].corners[0] - items[4].corners[0]).Length(), std::sqrt(8.0f));
  }
  EXPECT_EQ(items[4].color, Color::White());
  outline->SetEnabled(false);
  EXPECT_EQ(CollectUiDrawList(*world, nullptr).size(), 1u);
}

TEST_F(UiTest, LiveParticlesOfACanvasSystemAreDotsWhereTheyAre) {
  GameObject* effect = world->CreateGameObject("Sparkles", &canvas->transform());
  auto* system = effect->AddComponent<ParticleSystem>();
  // Without this the system could start by itself and add particles to the three emitted by hand.
  system->main().playOnAwake = false;
  system->main().startSize = 10;
  system->main().startSpeed = 0;
  system->main().startColor = {1, 0.8f, 0, 1};
  system->main().simulationSpace = ParticleSimulationSpace::World;
  // With no shape and no start speed, the particles stay at the point where they were emitted.
  system->shape().enabled = false;
  system->Emit(3);
  const auto items = CollectUiDrawList(*world, nullptr);
  ASSERT_EQ(items.size(), 3u);
  for (const UiDrawItem& dot : items) {
    EXPECT_EQ(dot.shape, UiShape::Dot);
    // A dot's pixelSize is its radius: half the start size of 10.
    EXPECT_FLOAT_EQ(dot.pixelSize, 5);
    EXPECT_EQ(dot.color, (Color{1, 0.8f, 0, 1}));
  }
  system->Clear();
  EXPECT_TRUE(CollectUiDrawList(*world, nullptr).empty());
}

TEST_F(UiTest, TheToastShowsOverEverythingForItsTime) {
  AddWidget<Image>("Panel", {0, 0}, {540, 960}, {1, 1, 1, 1});
  Toast::Show("Failed to load Reward Ad!", 1.0f);
  ASSERT_TRUE(RunFrames(1));
  auto items = CollectUiDrawList(*world, nullptr);
  // The panel and two items of the toast, whose text is the very last and so is painted over
  // everything else.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.back().text, "Failed to load Reward Ad!");
  // One second is 60 frames; the extra one takes the clock past the end, leaving just the panel.
  ASSERT_TRUE(RunFrames(61));
  EXPECT_EQ(CollectUiDrawList(*world, nullptr).size(), 1u) << "gone after its second";
}

}  // namespace
}  // namespace plat::desktop::testing
