#include "desktop/support/desktop_fixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/scene/scene_graph.h"

namespace plat::desktop::testing {

void DesktopFixture::SetUp() {
  world = std::make_unique<World>();
  app = std::make_unique<DesktopApp>(*world);
  DesktopOptions options;
  options.offscreen = !Window::DisplayAvailable();
  options.fixedStep = true;
  ASSERT_TRUE(app->Open(options)) << "no window with an OpenGL 3.3 core context";
  app->SetCaptureEveryFrame(true);
  // The window tests share one display, whose pointer would rest over their
  // windows: each window opening or closing over it would then move the
  // pointer of the test below. It waits in a corner no test window covers,
  // and what it did on the way there is dropped.
  if (!options.offscreen) {
    SDL_WarpMouseGlobal(0, 0);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
  }
}

void DesktopFixture::TearDown() {
  app.reset();
  world.reset();
}

bool DesktopFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!app->RunFrame()) return false;
  return true;
}

Color DesktopFixture::PixelAt(Vec2 screen) const {
  const FrameImage& image = app->lastFrame();
  const int x = std::clamp(static_cast<int>(std::floor(screen.x)), 0, image.width - 1);
  const int y = std::clamp(image.height - 1 - static_cast<int>(std::floor(screen.y)), 0, image.height - 1);
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
          image.rgba[at + 3] / 255.0f};
}

Vec2 DesktopFixture::Project(Vec3 point) const { return Camera::main()->WorldToScreenPoint(point).xy(); }

int ColorDistance(Color a, Color b) {
  const auto d = [](float x, float y) { return static_cast<int>(std::lround(std::fabs(x - y) * 255.0f)); };
  return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

GameObject* AddMainCamera(World& world, Vec3 position, Vec3 target) {
  GameObject* object = world.CreateGameObject("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  object->AddComponent<Camera>();
  object->transform().SetPosition(position);
  object->transform().LookAt(target);
  return object;
}

}  // namespace plat::desktop::testing
