/*
 * Assembles simple UI pieces in code for the simulators' screens. A caller starts with an overlay
 * canvas and hangs covers, boxes, texts and buttons under it or under each other. The helpers that
 * take a parent build on AddRect, which creates the child object in the parent's own world, and
 * then add what makes the piece visible or clickable.
 */
#include "platform/sdk/sdk_panels.h"

#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace plat::sdk::panels {
namespace {

GameObject& AddRect(GameObject& parent, std::string name, Vec2 anchored, Vec2 size) {
  GameObject* object = parent.world().CreateGameObject(std::move(name), &parent.transform());
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchored);
  return *object;
}

}  // namespace

GameObject& AddOverlayCanvas(std::string name, int sortingOrder) {
  World& world = World::Current();
  GameObject* object = world.CreateGameObject(std::move(name));
  world.DontDestroyOnLoad(object);
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  object->AddComponent<GraphicRaycaster>();
  return *object;
}

GameObject& AddCover(GameObject& parent, std::string name, Color color) {
  GameObject& object = AddRect(parent, std::move(name), {0, 0}, {0, 0});
  auto* rect = object.GetComponent<RectTransform>();
  // Anchors on the parent's opposite corners with zero offsets pin all four edges to the parent,
  // so the cover follows its size. The zero position and size given to AddRect are only
  // placeholders.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  object.AddComponent<Image>()->SetColor(color);
  return object;
}

GameObject& AddBox(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, Color color) {
  GameObject& object = AddRect(parent, std::move(name), anchored, size);
  object.AddComponent<Image>()->SetColor(color);
  return object;
}

Text& AddText(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, std::string text, float fontSize) {
  auto* label = AddRect(parent, std::move(name), anchored, size).AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor(Color::White());
  // Keeps a label from catching taps meant for the button or box beneath it.
  label->SetRaycastTarget(false);
  return *label;
}

Button& AddTextButton(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, std::string label,
                      std::function<void()> onClick) {
  GameObject& object = AddBox(parent, std::move(name), anchored, size, {0.22f, 0.45f, 0.85f, 1});
  // The label takes the button's full size at no offset, so its centred text sits in the middle of
  // the button.
  AddText(object, "Label", {0, 0}, size, std::move(label), 30);
  auto* button = object.AddComponent<Button>();
  // An empty std::function throws when called, so a button without an action gets no listener.
  if (onClick) button->onClick().AddListener(*button, std::move(onClick));
  return *button;
}

}  // namespace plat::sdk::panels
