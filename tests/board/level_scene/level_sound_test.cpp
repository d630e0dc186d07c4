// The level scene's sound: the effect sources play the game's clips where
// the scene marks them (the music is the shell's), and they change nothing
// of the play.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "board/support/level_scene_run.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"

namespace Qorv::Tazzle::testing {
namespace {

class LevelSound : public ::testing::Test {
 protected:
  ~LevelSound() override { plat::AudioClips::Clear(); }

  // Level 1 played to its win by the shipped script; `clips` loads the clip list first.
  nlohmann::json PlayLevelOne(bool clips) {
    if (clips) plat::AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio");
    else plat::AudioClips::Clear();
    run_.emplace(LevelSceneRun::Options{.level = 1});
    plat::InputScript script =
        plat::LoadInputScript(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs/level1-win.txt");
    plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));
    for (int frame = 0; frame < 12 * 60; ++frame) {
      run_->Frames(1);
      plat::AudioSystem::Current().sources.ForEach([this](plat::AudioSource& source) {
        if (source.isPlaying() && source.clip()) heard_.insert(source.clip()->Name());
        for (const plat::OneShot& shot : source.oneShots()) heard_.insert(shot.clip->Name());
      });
    }
    return run_->Dump();
  }

  std::optional<LevelSceneRun> run_;
  std::set<std::string> heard_;
};

TEST_F(LevelSound, TheWinPlaysAnEffectForEveryMarkedMoment) {
  PlayLevelOne(true);
  EXPECT_EQ(heard_, (std::set<std::string>{"box_jump", "box_land", "cup_land", "box_full"}));
}

TEST_F(LevelSound, SoundChangesNothingOfThePlay) {
  const nlohmann::json silent = PlayLevelOne(false);
  run_.reset();
  const nlohmann::json heard = PlayLevelOne(true);
  EXPECT_EQ(silent, heard);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
