/*
 * Translates SDL events into engine events and holds them until the input system polls.
 * SdlInput::Handle runs each event through the translator and appends the result to a queue; the
 * Backend registered by the constructor shares that queue and empties it in Poll, in arrival
 * order. The same two key tables serve both directions, so a key can be turned back into the SDL
 * code that produces it. The translator also remembers which fingers are down, so a touch keeps
 * one id from its start to its end.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/input_system.h"

namespace plat::desktop {
namespace {

// Scales points to pixels and flips y, which grows downwards in the window. With an 800 x 600
// window and a 1600 x 1200 drawable, window (200, 100) becomes screen (400, 1000).
Vec2 ToScreen(float window_x, float window_y, const WindowMetrics& m) {
  const float sx = static_cast<float>(m.drawable_width) / static_cast<float>(std::max(1, m.window_width));
  const float sy = static_cast<float>(m.drawable_height) / static_cast<float>(std::max(1, m.window_height));
  return {window_x * sx, static_cast<float>(m.drawable_height) - window_y * sy};
}

// Left, right, middle become the engine's 0, 1, 2; other buttons have no number there.
std::optional<int> EngineButton(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

// Keys outside the letter, digit and function-key runs.
constexpr std::pair<int32_t, KeyCode> kNamedKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace},   {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},         {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},           {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},         {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},               {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},     {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},        {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},        {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},     {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},         {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},         {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},         {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKSLASH, KeyCode::Backslash},   {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Quote},           {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
};

// Runs of keys that SDL and the engine both number in order.
struct KeyRun {
  // Both ends belong to the run. The engine's run has the same length, so its first code is enough
  // to find the others.
  int32_t sdl_first, sdl_last;
  KeyCode first;
};
constexpr KeyRun kKeyRuns[] = {{SDLK_a, SDLK_z, KeyCode::A}, {SDLK_0, SDLK_9, KeyCode::Alpha0}, {SDLK_F1, SDLK_F12, KeyCode::F1}};

}  // namespace

// The offset within a run carries over: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A + 2.
// Keys outside the runs are looked up one by one.
std::optional<KeyCode> SdlEventTranslator::KeyFromSdl(int32_t k) {
  for (const KeyRun& run : kKeyRuns)
    if (k >= run.sdl_first && k <= run.sdl_last)
      return static_cast<KeyCode>(static_cast<int>(run.first) + (k - run.sdl_first));
  for (const auto& [sdl, key] : kNamedKeys)
    if (sdl == k) return key;
  return std::nullopt;
}

// Reads the same tables backwards. The end of an engine run comes from the SDL run's length: the
// digits span 9, so Alpha0 to Alpha0 + 9 match.
std::optional<int32_t> SdlEventTranslator::SdlFromKey(KeyCode key) {
  const int k = static_cast<int>(key);
  for (const KeyRun& run : kKeyRuns)
    if (k >= static_cast<int>(run.first) && k <= static_cast<int>(run.first) + (run.sdl_last - run.sdl_first))
      return run.sdl_first + (k - static_cast<int>(run.first));
  for (const auto& [sdl, named] : kNamedKeys)
    if (named == key) return sdl;
  return std::nullopt;
}

// Returns the id a finger already has. A new finger gets an id only when `starting`: with 0 and 2
// in use it gets 1. Otherwise the result is -1, and nothing is stored.
int SdlEventTranslator::FingerId(int64_t sdl_finger, bool starting) {
  if (auto it = fingers_.find(sdl_finger); it != fingers_.end()) return it->second;
  if (!starting) return -1;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_.emplace(sdl_finger, id);
  return id;
}

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& e, const WindowMetrics& m) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      return InputEvent::PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), m));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto button = EngineButton(e.button.button);
      if (!button) return std::nullopt;
      const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m);
      return e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(p, *button) : InputEvent::PointerUp(p, *button);
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its amounts with the opposite sign, so they are negated to match
      // an ordinary one.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      return InputEvent::Scroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return std::nullopt;  // a held key is one press
      const auto key = KeyFromSdl(e.key.keysym.sym);
      if (!key) return std::nullopt;
      return e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    }
    case SDL_TEXTINPUT:
      return InputEvent::TextInput(e.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are shares of the window.
      const Vec2 p = ToScreen(e.tfinger.x * static_cast<float>(m.window_width),
                              e.tfinger.y * static_cast<float>(m.window_height), m);
      const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return std::nullopt;  // a finger that went down before the window saw it
      if (e.type == SDL_FINGERUP) {
        // The finger is forgotten only after its id was read, so the end event still carries the
        // id and the next finger down can reuse it.
        fingers_.erase(e.tfinger.fingerId);
        return InputEvent::Touch(InputEventType::TouchEnd, id, p);
      }
      return InputEvent::Touch(e.type == SDL_FINGERDOWN ? InputEventType::TouchBegin : InputEventType::TouchMove, id,
                               p);
    }
    default:
      return std::nullopt;
  }
}

// Holds the queue through a shared_ptr because the input system is handed this object and may keep
// it longer than the SdlInput lives.
class SdlInput::Backend final : public InputBackend {
 public:
  explicit Backend(std::shared_ptr<Queue> queue) : queue_(std::move(queue)) {}
  void Poll(double, std::vector<InputEvent>& events) override {
    // Clearing after the copy makes each event reach the engine once. The time argument is not
    // needed, as whatever is queued is already due.
    events.insert(events.end(), queue_->begin(), queue_->end());
    queue_->clear();
  }

 private:
  std::shared_ptr<Queue> queue_;
};

// queue_ is created by its member initializer before this body runs, so the backend gets the very
// queue that Handle fills.
SdlInput::SdlInput(InputSystem& input) { input.AddBackend(std::make_unique<Backend>(queue_)); }

// Call this before the frame's poll; an event handled later waits for the next one.
void SdlInput::Handle(const SDL_Event& event, const WindowMetrics& metrics) {
  if (auto translated = translator_.Translate(event, metrics)) queue_->push_back(*translated);
}

}  // namespace plat::desktop
