/*
 * Builds small widget trees out of nested helpers. AddRect makes the child object and its rect,
 * and AddImage and AddLabel put a graphic on such a rect. The button, toggle, dropdown and input
 * field stack these and add their control component last, so the parts it is wired to already
 * exist.
 */
#include "framework/ui/ui_build.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"

namespace VeltoEngine::UI {
namespace {

const plat::Color kButtonColor{0.22f, 0.45f, 0.85f, 1};
const plat::Color kFieldColor{0.95f, 0.95f, 0.95f, 1};
const plat::Color kLabelColor = plat::Color::White();
// Dark, because captions and typed text sit on the near-white field colour.
const plat::Color kFieldTextColor{0.1f, 0.1f, 0.1f, 1};

}  // namespace

plat::GameObject& AddRect(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size) {
  plat::GameObject* object = parent.world().CreateGameObject(std::move(name), &parent.transform());
  plat::RectTransform* rect = object->AddComponent<plat::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchored);
  return *object;
}

plat::GameObject& AddStretchedRect(plat::GameObject& parent, std::string name) {
  plat::GameObject& object = AddRect(parent, std::move(name), {0, 0}, {0, 0});
  plat::RectTransform* rect = object.GetComponent<plat::RectTransform>();
  // The anchors go to opposite corners of the parent, so zero offsets put each edge on the
  // parent's edge, and the rect follows when the parent is resized.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return object;
}

void PinToAnchor(plat::Component& widget, plat::Vec2 anchor, plat::Vec2 anchored, plat::Vec2 size) {
  plat::RectTransform& rect = plat::RectTransform::Of(widget);
  // With both anchors on one point the size delta is the full size, whatever the parent measures.
  // Anchor (1, 1) with anchored (-20, -20) puts the pivot 20 units in from the parent's top right
  // corner.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
}

plat::Image& AddImage(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                      plat::Color color) {
  auto* image = AddRect(parent, std::move(name), anchored, size).AddComponent<plat::Image>();
  image->SetColor(color);
  return *image;
}

plat::Text& AddLabel(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                     std::string text, float fontSize) {
  auto* label = AddRect(parent, std::move(name), anchored, size).AddComponent<plat::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetAlignment(plat::TextAlignment::Center);
  label->SetColor(kLabelColor);
  // Labels lie on top of the buttons and boxes they describe; as raycast targets they would take
  // the clicks meant for those.
  label->SetRaycastTarget(false);
  return *label;
}

plat::Button& AddButton(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                        std::string label, std::function<void()> onClick) {
  plat::Image& image = AddImage(parent, std::move(name), anchored, size, kButtonColor);
  plat::GameObject& object = image.gameObject();
  AddLabel(object, "Label", {0, 0}, size, std::move(label), 30);
  auto* button = object.AddComponent<plat::Button>();
  // An empty function is not registered, since calling one would throw.
  if (onClick) button->onClick().AddListener(*button, std::move(onClick));
  return *button;
}

plat::Toggle& AddToggle(plat::GameObject& parent, std::string name, plat::Vec2 anchored, std::string label) {
  plat::Image& box = AddImage(parent, std::move(name), anchored, {56, 56}, kFieldColor);
  plat::Image& check = AddImage(box.gameObject(), "Checkmark", {0, 0}, {36, 36}, {0.2f, 0.7f, 0.3f, 1});
  check.SetRaycastTarget(false);
  // Centred at 170 and 260 wide, the label starts at 40, which leaves 12 units to the box's right
  // edge at 28.
  AddLabel(box.gameObject(), "Label", {170, 0}, {260, 56}, std::move(label), 28);
  auto* toggle = box.gameObject().AddComponent<plat::Toggle>();
  toggle->SetGraphic(&check);
  return *toggle;
}

plat::Dropdown& AddDropdown(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size) {
  plat::Image& box = AddImage(parent, std::move(name), anchored, size, kFieldColor);
  plat::Text& caption = AddLabel(box.gameObject(), "Label", {0, 0}, size, "", 28);
  // Replaces the white that AddLabel sets, which would hardly show on the field colour.
  caption.SetColor(kFieldTextColor);
  auto* dropdown = box.gameObject().AddComponent<plat::Dropdown>();
  dropdown->SetCaptionText(&caption);
  return *dropdown;
}

plat::InputField& AddInputField(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                                std::string placeholder) {
  plat::Image& box = AddImage(parent, std::move(name), anchored, size, kFieldColor);
  // The hint and the typed text are separate labels over the same area, so each keeps its own
  // colour and the field is given a pointer to both.
  plat::Text& hint = AddLabel(box.gameObject(), "Placeholder", {0, 0}, size, std::move(placeholder), 28);
  hint.SetColor({0.5f, 0.5f, 0.5f, 1});
  plat::Text& text = AddLabel(box.gameObject(), "Text", {0, 0}, size, "", 28);
  text.SetColor(kFieldTextColor);
  auto* field = box.gameObject().AddComponent<plat::InputField>();
  field->SetTextComponent(&text);
  field->SetPlaceholder(&hint);
  return *field;
}

}  // namespace VeltoEngine::UI
