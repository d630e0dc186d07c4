/*
 * Checks which graphic lies on top at a screen point and which button a click there reaches. Tests
 * stack images around the screen centre and ask for the topmost hit by name; later ones add
 * buttons and send presses, first straight to the UI system, then as queued input events that take
 * effect when the world steps. Taking a hit and firing a handler are separate matters: an image
 * without a button, or a button that is not interactable, still takes the hit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// A 540 x 960 screen: a root canvas's centre is (270, 480).
constexpr Vec2 kCentre{270, 480};

class UiRaycast : public ::testing::Test {
 protected:
  GameObject* MakeCanvas(const std::string& name, int order, bool raycaster = true) {
    GameObject* go = world.CreateGameObject(name);
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    if (raycaster) go->AddComponent<GraphicRaycaster>();
    return go;
  }
  // A 100 x 100 image centred on the screen centre plus `offset`.
  Image* MakeImage(GameObject* parent, const std::string& name, Vec2 offset = {}) {
    GameObject* go = world.CreateGameObject(name, &parent->transform());
    auto* image = go->AddComponent<Image>();
    image->rectTransform().SetAnchoredPosition(offset);
    return image;
  }
  // An empty string means no hit; a hit without a game object gives the same answer.
  std::string TopName(Vec2 p) {
    auto hit = UiSystem::Current().Raycast(p);
    return hit && hit->gameObject ? hit->gameObject->name() : "";
  }

  World world;
};

TEST_F(UiRaycast, HigherSortingOrderWinsThenLaterInHierarchy) {
  GameObject* high = MakeCanvas("High", 5);
  GameObject* low = MakeCanvas("Low", 0);  // created later, but sorted below
  MakeImage(low, "LowImage");
  MakeImage(high, "HighImage");
  EXPECT_EQ(TopName(kCentre), "HighImage");

  high->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(TopName(kCentre), "LowImage");

  Image* parent = MakeImage(low, "Parent");
  Image* child = MakeImage(&parent->gameObject(), "Child");
  EXPECT_EQ(TopName(kCentre), "Child") << "children draw over their parents, the last sibling on top";
  // Child is Parent's only child, so this move changes nothing. Moving Parent takes its whole
  // subtree along and leaves LowImage last, hence on top.
  child->transform().SetAsFirstSibling();
  parent->transform().SetAsFirstSibling();
  EXPECT_EQ(TopName(kCentre), "LowImage");

  // Hits come front to back: LowImage, Child, Parent, then HighImage, whose canvas now has order
  // -1.
  const auto all = UiSystem::Current().RaycastAll(kCentre);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.back().gameObject->name(), "HighImage");
}

TEST_F(UiRaycast, CanvasGroupThatDoesNotBlockLetsHitsThrough) {
  struct Case {
    bool panel_blocks;
    bool button_ignores_parents;
    bool button_blocks;
    const char* expected;
  };
  // In the last row the button's own group lets the hit through; ignoring the parents does not
  // alter that, so the panel behind takes it.
  const Case cases[] = {
      {true, false, true, "Button"},
      {false, false, true, "Background"},  // a group lets its whole subtree through
      {false, true, true, "Button"},       // unless a group below ignores its parents
      {true, true, false, "Panel"},
  };
  for (const Case& c : cases) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeImage(canvas, "Background");
    Image* panel = MakeImage(canvas, "Panel");
    Image* button = MakeImage(&panel->gameObject(), "Button");
    panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.panel_blocks);
    auto* group = button->gameObject().AddComponent<CanvasGroup>();
    group->SetIgnoreParentGroups(c.button_ignores_parents);
    group->SetBlocksRaycasts(c.button_blocks);
    EXPECT_EQ(TopName(kCentre), c.expected)
        << "panel blocks " << c.panel_blocks << ", button ignores parents " << c.button_ignores_parents;
    // The cases share one world and one screen point, so a canvas left over would stack with the
    // next case's and could answer in its place.
    world.DestroyImmediate(canvas);
  }
}

TEST_F(UiRaycast, AlphaZeroStillBlocksAndDisabledGroupsDoNotCount) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage(canvas, "Background");
  Image* panel = MakeImage(canvas, "Panel");
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  EXPECT_EQ(TopName(kCentre), "Panel") << "an invisible group still takes hits";
  EXPECT_FLOAT_EQ(panel->DrawColor().a, 0);
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(TopName(kCentre), "Background");
  // The blocking flag is still false, but a disabled group has no say, so the panel is hit as if
  // it had none.
  group->SetEnabled(false);
  EXPECT_EQ(TopName(kCentre), "Panel");
}

TEST_F(UiRaycast, SkipsWhatCannotBeHit) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage(canvas, "Background");
  Image* top = MakeImage(canvas, "Top");

  top->SetRaycastTarget(false);
  EXPECT_EQ(TopName(kCentre), "Background") << "not a raycast target";
  top->SetRaycastTarget(true);
  top->gameObject().SetActive(false);
  EXPECT_EQ(TopName(kCentre), "Background") << "inactive";
  top->gameObject().SetActive(true);
  EXPECT_EQ(TopName(kCentre), "Top");

  // The images reach 50 px from the centre, so x = 321 misses while the corner (320, 530) still
  // hits.
  EXPECT_EQ(TopName(kCentre + Vec2{51, 0}), "") << "outside every rect";
  EXPECT_EQ(TopName(kCentre + Vec2{50, 50}), "Top") << "edges belong to the rect";

  top->transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(TopName(kCentre), "Background") << "scaled to nothing";

  // Order 10 puts this canvas above the other, so its image would win if it took part at all.
  GameObject* silent = MakeCanvas("NoRaycaster", 10, false);
  MakeImage(silent, "Unreachable");
  EXPECT_EQ(TopName(kCentre), "Background") << "a canvas without a ray caster takes no hits";
}

TEST_F(UiRaycast, NestedCanvasSortsOnItsOwnOnlyWhenOverriding) {
  GameObject* back = MakeCanvas("Back", 0);
  GameObject* front = MakeCanvas("Front", 1);
  MakeImage(front, "FrontImage");
  GameObject* overlay = world.CreateGameObject("Overlay", &back->transform());
  overlay->AddComponent<RectTransform>();
  auto* nested = overlay->AddComponent<Canvas>();
  // With a ray caster of its own, the overlay loses the first check through sorting and not for
  // want of one.
  overlay->AddComponent<GraphicRaycaster>();
  nested->SetSortingOrder(100);
  MakeImage(overlay, "OverlayImage");
  EXPECT_EQ(TopName(kCentre), "FrontImage") << "without override it sorts with its root";
  // Until now the overlay sorted with Back at 0, below Front at 1; from here its own 100 applies.
  nested->SetOverrideSorting(true);
  EXPECT_EQ(TopName(kCentre), "OverlayImage");
}

TEST_F(UiRaycast, RectMaskClipsItsChildren) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Image* viewport = MakeImage(canvas, "Viewport");
  viewport->gameObject().AddComponent<RectMask2D>();
  // The item covers x 300 to 400 and the viewport 220 to 320. At x = 310 both are present; at 370
  // only the item is, and the mask removes it there.
  Image* item = MakeImage(&viewport->gameObject(), "Item", {80, 0});
  item->rectTransform().SetSizeDelta({100, 100});
  EXPECT_EQ(TopName(kCentre + Vec2{40, 0}), "Item");
  EXPECT_EQ(TopName(kCentre + Vec2{100, 0}), "") << "the part outside the viewport is clipped";
}

TEST_F(UiRaycast, PressAndReleaseOverOneButtonClickIt) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Image* left = MakeImage(canvas, "Left", {-100, 0});
  Image* right = MakeImage(canvas, "Right", {100, 0});
  auto* left_button = left->gameObject().AddComponent<Button>();
  auto* right_button = right->gameObject().AddComponent<Button>();
  int left_clicks = 0, right_clicks = 0;
  left_button->onClick().AddListener(*left_button, [&] { ++left_clicks; });
  right_button->onClick().AddListener(*right_button, [&] { ++right_clicks; });

  UiSystem& ui = UiSystem::Current();
  ui.PointerClick(kCentre + Vec2{-100, 0});
  EXPECT_EQ(left_clicks, 1);
  // Press and release must land on the same button: the press on Left is accepted, yet the release
  // over Right fires neither.
  EXPECT_TRUE(ui.PointerDown(kCentre + Vec2{-100, 0}));
  ui.PointerUp(kCentre + Vec2{100, 0});
  EXPECT_EQ(left_clicks, 1) << "released over another button";
  EXPECT_EQ(right_clicks, 0);
  EXPECT_FALSE(ui.PointerDown(kCentre)) << "between the buttons";

  // An image over a button without its own handler takes the click away.
  Image* cover = MakeImage(canvas, "Cover", {100, 0});
  // Cover is a later sibling with no button on it or above it in the hierarchy, so the click ends
  // there and is not handed to Right behind it.
  ui.PointerClick(kCentre + Vec2{100, 0});
  EXPECT_EQ(right_clicks, 0);
  cover->SetRaycastTarget(false);
  ui.PointerClick(kCentre + Vec2{100, 0});
  EXPECT_EQ(right_clicks, 1);

  // A group that forbids interaction keeps the button from firing but still takes the hit.
  canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
  ui.PointerClick(kCentre + Vec2{100, 0});
  EXPECT_EQ(right_clicks, 1);
  EXPECT_EQ(TopName(kCentre + Vec2{100, 0}), "Right");
}

// The label lies over the body and takes the hit but has no handler, so the click climbs to the
// button on its parent. A sibling lying on top has no such way up and swallows the click.
TEST_F(UiRaycast, ChildGraphicOfAButtonClicksTheButton) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Image* body = MakeImage(canvas, "Body");
  auto* button = body->gameObject().AddComponent<Button>();
  MakeImage(&body->gameObject(), "Label");
  int clicks = 0;
  button->onClick().AddListener(*button, [&] { ++clicks; });
  UiSystem::Current().PointerClick(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiRaycast, InputFramesDriveClicksAndPointerOverUi) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Image* image = MakeImage(canvas, "Play");
  auto* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener(*button, [&] { ++clicks; });

  InputSystem& input = InputSystem::Get();
  // Pushed events wait in a queue until the world steps, so each check of their effect needs a
  // step before it.
  input.Push(InputEvent::PointerMove(kCentre));
  world.Step();
  EXPECT_TRUE(Input::IsPointerOverUi());
  ASSERT_FALSE(Input::RaycastUi().empty());
  EXPECT_EQ(Input::RaycastUi().front().gameObject->name(), "Play");

  input.Push(InputEvent::PointerDown(kCentre));
  world.Step();
  EXPECT_EQ(clicks, 0);
  input.Push(InputEvent::PointerUp(kCentre));
  world.Step();
  EXPECT_EQ(clicks, 1);

  // Begin and end reach the same frame, so a state sampled once a frame would not show the finger
  // down; the click has to come from the events themselves.
  input.Push(InputEvent::Touch(InputEventType::TouchBegin, 3, kCentre));
  input.Push(InputEvent::Touch(InputEventType::TouchEnd, 3, kCentre));
  world.RunFrames(2);
  EXPECT_EQ(clicks, 2) << "a tap within one frame still clicks";

  input.Push(InputEvent::PointerMove({5, 5}));
  world.Step();
  EXPECT_FALSE(Input::IsPointerOverUi());
}

// A listener is tied to the object passed as its owner, not to the button. The count is read after
// the click, so the test leaves open whether removal happens at destruction or at the next call.
TEST_F(UiRaycast, ListenerOfADestroyedOwnerIsNeverCalled) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Image* image = MakeImage(canvas, "Image");
  auto* button = image->gameObject().AddComponent<Button>();
  GameObject* owner = world.CreateGameObject("Owner");
  int calls = 0;
  button->onClick().AddListener(*owner, [&] { ++calls; });
  world.DestroyImmediate(owner);
  button->Click();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

}  // namespace
}  // namespace plat
