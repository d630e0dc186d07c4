/*
 * Turns the engine events of a script back into SDL events and puts them on SDL's queue. PushDue
 * polls the script for what is due, and ToSdlEvents converts each event, undoing the scaling and
 * the vertical flip that SdlEventTranslator applies on the way in. Mouse events are stamped with
 * kMouseId, which FromRealMouse checks to tell them from those of a real device.
 */
#include "platform/desktop/scripted_window_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace plat::desktop {
namespace {

// Screen pixels from the bottom-left back to window points from the top-left.
void ToWindow(Vec2 screen, const WindowMetrics& m, int32_t& x, int32_t& y) {
  // The inverse of ToScreen in sdl_input.cpp. With an 800 x 600 window and a 1600 x 1200 drawable
  // both scales are 0.5, so screen (400, 1000) becomes window (200, 100). The max calls keep a
  // zero size from dividing by zero.
  const float sx = static_cast<float>(std::max(1, m.window_width)) / static_cast<float>(std::max(1, m.drawable_width));
  const float sy =
      static_cast<float>(std::max(1, m.window_height)) / static_cast<float>(std::max(1, m.drawable_height));
  x = static_cast<int32_t>(std::lround(screen.x * sx));
  y = static_cast<int32_t>(std::lround((static_cast<float>(m.drawable_height) - screen.y) * sy));
}

// Reverses EngineButton; 0 and any number without a case become the left button.
uint8_t SdlButton(int button) {
  switch (button) {
    case 1: return SDL_BUTTON_RIGHT;
    case 2: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
  }
}

}  // namespace

std::vector<SDL_Event> ScriptedWindowInput::ToSdlEvents(const InputEvent& e, const WindowMetrics& m,
                                                        uint32_t window_id) {
  std::vector<SDL_Event> out;
  SDL_Event sdl{};
  const uint32_t now = SDL_GetTicks();
  switch (e.type) {
    case InputEventType::PointerMove:
    case InputEventType::PointerDown:
    case InputEventType::PointerUp: {
      // The pointer moves there first, as a real mouse would.
      sdl.type = SDL_MOUSEMOTION;
      sdl.motion.timestamp = now;
      sdl.motion.windowID = window_id;
      sdl.motion.which = kMouseId;
      ToWindow(e.position, m, sdl.motion.x, sdl.motion.y);
      out.push_back(sdl);
      // A move is complete here. A press or release goes on to add its button event at the same
      // point, so it yields two events.
      if (e.type == InputEventType::PointerMove) break;
      SDL_Event button{};
      button.type = e.type == InputEventType::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      button.button.timestamp = now;
      button.button.windowID = window_id;
      button.button.which = kMouseId;
      button.button.button = SdlButton(e.button);
      button.button.state = e.type == InputEventType::PointerDown ? SDL_PRESSED : SDL_RELEASED;
      button.button.clicks = 1;
      ToWindow(e.position, m, button.button.x, button.button.y);
      out.push_back(button);
      break;
    }
    case InputEventType::Scroll:
      sdl.type = SDL_MOUSEWHEEL;
      sdl.wheel.timestamp = now;
      sdl.wheel.windowID = window_id;
      sdl.wheel.which = kMouseId;
      // These wheel fields hold whole steps, so fractions are rounded: 0.4 becomes 0 and 1.5
      // becomes 2.
      sdl.wheel.x = static_cast<int32_t>(std::lround(e.scroll.x));
      sdl.wheel.y = static_cast<int32_t>(std::lround(e.scroll.y));
      sdl.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      out.push_back(sdl);
      break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const auto code = SdlEventTranslator::SdlFromKey(e.key);
      if (!code) break;
      sdl.type = e.type == InputEventType::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      sdl.key.timestamp = now;
      sdl.key.windowID = window_id;
      sdl.key.state = e.type == InputEventType::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      sdl.key.keysym.sym = *code;
      sdl.key.keysym.scancode = SDL_GetScancodeFromKey(*code);
      out.push_back(sdl);
      break;
    }
    case InputEventType::Text: {
      // SDL carries typed text in pieces of up to 31 bytes, cut between characters.
      constexpr size_t kPiece = sizeof(sdl.text.text) - 1;
      const std::string& text = e.text;
      for (size_t at = 0; at < text.size();) {
        // A cut that lands on a UTF-8 continuation byte moves back to the start of that character.
        // If a three-byte character starts at byte 30, the first piece ends at 30 instead of 31.
        // Stopping at at + 1 keeps the loop moving forward even on malformed text.
        size_t end = std::min(text.size(), at + kPiece);
        while (end > at + 1 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        typed.text.timestamp = now;
        typed.text.windowID = window_id;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end),
                  typed.text.text);
        out.push_back(typed);
        at = end;
      }
      break;
    }
    default:
      break;
  }
  return out;
}

// Events of other kinds give false, real keys and touches included, so a caller that drops what
// this accepts still lets those through.
bool ScriptedWindowInput::FromRealMouse(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: return e.motion.which != kMouseId;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.which != kMouseId;
    case SDL_MOUSEWHEEL: return e.wheel.which != kMouseId;
    default: return false;
  }
}

void ScriptedWindowInput::PushDue(double now, const WindowMetrics& metrics, uint32_t window_id) {
  std::vector<InputEvent> due;
  script_.Poll(now, due);
  // SDL_PushEvent copies the event, so the temporary list may go away afterwards. A refused event
  // is logged and the rest are still pushed.
  for (const InputEvent& event : due)
    for (SDL_Event& sdl : ToSdlEvents(event, metrics, window_id))
      if (SDL_PushEvent(&sdl) < 0) Log::Warning(std::string("Scripted input: SDL refused an event: ") + SDL_GetError());
}

}  // namespace plat::desktop
