#include "platform/camera/screen.h"

#include <algorithm>

#include "platform/world/world.h"

namespace plat {
namespace {

// Per World, so every run (and every test) starts from the headless size.
class ScreenState final : public FrameSystem {
 public:
  int width = Screen::kHeadlessWidth;
  int height = Screen::kHeadlessHeight;
};

}  // namespace

int Screen::width() { return World::Current().System<ScreenState>().width; }

int Screen::height() { return World::Current().System<ScreenState>().height; }

void Screen::SetSize(int width, int height) {
  auto& state = World::Current().System<ScreenState>();
  state.width = std::max(1, width);
  state.height = std::max(1, height);
}

}  // namespace plat
