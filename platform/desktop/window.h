#pragma once
// An SDL window with an OpenGL 3.3 core context, on the display or, for
// runs without one, on SDL's off-screen driver (EGL, no display needed).
#include <string>

struct SDL_Window;

namespace plat::desktop {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with a logged reason) when no window or no GL 3.3 context can be made.
  bool Open(const std::string& title, int width, int height, bool offscreen = false);
  void Swap();
  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // Size of the drawable in pixels.
  int width() const;
  int height() const;
  // Size of the window in points (the unit of mouse positions).
  int pointWidth() const;
  int pointHeight() const;

  // True when a display server can be reached.
  static bool DisplayAvailable();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_started_ = false;
};

}  // namespace plat::desktop
