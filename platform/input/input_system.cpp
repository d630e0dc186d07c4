/*
 * Builds the input state of one frame from raw events and answers queries about it. BeginFrame
 * clears what belongs to the last frame, gathers events, applies them in order, eases the key
 * axes, and then sends the collider mouse calls. Held buttons, held keys and live touches last
 * across frames, while the down and up flags, pointer delta, scroll and typed text cover a single
 * frame.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// How fast the key axes move towards the keys' direction, and back to 0, per second.
constexpr float kAxisSensitivity = 3;
constexpr float kAxisGravity = 3;
constexpr float kMouseAxisScale = 0.1f;

bool ValidButton(int button) { return button >= 0 && button < InputSystem::kPointerButtons; }

}  // namespace

InputSystem& InputSystem::Get() { return World::Current().System<InputSystem>(); }

void InputSystem::AddBackend(std::unique_ptr<InputBackend> backend) {
  if (backend) backends_.push_back(std::move(backend));
}

bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && buttons_held_[button]; }
bool InputSystem::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_down_[button]; }
bool InputSystem::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_up_[button]; }

void InputSystem::BeginFrame() {
  StartFrame();
  const World* world = World::TryCurrent();
  polled_.clear();
  // Events held back last frame come first, then pushed ones, then the backends', so a late touch
  // end is applied before a new touch of the same finger.
  polled_.swap(carried_);
  polled_.insert(polled_.end(), pushed_.begin(), pushed_.end());
  pushed_.clear();
  const double now = world ? world->time().unscaled_time : 0;
  for (auto& backend : backends_) backend->Poll(now, polled_);
  std::vector<InputEvent> next_frame;
  for (const InputEvent& event : polled_) Apply(event, next_frame);
  carried_ = std::move(next_frame);
  // Runs after the events so that the axes follow this frame's keys; the mouse calls come last
  // because their handlers may read any of this state.
  EaseKeyAxes(world ? world->time().unscaled_delta_time : 0);
  mouse_events_.Dispatch(*this);
}

void InputSystem::StartFrame() {
  buttons_down_ = {};
  buttons_up_ = {};
  keys_down_.reset();
  keys_up_.reset();
  pointer_delta_ = {};
  scroll_ = {};
  input_string_.clear();
  // Finished touches were kept for one frame so that it could see them end; the rest count as
  // still until a move event arrives.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void InputSystem::Apply(const InputEvent& e, std::vector<InputEvent>& next_frame) {
  switch (e.type) {
    case InputEventType::PointerMove:
    case InputEventType::PointerDown:
    case InputEventType::PointerUp: {
      // Presses and releases move the pointer too, even when the button is out of range. The delta
      // adds up: x going 10, 15, 12 gives 5 - 3 = 2.
      pointer_delta_ += e.position - pointer_;
      pointer_ = e.position;
      if (e.type == InputEventType::PointerMove || !ValidButton(e.button)) return;
      const auto b = static_cast<size_t>(e.button);
      const bool down = e.type == InputEventType::PointerDown;
      if (buttons_held_[b] == down) return;  // a repeated edge changes nothing
      // A press and release within one frame set both flags and leave the button not held, so a
      // quick click is still seen.
      buttons_held_[b] = down;
      (down ? buttons_down_ : buttons_up_)[b] = true;
      return;
    }
    case InputEventType::Scroll:
      scroll_ += e.scroll;
      return;
    case InputEventType::Text:
      input_string_ += e.text;
      return;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const size_t k = Index(e.key);
      if (k == 0) return;
      const bool down = e.type == InputEventType::KeyDown;
      if (keys_held_[k] == down) return;
      keys_held_[k] = down;
      (down ? keys_down_ : keys_up_)[k] = true;
      return;
    }
    case InputEventType::TouchBegin:
    case InputEventType::TouchMove:
    case InputEventType::TouchEnd:
    case InputEventType::TouchCancel:
      ApplyTouch(e, next_frame);
      return;
  }
}

void InputSystem::ApplyTouch(const InputEvent& e, std::vector<InputEvent>& next_frame) {
  // Skips finished touches, so a finger whose touch ended this frame can begin again as a new
  // entry.
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
    return t.fingerId == e.touch_id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  if (e.type == InputEventType::TouchBegin) {
    if (it != touches_.end()) return;  // the finger is already down
    Touch& t = touches_.emplace_back();
    t.fingerId = e.touch_id;
    t.position = e.position;
    t.phase = TouchPhase::Began;
    return;
  }
  if (it == touches_.end()) return;
  // A begin and end both in frame 1 show as Began in frame 1 and Ended in frame 2, when BeginFrame
  // applies the carried event.
  if (it->phase == TouchPhase::Began && e.type != InputEventType::TouchMove) {
    next_frame.push_back(e);  // let this frame see the touch begin
    return;
  }
  it->deltaPosition += e.position - it->position;
  it->position = e.position;
  if (e.type == InputEventType::TouchMove) {
    // A touch that moves in its first frame stays Began, though its position and delta are
    // updated.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = e.type == InputEventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
  }
}

float InputSystem::RawKeyAxis(const KeyAxis& axis) const {
  const bool negative = GetKey(axis.negative[0]) || GetKey(axis.negative[1]);
  const bool positive = GetKey(axis.positive[0]) || GetKey(axis.positive[1]);
  // Only negative held gives 0 - 1 = -1; both directions together cancel to 0.
  return static_cast<float>(positive) - static_cast<float>(negative);
}

void InputSystem::EaseKeyAxes(float dt) {
  for (KeyAxis& axis : key_axes_) {
    const float target = RawKeyAxis(axis);
    // Reversing direction starts again from the middle.
    if (target != 0 && axis.value != 0 && (target > 0) != (axis.value > 0)) axis.value = 0;
    // At 3 per second a step of 0.1 s moves 0.3, so a held key gives 0.3, 0.6, 0.9, then 1, as
    // MoveTowards stops at the target.
    axis.value = Mathf::MoveTowards(axis.value, target, (target != 0 ? kAxisSensitivity : kAxisGravity) * dt);
  }
}

const InputSystem::KeyAxis* InputSystem::FindKeyAxis(std::string_view name) const {
  for (const KeyAxis& axis : key_axes_)
    if (name == axis.name) return &axis;
  return nullptr;
}

bool InputSystem::ReadMouseAxis(std::string_view name, float& value) const {
  if (name == "Mouse X") value = pointer_delta_.x * kMouseAxisScale;
  else if (name == "Mouse Y") value = pointer_delta_.y * kMouseAxisScale;
  else if (name == "Mouse ScrollWheel") value = scroll_.y * kMouseAxisScale;
  else return false;
  return true;
}

void InputSystem::ReportUnknownAxis(std::string_view name) const {
  // insert tells whether the name is new, so an unknown axis read every frame logs once.
  if (reported_axes_.insert(std::string(name)).second)
    Log::Error("Input axis \"" + std::string(name) + "\" is not set up");
}

float InputSystem::GetAxis(std::string_view name) const {
  if (const KeyAxis* axis = FindKeyAxis(name)) return axis->value;
  float value = 0;
  if (!ReadMouseAxis(name, value)) ReportUnknownAxis(name);
  return value;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  // Skips the easing: -1, 0 or 1 straight from the held keys. Mouse axes read the same as in
  // GetAxis.
  if (const KeyAxis* axis = FindKeyAxis(name)) return RawKeyAxis(*axis);
  float value = 0;
  if (!ReadMouseAxis(name, value)) ReportUnknownAxis(name);
  return value;
}

}  // namespace plat
