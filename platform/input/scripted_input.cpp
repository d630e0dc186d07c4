/*
 * Feeds the due events of a script into the frame's input events, one Poll per frame. Poll first
 * sends the releases left by the previous call, then walks the script in list order and hands each
 * due event to Deliver, which emits input events or shifts the device clock. Both share
 * pointer_edge_, which holds back a second pointer press or release, and releases_, which carries
 * the second half of a tap, click or key to the next call. An object tap gets its screen point
 * only on delivery.
 */
#include "platform/input/scripted_input.h"

#include <optional>
#include <string>

#include "platform/camera/camera.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/time/device_clock.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Slack for summed frame steps landing a hair before a scripted time.
constexpr double kTimeSlack = 1e-6;

Vec3 AimPoint(const GameObject& object) {
  for (Collider* c : object.GetComponentsInChildren<Collider>())
    if (c->IsActiveAndEnabled()) return c->bounds().center;
  return object.transform().position();
}

// The screen point of a named object, or nothing with the reason logged.
std::optional<Vec2> ScreenPointOf(const ScriptedEvent& e) {
  auto fail = [&](const std::string& why) {
    Log::Warning("Input script line " + std::to_string(e.line) + ": tap " + e.object + " skipped: " + why);
    return std::nullopt;
  };
  World* world = World::TryCurrent();
  const GameObject* object = world ? world->Find(e.object) : nullptr;
  if (!object) return fail("no active object of that name");
  // The UI is asked first, so an object it lays out can be tapped with no main camera.
  if (const auto aim = UiHitRegistry::Get().AimPoint(*object)) return aim;
  const Camera* camera = Camera::main();
  if (!camera) return fail("no main camera");
  const Vec3 screen = camera->WorldToScreenPoint(AimPoint(*object));
  // Written as a negation so that a NaN depth is rejected along with zero and negative ones.
  if (!(screen.z > 0)) return fail("it is behind the main camera");
  return screen.xy();
}

// Key events are left out, so several of them can go out in one poll.
bool MovesPointerButton(const ScriptedEvent& e) {
  return e.action == ScriptedAction::TapObject || e.action == ScriptedAction::Click ||
         e.action == ScriptedAction::Down || e.action == ScriptedAction::Up;
}

}  // namespace

void ScriptedInput::Poll(double now, std::vector<InputEvent>& events) {
  pointer_edge_ = false;
  for (const InputEvent& release : releases_) {
    // Two clicks due together take four polls: press, release, press, release. The release sent
    // here sets the flag that keeps the second press out of this poll.
    pointer_edge_ = pointer_edge_ || release.type == InputEventType::PointerUp;
    events.push_back(release);
  }
  // Must be emptied before the loop, since Deliver queues the next poll's releases in the same
  // list.
  releases_.clear();
  // Stops at the first event that is not due, so the list has to be in time order; a late event
  // placed early would hold back those after it.
  while (next_ < events_.size() && events_[next_].time <= now + kTimeSlack) {
    const ScriptedEvent& e = events_[next_];
    if (MovesPointerButton(e) && pointer_edge_) break;  // one press or release per frame
    ++next_;
    Deliver(e, events);
  }
}

void ScriptedInput::Deliver(const ScriptedEvent& e, std::vector<InputEvent>& out) {
  switch (e.action) {
    case ScriptedAction::TapObject: {
      const auto point = ScreenPointOf(e);
      // The skipped tap is already consumed and is not retried. The flag stays unset, so another
      // pointer event may still go out in this poll.
      if (!point) return;
      out.push_back(InputEvent::PointerDown(*point));
      // Uses the point of the press, even if the object moves before the next poll.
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
