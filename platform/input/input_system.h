#pragma once
// The World's input state for the current frame. At the start of every frame
// it applies the events pushed since the last one, then polls its backends,
// and from them knows what is held and what went down or up in this frame.
//
// A key or button pressed and released within one frame reads as both down
// and up in that frame. A touch that begins and ends within one frame shows
// Began in that frame and Ended in the next. Once the state is made, the
// primary button's presses go to MouseHandlers on the collider under the
// pointer (mouse_handler.h).
#include <array>
#include <bitset>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/collider_mouse_events.h"
#include "platform/input/input_backend.h"
#include "platform/input/input_event.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector.h"
#include "platform/world/frame_system.h"

namespace plat {

class InputSystem final : public FrameSystem {
 public:
  static constexpr int kPointerButtons = 3;

  // The current World's system, made on first use.
  static InputSystem& Get();

  // Before every other system: input is what the frame starts from.
  int Order() const override { return -100; }
  void BeginFrame() override;

  void AddBackend(std::unique_ptr<InputBackend> backend);
  // Applied at the start of the next frame, before the backends' events.
  void Push(const InputEvent& event) { pushed_.push_back(event); }

  // Buttons outside 0..2 are never held.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 pointerDelta() const { return pointer_delta_; }
  Vec2 scrollDelta() const { return scroll_; }

  const std::vector<Touch>& touches() const { return touches_; }

  // The text typed in this frame (UTF-8), for the focused text field.
  const std::string& inputString() const { return input_string_; }

  bool GetKey(KeyCode key) const { return keys_held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return keys_down_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return keys_up_[Index(key)]; }

  // Named axes: "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W,
  // down/up arrows) ease towards -1..1; "Mouse X", "Mouse Y" (pointer motion)
  // and "Mouse ScrollWheel" (notches) are a tenth of this frame's raw amount.
  // An unknown name gives 0 and one logged error.
  float GetAxis(std::string_view name) const;
  // Key axes unsmoothed: -1, 0 or 1.
  float GetAxisRaw(std::string_view name) const;

 private:
  struct KeyAxis {
    const char* name;
    KeyCode negative[2];
    KeyCode positive[2];
    float value = 0;
  };
  static size_t Index(KeyCode key) { return static_cast<size_t>(key) < kKeyCodeCount ? static_cast<size_t>(key) : 0; }
  void StartFrame();
  void Apply(const InputEvent& event, std::vector<InputEvent>& next_frame);
  void ApplyTouch(const InputEvent& event, std::vector<InputEvent>& next_frame);
  void EaseKeyAxes(float dt);
  float RawKeyAxis(const KeyAxis& axis) const;
  const KeyAxis* FindKeyAxis(std::string_view name) const;
  bool ReadMouseAxis(std::string_view name, float& value) const;
  void ReportUnknownAxis(std::string_view name) const;

  std::vector<std::unique_ptr<InputBackend>> backends_;
  std::vector<InputEvent> pushed_;
  std::string input_string_;
  std::vector<InputEvent> carried_;  // held back to keep a phase visible for a frame
  std::vector<InputEvent> polled_;

  std::array<bool, kPointerButtons> buttons_held_{};
  std::array<bool, kPointerButtons> buttons_down_{};
  std::array<bool, kPointerButtons> buttons_up_{};
  Vec2 pointer_;
  Vec2 pointer_delta_;
  Vec2 scroll_;
  std::vector<Touch> touches_;
  std::bitset<kKeyCodeCount> keys_held_, keys_down_, keys_up_;
  std::array<KeyAxis, 2> key_axes_{{
      {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
      {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
  }};
  mutable std::set<std::string, std::less<>> reported_axes_;
  ColliderMouseEvents mouse_events_;
};

}  // namespace plat
