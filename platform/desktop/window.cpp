/*
 * Opens one SDL window with an OpenGL context and releases both. Open starts SDL, rejects drivers
 * without a screen unless off-screen was asked for, then tries a multisampled context and after it
 * a plain one. Swap and the size getters work on the window it leaves behind; without one they do
 * nothing or return 0.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/leak_check.h"
#include "platform/log/log.h"

namespace plat::desktop {

bool Window::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

bool Window::Open(const std::string& title, int width, int height, bool offscreen) {
  // Hints go in before SDL_Init, which picks the video driver.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A click that brings the window to the front is a tap on the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL_Init failed: ") + SDL_GetError());
    return false;
  }
  // Set as soon as SDL runs, so the destructor shuts it down even when a later step fails.
  sdl_started_ = true;
  // SDL falls back on drivers without a screen; a window nobody sees is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
    Log::Error("No display to open a window on (SDL video driver " + driver + ")");
    return false;
  }
  // Smoothed edges when the driver offers them; a plain context otherwise.
  for (const int samples : {4, 0}) {
    // The attributes shape the window's pixel format, so they must be set before the window is
    // created, and each try needs a new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) break;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    Log::Error(std::string("No window with an OpenGL 3.3 core context: ") + SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(0);  // the loop paces frames itself
  KeepLibrariesForLeakReport();  // the driver is loaded now
  return true;
}

void Window::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

int Window::width() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// Points and pixels differ on high-density displays: at a factor of 2, 1280 points are 2560
// drawable pixels.
int Window::pointWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::pointHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

// The context goes before its window and both before SDL_Quit; the checks cover an Open that
// stopped halfway.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_started_) SDL_Quit();
}

}  // namespace plat::desktop
