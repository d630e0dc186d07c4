#pragma once
// A World with the desktop backend open on it: a window under a display,
// the off-screen driver without one. Frames advance the fixed delta so a
// test sees the same frames every run.
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/desktop_app.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace plat::desktop::testing {

class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `frames` frames; false when the World quit on the way.
  bool RunFrames(int frames);
  // The colour of the last frame at a screen point (pixels from the bottom-left).
  Color PixelAt(Vec2 screen) const;
  // The screen point of a world point through the main camera.
  Vec2 Project(Vec3 world) const;

  // Saves go to a fresh folder, never the player's: a board or record left
  // by one run would change what the next one starts with.
  TemporaryDataFolder dataFolder;
  std::unique_ptr<World> world;
  std::unique_ptr<DesktopApp> app;
};

// Channel-wise distance in 0..255 steps.
int ColorDistance(Color a, Color b);

// A camera tagged "MainCamera" at `position` looking at `target`.
GameObject* AddMainCamera(World& world, Vec3 position, Vec3 target);

}  // namespace plat::desktop::testing
