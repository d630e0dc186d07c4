// Level 1 played to its win by the shipped script, heard through SDL's
// file-writing driver: the music plays from the start, and the effects of
// the taps, landings and full boxes rise above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "board/support/level_scene_run.h"
#include "platform/audio/audio_clips.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "desktop/support/disk_audio.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Tazzle::testing::LevelSceneRun;

class LevelSound : public ::testing::Test {
 protected:
  LevelSound() { AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio"); }
  ~LevelSound() override {
    run_.reset();
    AudioClips::Clear();
  }

  // Plays the script for `seconds` of real time; the clock of the levels
  // asked of `disk` starts with the level.
  void Play(double seconds) {
    run_.emplace(LevelSceneRun::Options{.level = 1});
    plat::InputScript script =
        plat::LoadInputScript(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs/level1-win.txt");
    ASSERT_TRUE(script.ok());
    plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));
    std::unique_ptr<MixerOutput> output = disk_.Open();
    ASSERT_TRUE(output);
    disk_.Run(run_->world(), *output, seconds);
    output.reset();
    disk_.Read();
  }

  DiskAudio disk_;
  std::optional<LevelSceneRun> run_;
};

TEST_F(LevelSound, TheMusicPlaysFromTheStartAndTheEffectsRiseAboveIt) {
  Play(4.5);
  const double music = disk_.Rms(0.2, 2.1);
  const double effects = disk_.Rms(2.2, 3.8);  // the three taps at 2.2 to 2.6 s and what follows
  EXPECT_GT(music, 0.005);
  EXPECT_GT(effects, music * 1.2);
}

}  // namespace
}  // namespace plat::desktop::testing
