#include "platform/input/scripted_input.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/camera/camera.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Slack for summed frame steps landing a hair before a scripted time.
constexpr double kTimeSlack = 1e-6;
// A drag's object is steered along its path for this share of the time; the
// rest lets it settle above the target.
constexpr double kDragTravelShare = 0.6;
constexpr float kDragReach = 0.05f;  // world x and z
constexpr float kDragGain = 0.5f;

const GameObject* FirstDescendant(const Transform& parent, std::string_view name) {
  for (const Transform* child : parent.children()) {
    const GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    if (object.name() == name) return &object;
    if (const GameObject* found = FirstDescendant(*child, name)) return found;
  }
  return nullptr;
}

// "A" or "A/B/...": each name after the first is the first active descendant
// of that name under the object before it; A is an active object.
const GameObject* FindScripted(std::string_view path) {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  size_t slash = path.find('/');
  const GameObject* object = world->Find(path.substr(0, slash));
  while (object && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    object = FirstDescendant(object->transform(), path.substr(0, slash));
  }
  return object;
}

Vec3 AimPoint(const GameObject& object) {
  for (Collider* c : object.GetComponentsInChildren<Collider>())
    if (c->IsActiveAndEnabled()) return c->bounds().center;
  return object.transform().position();
}

// The screen point of a named object, or nothing with the reason logged.
std::optional<Vec2> ScreenPointOf(const ScriptedEvent& e) {
  const char* verb = e.action == ScriptedAction::Drag ? "drag " : "tap ";
  auto fail = [&](const std::string& why) {
    Log::Warning("Input script line " + std::to_string(e.line) + ": " + verb + e.object + " skipped: " + why);
    return std::nullopt;
  };
  if (e.action == ScriptedAction::Drag && !FindScripted(e.target)) return fail("no active target " + e.target);
  const GameObject* object = FindScripted(e.object);
  if (!object) return fail("no active object of that name");
  if (const auto aim = UiHitRegistry::Get().AimPoint(*object)) return aim;
  const Camera* camera = Camera::main();
  if (!camera) return fail("no main camera");
  const Vec3 screen = camera->WorldToScreenPoint(AimPoint(*object));
  if (!(screen.z > 0)) return fail("it is behind the main camera");
  return screen.xy();
}

bool MovesPointerButton(const ScriptedEvent& e) {
  return e.action == ScriptedAction::TapObject || e.action == ScriptedAction::Drag || e.action == ScriptedAction::Click ||
         e.action == ScriptedAction::Down || e.action == ScriptedAction::Up;
}

}  // namespace

void ScriptedInput::Poll(double now, std::vector<InputEvent>& events) {
  pointer_edge_ = false;
  for (const InputEvent& release : releases_) {
    pointer_edge_ = pointer_edge_ || release.type == InputEventType::PointerUp;
    events.push_back(release);
  }
  releases_.clear();
  if (drag_) StepDrag(now, events);
  while (!drag_ && next_ < events_.size() && events_[next_].time <= now + kTimeSlack) {
    const ScriptedEvent& e = events_[next_];
    if (MovesPointerButton(e) && pointer_edge_) break;  // one press or release per frame
    ++next_;
    Deliver(e, now, events);
  }
}

void ScriptedInput::StepDrag(double now, std::vector<InputEvent>& out) {
  const ScriptedEvent& e = *drag_->event;
  const GameObject* object = FindScripted(e.object);
  const GameObject* target = FindScripted(e.target);
  const Camera* camera = Camera::main();
  const bool over = now + kTimeSlack >= drag_->start + e.seconds;
  if (!object || !target || !camera || over) {
    if (!object || !target || !camera) {
      Log::Warning("Input script line " + std::to_string(e.line) + ": drag " + e.object + " released early: " +
                   (!camera ? "no main camera" : "the object or its target is gone"));
    } else {
      const Vec3 at = object->transform().position(), goal = target->transform().position();
      if (std::abs(at.x - goal.x) > kDragReach || std::abs(at.z - goal.z) > kDragReach)
        Log::Warning("Input script line " + std::to_string(e.line) + ": drag " + e.object + " did not reach " +
                     e.target + " in time; released where it is");
    }
    out.push_back(InputEvent::PointerUp(drag_->pointer));
    pointer_edge_ = true;
    drag_.reset();
    return;
  }
  // Aim at the target's x and z at the object's own height, so perspective
  // does not shift where it lands.
  const Vec3 at = object->transform().position(), goal = target->transform().position();
  const Vec2 now_screen = camera->WorldToScreenPoint(at).xy();
  const Vec2 goal_screen = camera->WorldToScreenPoint({goal.x, at.y, goal.z}).xy();
  const double share = (now - drag_->start) / (e.seconds * kDragTravelShare);
  const float t = static_cast<float>(share < 1 ? share : 1);
  const Vec2 wanted = drag_->from + (goal_screen - drag_->from) * t;
  // Half the error a frame: a window delivers the pointer a frame late, and a
  // full correction would then swing back and forth around the path.
  drag_->pointer = drag_->pointer + (wanted - now_screen) * kDragGain;
  out.push_back(InputEvent::PointerMove(drag_->pointer));
}

void ScriptedInput::Deliver(const ScriptedEvent& e, double now, std::vector<InputEvent>& out) {
  switch (e.action) {
    case ScriptedAction::Drag: {
      const auto point = ScreenPointOf(e);
      if (!point) return;
      const Camera* camera = Camera::main();
      const GameObject* object = FindScripted(e.object);
      const Vec2 from = camera && object ? camera->WorldToScreenPoint(object->transform().position()).xy() : *point;
      out.push_back(InputEvent::PointerDown(*point));
      pointer_edge_ = true;
      drag_ = Drag{&e, now, *point, from};
      return;
    }
    case ScriptedAction::TapObject: {
      const auto point = ScreenPointOf(e);
      if (!point) return;
      out.push_back(InputEvent::PointerDown(*point));
      releases_.push_back(InputEvent::PointerUp(*point));
      pointer_edge_ = true;
      return;
    }
    case ScriptedAction::Click:
      out.push_back(InputEvent::PointerDown(e.point));
      releases_.push_back(InputEvent::PointerUp(e.point));
      pointer_edge_ = true;
      return;
    case ScriptedAction::Down:
    case ScriptedAction::Up:
      out.push_back(e.action == ScriptedAction::Down ? InputEvent::PointerDown(e.point) : InputEvent::PointerUp(e.point));
      pointer_edge_ = true;
      return;
    case ScriptedAction::Move:
      out.push_back(InputEvent::PointerMove(e.point));
      return;
    case ScriptedAction::Key:
      out.push_back(InputEvent::KeyDown(e.key));
      releases_.push_back(InputEvent::KeyUp(e.key));
      return;
    case ScriptedAction::KeyDown:
      out.push_back(InputEvent::KeyDown(e.key));
      return;
    case ScriptedAction::KeyUp:
      out.push_back(InputEvent::KeyUp(e.key));
      return;
    case ScriptedAction::Scroll:
      out.push_back(InputEvent::Scroll({0, e.scroll}));
      return;
    case ScriptedAction::Type:
      out.push_back(InputEvent::TextInput(e.text));
      return;
    case ScriptedAction::Clock:
      if (!DeviceClock::Current().Shift(std::chrono::seconds(e.clock_shift))) {
        Log::Warning("Input script line " + std::to_string(e.line) + ": clock skipped: the device clock cannot be moved "
                     "(run with --clock)");
      }
      return;
  }
}

}  // namespace plat
