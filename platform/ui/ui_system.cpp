/*
 * Turns pointer and keyboard input into widget events and answers what UI lies under a screen
 * point. Widgets join through AddGraphic and AddCanvas, and the first to join also hooks the
 * system into the World's hit registry. Each frame BeginFrame refits canvases if the screen
 * changed, then sends typing, mouse and touches. PointerDown stores a Press per pointer id, and
 * PointerUp consumes it to decide on a click. Both rest on RaycastAll, which filters the
 * registered graphics and sorts them topmost first. Targets are held as weak references because
 * handlers may destroy objects.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/camera/screen.h"
#include "platform/input/input_system.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Masks and canvas groups from the graphic up: a mask must contain the
// point; a group must block ray casts, until a group that ignores its
// parents. A canvas that overrides sorting ends the walk.
bool PassesFilters(const GameObject& object, Vec2 point) {
  // Once set, groups further up are ignored, but masks further up still apply.
  bool groups_done = false;
  for (const GameObject* g = &object; g; g = g->ParentObject()) {
    bool last = false;
    for (const auto& c : g->components()) {
      if (!c->IsActiveAndEnabled()) continue;
      // Only marks the end: the other components on the canvas's own object are still checked
      // before the walk stops.
      if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting()) last = true;
      if (dynamic_cast<const RectMask2D*>(c.get())) {
        const auto* rt = g->GetComponent<RectTransform>();
        if (rt && !rt->ContainsScreenPoint(point)) return false;
      }
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && !groups_done) {
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) groups_done = true;
      }
    }
    if (last) return true;
  }
  return true;
}

// Draw order within the world: the root's creation, then sibling indices
// down to the object; a greater key draws later, on top.
std::vector<int> HierarchyKey(const GameObject& object) {
  // The second child of a root's first child, under a root with id 12, pushes 1, 0, 12 and
  // reverses to {12, 0, 1}.
  std::vector<int> key;
  const Transform* t = &object.transform();
  for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
  key.push_back(t->gameObject().GetInstanceID());
  std::reverse(key.begin(), key.end());
  return key;
}

// The nearest object from start upwards with an enabled handler wins, so a press on a label inside
// a button reaches the button.
template <typename Handler>
GameObject* FindHandlerObject(GameObject* start) {
  for (GameObject* g = start; g; g = g->ParentObject())
    for (const auto& c : g->components())
      if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return g;
  return nullptr;
}

// Calls the enabled handlers on one object. It walks weak references taken beforehand, since a
// handler may add or remove components, and checks each again just before its turn.
template <typename Handler, typename Fn>
void Execute(GameObject* target, const char* step, Fn&& fn) {
  if (!target) return;
  std::vector<Ref<Component>> components;
  for (const auto& c : target->components()) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(c)) World::Guard(c, step, [&] { fn(*handler); });
  }
}

}  // namespace

UiSystem& UiSystem::Current() { return World::Current().System<UiSystem>(); }

Vec2 UiSystem::screenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::RefitCanvases() {
  fitted_screen_ = screenSize();
  canvases_.ForEach([](Canvas& c) { c.FitToScreen(); });
}

void UiSystem::Attach(World& world) {
  if (attached_) return;
  attached_ = true;
  // Make the systems BeginFrame reads now, not while the World runs its systems.
  world.System<InputSystem>();
  fitted_screen_ = screenSize();
  // The registry may still hold the callback after this system is gone; lock() then fails and the
  // callback adds no hits. The lock keeps only the pointer cell alive, not the system.
  std::weak_ptr<UiSystem*> weak = self_;
  UiHitRegistry& registry = world.System<UiHitRegistry>();
  registry.AddRaycaster([weak](Vec2 point, std::vector<UiHit>& hits) {
    auto self = weak.lock();
    if (!self) return;
    for (const UiRaycastResult& r : (*self)->RaycastAll(point)) hits.push_back({r.gameObject, r.sortingOrder});
  });
  // A rect under a canvas is aimed at the centre of the rectangle hit tests use.
  registry.SetAimResolver([](const GameObject& object) -> std::optional<Vec2> {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !Canvas::Of(object)) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    // Corners (100, 50) and (300, 150) give (200, 100).
    return (corners[0].xy() + corners[2].xy()) * 0.5f;
  });
}

void UiSystem::AddGraphic(Graphic& g) {
  Attach(g.gameObject().world());
  graphics_.Add(g);
}

void UiSystem::AddCanvas(Canvas& c) {
  Attach(c.gameObject().world());
  canvases_.Add(c);
}

void UiSystem::BeginFrame() {
  // Refitting comes before input, so this frame's hit tests use rects that match the new screen
  // size.
  if (screenSize() != fitted_screen_) RefitCanvases();
  DispatchInput();
}

void UiSystem::DispatchInput() {
  const InputSystem& input = InputSystem::Get();
  // Typing goes first, to the field focused before this frame's presses run handlers that could
  // move the focus.
  DispatchTyping(input);
  // Down is sent before up, so a press and release within the same frame still make a click.
  if (input.GetMouseButtonDown(0)) PointerDown(input.pointerPosition(), kMousePointer);
  if (input.GetMouseButtonUp(0)) PointerUp(input.pointerPosition(), kMousePointer);
  for (const Touch& t : input.touches()) {
    if (t.phase == TouchPhase::Began) PointerDown(t.position, t.fingerId);
    else if (t.phase == TouchPhase::Ended) PointerUp(t.position, t.fingerId);
    else if (t.phase == TouchPhase::Canceled) presses_.erase(t.fingerId);
  }
}

void UiSystem::DispatchTyping(const InputSystem& input) {
  const bool enter = input.GetKeyDown(KeyCode::Return);
  const bool backspace = input.GetKeyDown(KeyCode::Backspace);
  if (input.inputString().empty() && !enter && !backspace) return;
  World* world = World::TryCurrent();
  if (!world) return;
  for (InputField* field : world->FindObjectsOfType<InputField>()) {
    if (!field->isFocused()) continue;
    // Handlers run by the typing may destroy the field, so it is checked again before each further
    // step. Return comes last, so the frame's text lands before the edit ends.
    const Ref<InputField> ref(field);
    field->TypeText(input.inputString());
    if (backspace && ref) ref->Backspace();
    if (enter && ref) ref->DeactivateInputField();
    return;
  }
}

std::vector<UiRaycastResult> UiSystem::RaycastAll(Vec2 screen_point) const {
  struct Hit {
    UiRaycastResult result;
    std::vector<int> key;
  };
  std::vector<Hit> hits;
  graphics_.ForEach([&](Graphic& g) {
    if (!g.raycastTarget() || !g.IsActiveAndEnabled()) return;
    Canvas* canvas = g.canvas();
    if (!canvas) return;
    const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled()) return;
    if (!g.rectTransform().ContainsScreenPoint(screen_point)) return;
    if (!PassesFilters(g.gameObject(), screen_point)) return;
    Hit hit;
    hit.result.gameObject = &g.gameObject();
    hit.result.graphic = &g;
    hit.result.canvas = canvas;
    hit.result.sortingOrder = canvas->EffectiveSortingOrder();
    hit.result.screenPosition = screen_point;
    hit.key = HierarchyKey(g.gameObject());
    hits.push_back(std::move(hit));
  });
  // Order 5 beats order 0 whatever the keys. At equal order, {12, 0, 1} comes before {12, 0},
  // because a longer key with the same start is greater, which puts a child above its parent.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    return a.key > b.key;
  });
  std::vector<UiRaycastResult> out;
  out.reserve(hits.size());
  for (Hit& h : hits) out.push_back(std::move(h.result));
  return out;
}

std::optional<UiRaycastResult> UiSystem::Raycast(Vec2 screen_point) const {
  auto all = RaycastAll(screen_point);
  if (all.empty()) return std::nullopt;
  return all.front();
}

bool UiSystem::PointerDown(Vec2 screen_point, int pointer_id) {
  const auto hit = Raycast(screen_point);
  GameObject* start = hit ? hit->gameObject.Get() : nullptr;
  GameObject* down = FindHandlerObject<IPointerDownHandler>(start);
  GameObject* click = FindHandlerObject<IPointerClickHandler>(start);
  // With no down handler the click object stands in, so it can still get the up event. A press
  // that hits nothing is stored too, with empty targets, and its release then sends no event.
  presses_[pointer_id] = Press{down ? down : click, click, screen_point};

  PointerEventData event;
  event.pointerId = pointer_id;
  event.position = event.pressPosition = screen_point;
  if (hit) {
    event.hitObject = hit->gameObject;
    event.hitGraphic = hit->graphic;
  }
  Execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
  return hit.has_value();
}

void UiSystem::PointerUp(Vec2 screen_point, int pointer_id) {
  auto it = presses_.find(pointer_id);
  if (it == presses_.end()) return;
  // Copied and erased before handlers run, so one that sends events for the same pointer id meets
  // no stale press.
  const Press press = it->second;
  presses_.erase(it);

  const auto hit = Raycast(screen_point);
  PointerEventData event;
  event.pointerId = pointer_id;
  event.position = screen_point;
  event.pressPosition = press.position;
  if (hit) {
    event.hitObject = hit->gameObject;
    event.hitGraphic = hit->graphic;
  }
  // The up event goes to the object that was pressed, even when the release lands elsewhere.
  Execute<IPointerUpHandler>(press.pressed.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
  GameObject* click = FindHandlerObject<IPointerClickHandler>(hit ? hit->gameObject.Get() : nullptr);
  // The handler is looked up again from the release point, so sliding from a button's icon to its
  // label still clicks, while sliding off to another button does not.
  if (click && click == press.clickTarget.Get())
    Execute<IPointerClickHandler>(click, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

void UiSystem::PointerClick(Vec2 screen_point, int pointer_id) {
  PointerDown(screen_point, pointer_id);
  PointerUp(screen_point, pointer_id);
}

}  // namespace plat
