// Input through the window: events on SDL's queue reach the engine's input
// at the right screen point, and closing the window quits the World.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene_graph.h"
#include "desktop/support/desktop_fixture.h"

namespace plat::desktop::testing {
namespace {

// The flag is set once and not cleared, so a test can read it after the frame that delivered the
// quit.
class QuitWatcher final : public Component {
 public:
  bool quit_seen = false;

 protected:
  void OnApplicationQuit() override { quit_seen = true; }
};

// Records the frames in which the primary button went down, and where.
class PressRecorder final : public Component {
 public:
  std::vector<Vec2> presses;

 protected:
  // A press counts only in the frame where the button goes down, so holding it over several frames
  // still adds one entry.
  void Update() override {
    if (InputSystem::Get().GetMouseButtonDown(0)) presses.push_back(InputSystem::Get().pointerPosition());
  }
};

class WindowInputTest : public DesktopFixture {
 protected:
  // Feeds SDL's queue instead of setting InputSystem, so the app's own event handling has to carry
  // the click. x and y are window points from the top left. A failed assert in here leaves only
  // this helper, not the calling test.
  void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(app->window().handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    // SDL_PushEvent returns 1 on success, 0 when a filter drops the event and a negative number on
    // error.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // A window point as the engine's screen pixel (bottom-left origin).
  Vec2 ScreenOf(int x, int y) const {
    // Pixels per point differ from 1 on high-density displays. With 800 points shown as 1600
    // pixels each way, (120, 300) becomes (240, 1600 - 600 = 1000).
    const Window& w = app->window();
    const float sx = static_cast<float>(w.width()) / static_cast<float>(w.pointWidth());
    const float sy = static_cast<float>(w.height()) / static_cast<float>(w.pointHeight());
    return {static_cast<float>(x) * sx, static_cast<float>(w.height()) - static_cast<float>(y) * sy};
  }
};

TEST_F(WindowInputTest, AClickOnTheQueueIsAPressAtItsScreenPoint) {
  auto* recorder = world->CreateGameObject("Recorder")->AddComponent<PressRecorder>();
  ASSERT_TRUE(RunFrames(1));
  PushButton(SDL_MOUSEBUTTONDOWN, 120, 300);
  ASSERT_TRUE(RunFrames(1));
  // The release goes into a later frame than the press, so each state is there for a frame to see.
  PushButton(SDL_MOUSEBUTTONUP, 120, 300);
  ASSERT_TRUE(RunFrames(2));
  ASSERT_EQ(recorder->presses.size(), 1u);
  EXPECT_EQ(recorder->presses[0], ScreenOf(120, 300));
  EXPECT_FALSE(InputSystem::Get().GetMouseButton(0)) << "released";
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsThroughTheEnginesQuitStep) {
  auto* watcher = world->CreateGameObject("Watcher")->AddComponent<QuitWatcher>();
  ASSERT_TRUE(RunFrames(1));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  // The frame that takes the quit event is the one that returns false, after the components have
  // heard of it.
  EXPECT_FALSE(app->RunFrame());
  EXPECT_TRUE(world->QuitRequested());
  EXPECT_TRUE(watcher->quit_seen);
  EXPECT_FALSE(app->RunFrame()) << "no frame runs after the quit";
}

TEST_F(WindowInputTest, AScriptClicksThroughTheWindowsEventQueue) {
  auto* recorder = world->CreateGameObject("Recorder")->AddComponent<PressRecorder>();
  const InputScript script = ParseInputScript("0.1 click 200 700\n0.3 key Space\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  bool space = false;
  // GetKeyDown holds for one frame only, so it is read after every frame and kept in `space`.
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(app->RunFrame());
    space = space || InputSystem::Get().GetKeyDown(KeyCode::Space);
  }
  ASSERT_EQ(recorder->presses.size(), 1u);
  // SDL mouse events carry whole window points, so the position may be rounded on its way through
  // the queue.
  EXPECT_NEAR(recorder->presses[0].x, 200, 1.0f);
  EXPECT_NEAR(recorder->presses[0].y, 700, 1.0f);
  EXPECT_TRUE(space);
}

TEST_F(WindowInputTest, TheRealMouseWaitsWhileAScriptPlays) {
  // A pointer resting over the window must not move the scripted one.
  auto* recorder = world->CreateGameObject("Recorder")->AddComponent<PressRecorder>();
  // The key at 0.5 s keeps the script playing after the click, past the 25 frames below.
  const InputScript script = ParseInputScript("0.2 click 200 700\n0.5 key Space\n");
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  auto real_move = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(app->window().handle());
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  for (int frame = 0; frame < 25; ++frame) {
    // Queued afresh before each frame, so a single frame that let the real mouse through would
    // show.
    real_move(10, 10);
    ASSERT_TRUE(app->RunFrame());
    EXPECT_NE(InputSystem::Get().pointerPosition(), ScreenOf(10, 10)) << "frame " << frame;
  }
  ASSERT_EQ(recorder->presses.size(), 1u);
  EXPECT_NEAR(recorder->presses[0].x, 200, 1.0f);
  EXPECT_NEAR(recorder->presses[0].y, 700, 1.0f);
  ASSERT_TRUE(RunFrames(10));
  real_move(10, 10);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(InputSystem::Get().pointerPosition(), ScreenOf(10, 10)) << "the script is over";
}

}  // namespace
}  // namespace plat::desktop::testing
