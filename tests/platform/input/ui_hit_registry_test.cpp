/*
 * Checks which UI elements lie under a point and in what order they are reported. Owners register
 * rectangles, or a callback that does its own hit tests, with one shared registry; a query gathers
 * the hits, leaves out owners that are gone or inactive and puts the topmost first. Input asks the
 * same registry at the current mouse position.
 */
#include "platform/input/ui_hit_registry.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Reduces hits to names so that a whole order can be compared at once.
std::vector<std::string> Names(const std::vector<UiHit>& hits) {
  std::vector<std::string> out;
  for (const UiHit& h : hits) out.push_back(h.gameObject ? h.gameObject->name() : "<gone>");
  return out;
}

TEST(UiHitRegistry, TopmostFirstAndOnlyLiveOwners) {
  World world;
  auto& ui = UiHitRegistry::Get();
  GameObject* panel = world.CreateGameObject("panel");
  GameObject* button = world.CreateGameObject("button", &panel->transform());
  GameObject* popup = world.CreateGameObject("popup");
  ui.AddRect(panel, {0, 0, 540, 960});
  const auto button_id = ui.AddRect(button, {100, 100, 200, 80});
  ui.AddRect(popup, {0, 0, 540, 960}, /*order=*/10);
  // A canvas that does its own hit tests reports its elements in its own order.
  GameObject* a = world.CreateGameObject("canvas item a");
  GameObject* b = world.CreateGameObject("canvas item b");
  // Held as Ref and not as plain pointers, because one item is destroyed later while this callback
  // stays registered.
  ui.AddRaycaster([a = Ref<GameObject>(a), b = Ref<GameObject>(b)](Vec2 p, std::vector<UiHit>& hits) {
    if (p.x >= 0 && p.x < 50) {
      hits.push_back({a, 5});
      hits.push_back({b, 5});
    }
  });

  // The popup wins by its order of 10. Button and panel share the default order, and the button,
  // added later, comes first.
  EXPECT_EQ(Names(ui.RaycastAll({150, 120})), (std::vector<std::string>{"popup", "button", "panel"}));
  // Order 5 puts the canvas items between the popup and the panel, and the two keep the order in
  // which the callback gave them.
  EXPECT_EQ(Names(ui.RaycastAll({10, 10})), (std::vector<std::string>{"popup", "canvas item a", "canvas item b", "panel"}));
  EXPECT_TRUE(ui.RaycastAll({600, 10}).empty());
  EXPECT_FALSE(ui.IsOverUi({-1, 10}));

  popup->SetActive(false);
  world.DestroyImmediate(a);
  EXPECT_EQ(Names(ui.RaycastAll({10, 10})), (std::vector<std::string>{"canvas item b", "panel"}));
  panel->SetActive(false);  // its child goes inactive with it
  ui.Remove(button_id);
  // Removing an unknown id does nothing.
  ui.Remove(999);
  EXPECT_TRUE(ui.RaycastAll({150, 120}).empty());
}

TEST(UiHitRegistry, PointerOverUiUsesTheMousePosition) {
  World world;
  GameObject* hud = world.CreateGameObject("hud");
  // The strip covers y from 900 to 960, so 930 is on it and 480 is not.
  UiHitRegistry::Get().AddRect(hud, {0, 900, 540, 60});
  InputSystem::Get().Push(InputEvent::PointerMove({270, 930}));
  world.Step();
  EXPECT_TRUE(Input::IsPointerOverUi());
  EXPECT_EQ(Names(Input::RaycastUi()), std::vector<std::string>{"hud"});
  InputSystem::Get().Push(InputEvent::PointerMove({270, 480}));
  world.Step();
  EXPECT_FALSE(Input::IsPointerOverUi());
}

}  // namespace
}  // namespace plat
