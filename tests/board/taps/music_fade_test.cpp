// The music follows the end-of-level flag: out over 2 s while the level has
// ended, back in when it resumes, one fade at a time.
#include <gtest/gtest.h>

#include <map>

#include "board/level_manager.h"
#include "board/ports/music_volume.h"
#include "platform/scene/scene_graph.h"
#include "platform/time/time.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// A fake component that implements IMusicVolume stands in for the sound controller, so the fades
// set off by LevelManager::SetIsEndGame can be followed through the factor they write. Writes are
// also counted per frame, which would expose two fades running side by side. The end-game flag is
// static and outlives each test's world, so the fixture clears it in its destructor.
class FakeSoundController final : public plat::Component, public IMusicVolume {
 public:
  bool isMusic = true;
  float factor = 1;
  std::map<int64_t, int> writesPerFrame;

  bool IsMusic() const override { return isMusic; }
  float FactorVolume() const override { return factor; }
  void SetFactorVolume(float value) override {
    factor = value;
    ++writesPerFrame[plat::Time::frameCount()];
  }
};

class MusicFade : public ::testing::Test {
 protected:
  ~MusicFade() override { LevelManager::SetIsEndGame(false); }

  FakeSoundController& AddController(bool music) {
    auto* controller = world_.CreateGameObject("Audio")->AddComponent<FakeSoundController>();
    controller->isMusic = music;
    return *controller;
  }
  // Adding 0.5 rounds to the nearest frame instead of down: 1.05 s gives 63 frames even if the
  // float product falls just short of 63.
  void Run(float seconds) { world_.RunFrames(static_cast<int64_t>(seconds * 60.0f + 0.5f)); }

  plat::World world_;
};

TEST_F(MusicFade, TheFirstMusicControllerFadesOutAndBackInOverTwoSeconds) {
  FakeSoundController& sound = AddController(false);
  FakeSoundController& music = AddController(true);
  world_.Step();

  LevelManager::SetIsEndGame(true);
  Run(1.0f);
  EXPECT_GT(music.factor, 0.0f);
  EXPECT_LT(music.factor, 1.0f);
  Run(1.05f);
  EXPECT_FLOAT_EQ(music.factor, 0.0f);

  LevelManager::SetIsEndGame(false);
  Run(2.05f);
  EXPECT_FLOAT_EQ(music.factor, 1.0f);
  EXPECT_TRUE(sound.writesPerFrame.empty()) << "sound effects keep their volume";
}

TEST_F(MusicFade, ANewFadeReplacesTheRunningOne) {
  FakeSoundController& music = AddController(true);
  world_.Step();

  LevelManager::SetIsEndGame(true);
  Run(1.0f);
  const float halfway = music.factor;
  LevelManager::SetIsEndGame(false);
  float last = halfway;
  // 130 frames are about 2.17 s, enough for a whole 2 s fade. A fade out still running would pull
  // the factor below `last`.
  for (int frame = 0; frame < 130; ++frame) {
    world_.Step();
    EXPECT_GE(music.factor, last) << "only the fade back in drives the volume";
    last = music.factor;
  }
  EXPECT_FLOAT_EQ(music.factor, 1.0f);
  for (const auto& [frame, writes] : music.writesPerFrame) EXPECT_EQ(writes, 1) << "frame " << frame;
}

// The half second at the end gives frames to any fade started without a music controller.
TEST_F(MusicFade, WithoutMusicTheFlagIsStillSet) {
  AddController(false);
  world_.Step();
  LevelManager::SetIsEndGame(true);
  EXPECT_TRUE(LevelManager::IsEndGame());
  Run(0.5f);
}

}  // namespace
}  // namespace Qorv::Tazzle
