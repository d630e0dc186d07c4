// SDL's events in the engine's terms: screen pixels from the bottom-left on
// a HiDPI drawable, the engine's button numbers, small finger ids, keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/scripted_window_input.h"
#include "platform/desktop/sdl_input.h"

namespace plat::desktop {
namespace {

// A 540 x 960 point window drawn at twice the pixels.
constexpr WindowMetrics kHiDpi{540, 960, 1080, 1920};

// x and y are in window points counted from the top-left, as SDL reports the mouse. The translator
// has to scale them to pixels and turn y over.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, with y growing downwards, so
// unlike the mouse they are multiplied by the full drawable size.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlEventTranslatorTest, MouseButtonsBecomeEngineButtonsAtScreenPixels) {
  struct Case {
    Uint8 sdl_button;
    int engine_button;
  };
  // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
  // middle as 2, so subtracting one would swap them.
  for (const Case c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
    SdlEventTranslator translator;
    const auto down = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, c.sdl_button, 100, 200), kHiDpi);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEventType::PointerDown);
    EXPECT_EQ(down->button, c.engine_button);
    // 100 points become 200 pixels, and 200 points from the top become 400 pixels, which is 1520
    // from the bottom.
    EXPECT_EQ(down->position, (Vec2{200, 1920 - 400}));
    const auto up = translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, c.sdl_button, 0, 960), kHiDpi);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, InputEventType::PointerUp);
    EXPECT_EQ(up->position, (Vec2{0, 0})) << "the window's bottom-left corner is the screen origin";
  }
  SdlEventTranslator translator;
  // The result is empty here, so callers have to test it before reading an event.
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), kHiDpi))
      << "a button the engine has no number for";
}

TEST(SdlEventTranslatorTest, FingersGetTheLowestFreeIdAndKeepItUntilLifted) {
  SdlEventTranslator translator;
  // SDL's finger ids can be any number, so 9001 and 42 show that the engine's ids follow free
  // slots and not SDL's values.
  const auto first = translator.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), kHiDpi);
  const auto second = translator.Translate(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f), kHiDpi);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->type, InputEventType::TouchBegin);
  EXPECT_EQ(first->touch_id, 0);
  EXPECT_EQ(second->touch_id, 1);
  // Half of 1080 is 540; a quarter of the way down leaves three quarters below, 1440 of 1920
  // pixels.
  EXPECT_EQ(first->position, (Vec2{540, 1920 * 0.75f}));

  const auto moved = translator.Translate(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), kHiDpi);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->type, InputEventType::TouchMove);
  EXPECT_EQ(moved->touch_id, 0);
  const auto lifted = translator.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), kHiDpi);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->type, InputEventType::TouchEnd);
  // Finger 42 still holds id 1, so the new finger takes the freed 0 and not the next unused
  // number, 2.
  const auto again = translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), kHiDpi);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->touch_id, 0) << "a lifted finger's id is free again";
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), kHiDpi))
      << "a finger the window never saw go down";
}

TEST(SdlEventTranslatorTest, KeysMapBothWaysAndRepeatsAreNotPresses) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // The letters and digits are tested at both ends of their ranges, where a mapping by offset
  // would slip first.
  const Case cases[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
                        {SDLK_9, KeyCode::Alpha9},      {SDLK_F12, KeyCode::F12},     {SDLK_SPACE, KeyCode::Space},
                        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LEFT, KeyCode::LeftArrow}};
  for (const Case& c : cases) {
    EXPECT_EQ(SdlEventTranslator::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(SdlEventTranslator::SdlFromKey(c.key), c.sdl) << SDL_GetKeyName(c.sdl);
  }
  // A key with no engine counterpart gives an empty result, not some default key.
  EXPECT_FALSE(SdlEventTranslator::KeyFromSdl(SDLK_CAPSLOCK));

  SdlEventTranslator translator;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  EXPECT_TRUE(translator.Translate(key, kHiDpi));
  // While a key is held, SDL keeps sending key-down events with repeat set. The same event gave a
  // press just before, so the flag alone decides.
  key.key.repeat = 1;
  EXPECT_FALSE(translator.Translate(key, kHiDpi));
}

TEST(ScriptedWindowInputTest, AScriptedPressTravelsBackToTheSamePoint) {
  // What a script pushes onto SDL's queue must come out of the translation where it went in.
  SdlEventTranslator translator;
  // The numbers survive the trip through whole points: 300 pixels are 150 points, and 1000 from
  // the bottom is 920 from the top, or 460 points. An odd pixel count would lose half a point at
  // this scale.
  const InputEvent press = InputEvent::PointerDown({300, 1000});
  const auto sdl = ScriptedWindowInput::ToSdlEvents(press, kHiDpi, 1);
  ASSERT_EQ(sdl.size(), 2u) << "the pointer moves there, then the button goes down";
  const auto move = translator.Translate(sdl[0], kHiDpi);
  const auto down = translator.Translate(sdl[1], kHiDpi);
  ASSERT_TRUE(move && down);
  EXPECT_EQ(move->type, InputEventType::PointerMove);
  EXPECT_EQ(down->type, InputEventType::PointerDown);
  EXPECT_EQ(down->position, press.position);
  for (const SDL_Event& e : sdl) EXPECT_FALSE(ScriptedWindowInput::FromRealMouse(e)) << "marked as the script's";
  SDL_Event real = sdl[1];
  // The copy differs from the script's event only in its mouse id, so that field is what tells a
  // real mouse from a script.
  real.button.which = 0;
  EXPECT_TRUE(ScriptedWindowInput::FromRealMouse(real));
}

}  // namespace
}  // namespace plat::desktop
