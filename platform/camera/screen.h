#pragma once
// The size of the screen in pixels for the current World. The desktop
// backend sets it from its window; headless runs keep a 540 x 960 portrait
// phone screen. Screen coordinates start at the bottom-left corner.
namespace plat {

class Screen {
 public:
  static constexpr int kHeadlessWidth = 540;
  static constexpr int kHeadlessHeight = 960;

  static int width();
  static int height();
  // Sizes below one pixel are taken as one.
  static void SetSize(int width, int height);
};

}  // namespace plat
