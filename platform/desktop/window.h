#pragma once
// An SDL window with an OpenGL 3.3 core context.
#include <string>

struct SDL_Window;

namespace plat::desktop {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with a logged reason) when no display or no GL 3.3 context is available.
  bool Open(const std::string& title, int width, int height);
  void Swap();
  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // Size of the drawable in pixels.
  int width() const;
  int height() const;

  // True when a display server can be reached.
  static bool DisplayAvailable();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_started_ = false;
};

}  // namespace plat::desktop
