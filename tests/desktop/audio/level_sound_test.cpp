// Level 1 won by the shipped script in the game as it launches (the shell's
// bootstrap objects, then the level scene with its HUD), heard through SDL's
// file-writing driver while the settings panel's switches are clicked: the
// music plays under the effects and fades out at the win, the win panel
// sounds as it opens, and each switch changes what is heard at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "desktop/support/disk_audio.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/hud/hud_layout.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell_data/shell_data.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/audio/audio_clips.h"
#include "platform/fx/haptics.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Tazzle::LevelManager;

// Seconds of the run (data/inputs/level1-win.txt): the level's start fades
// the music out over 2 s and its play, once input is released, back in; the
// taps at 2.2 to 2.6 s, the full boxes leave until about 6 s and win the
// level, which fades the music out again; the win panel opens 3 s later,
// once the banner has gone.
constexpr double kFirstTap = 2.2;
constexpr double kEffectsEnd = 6.0;
constexpr double kWin = 6.0;
constexpr double kSilence = 0.002;

class LevelSound : public ::testing::Test {
 protected:
  LevelSound() {
    AssetDatabase::Clear();
    AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio");
  }
  ~LevelSound() override {
    output_.reset();
    world_.reset();
    LevelManager::SetIsEndGame(false);
    AudioClips::Clear();
    AssetDatabase::Clear();
  }

  // The launch with the stored music setting, the settings panel open, and
  // the script's taps; the mixer's clock starts with the level.
  void Launch(bool music) {
    ASSERT_TRUE(SaveStore::Save(Qorv::Tazzle::kMusicKey, music));
    Qorv::Tazzle::LoadShellData(TAZZLE_SOURCE_DIR "/data");
    auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
        Qorv::Tazzle::LoadLevelData(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"));
    world_ = std::make_unique<World>(WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = 1});
    {
      World::ConstructionScope scope(*world_);
      VeltoEngine::Core::BootstrapObjects objects;
      Qorv::Tazzle::AddShellObjects(objects);
      objects.Build(*world_);
      GameObject* canvas = world_->CreateGameObject("SettingsCanvas");
      canvas->AddComponent<Canvas>();
      panel_ = &Qorv::Tazzle::BuildHomeSettingsPanel(*canvas);
      panel_->gameObject().SetActive(true);
    }
    Qorv::Tazzle::LevelSceneObjects hud;
    Qorv::Tazzle::AddHudObjects(hud);
    Qorv::Tazzle::RegisterMugvaleScene(*world_, data, std::move(hud));
    world_->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
    InputScript script = LoadInputScript(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs/level1-win.txt");
    ASSERT_TRUE(script.ok());
    InputSystem::Get().AddBackend(std::make_unique<ScriptedInput>(std::move(script.events)));
    output_ = disk_.Open();
    ASSERT_TRUE(output_);
  }
  // Plays on until `until` seconds since the launch, noting when the level
  // is won (a busy machine runs the frames late, so the sound is measured
  // from the moments it happened at).
  void PlayUntil(double until) {
    disk_.Run(*world_, *output_, until - disk_.Now(), [this] {
      if (won_ < 0 && world_->time().unscaled_time > kFirstTap + 1 && LevelManager::IsEndGame()) won_ = disk_.Now();
    });
  }
  // Clicks a switch of the panel; the time of the click.
  double Click(Toggle& toggle) {
    toggle.Click();
    return disk_.Now();
  }
  void Hear() {
    output_.reset();
    disk_.Read();
  }
  double Rms(double from, double to) const { return disk_.Rms(from, to); }
  // The music as the level starts, before its fade has gone far.
  double Music() const { return Rms(0.05, 0.6); }
  // The taps, jumps and landings.
  double Effects() const { return Rms(kFirstTap, 3.8); }

  TemporaryDataFolder folder_;
  DiskAudio disk_;
  std::unique_ptr<World> world_;
  std::unique_ptr<MixerOutput> output_;
  Qorv::Loftra::PanelSetting* panel_ = nullptr;
  double won_ = -1;
};

TEST_F(LevelSound, TheMusicSwitchedOnPlaysUnderTheEffectsFadesOutAtTheWinAndTheWinPanelSounds) {
  ASSERT_NO_FATAL_FAILURE(Launch(/*music=*/false));
  ASSERT_TRUE(panel_->music->isOn()) << "the first launch's music is off";
  panel_->music->Click();
  PlayUntil(kWin + 4.2);
  Hear();
  const double music = Music();
  EXPECT_GT(music, 0.01);
  EXPECT_GT(Effects(), 4 * music);
  ASSERT_GT(won_, 0) << "the script wins the level";
  const double win = won_;
  const double early = Rms(win + 0.15, win + 0.55);
  const double late = Rms(win + 0.9, win + 1.3);
  EXPECT_GT(early, 0.3 * music);
  EXPECT_LT(late, 0.6 * early);
  EXPECT_GT(late, kSilence) << "the fade takes 2 s";
  EXPECT_LT(Rms(win + 2.2, win + 2.8), kSilence) << "faded out, the banner is quiet";
  EXPECT_GT(Rms(win + 3.2, win + 3.9), 0.03) << "the win panel's fanfare";
}

TEST_F(LevelSound, TheMusicSwitchedOffLeavesOnlyTheEffects) {
  ASSERT_NO_FATAL_FAILURE(Launch(/*music=*/true));
  ASSERT_FALSE(panel_->music->isOn());
  PlayUntil(0.6);
  const double off = Click(*panel_->music);
  PlayUntil(kEffectsEnd + 0.2);
  Hear();
  EXPECT_GT(Rms(0.05, 0.5), 0.01) << "the stored setting plays the music";
  EXPECT_LT(Rms(off + 0.1, kFirstTap - 0.1), kSilence) << "silent at once";
  EXPECT_GT(Effects(), 0.05);
  EXPECT_GT(Rms(4.0, kEffectsEnd), 0.02) << "the full boxes leaving";
}

TEST_F(LevelSound, TheSoundSwitchedOffSilencesTheEffectsAndWithTheMusicOffTheLevelIsSilent) {
  ASSERT_NO_FATAL_FAILURE(Launch(/*music=*/true));
  panel_->sound->Click();
  EXPECT_FALSE(SaveStore::Load(Qorv::Tazzle::kSoundKey, true));
  PlayUntil(4.0);
  const double off = Click(*panel_->music);
  PlayUntil(kEffectsEnd + 0.2);
  Hear();
  const double music = Music();
  EXPECT_GT(music, 0.01);
  EXPECT_LT(Effects(), 2 * music) << "the taps and landings are not heard over the music";
  EXPECT_LT(Rms(off + 0.1, kEffectsEnd + 0.1), kSilence);
}

TEST_F(LevelSound, TheVibrationSwitchStopsVibrationsAndLeavesTheSound) {
  ASSERT_NO_FATAL_FAILURE(Launch(/*music=*/true));
  ASSERT_TRUE(Haptics::enabled());
  panel_->vibrate->Click();
  EXPECT_FALSE(Haptics::enabled());
  PlayUntil(4.0);
  Hear();
  const double music = Music();
  EXPECT_GT(music, 0.01);
  EXPECT_GT(Effects(), 4 * music);
  Haptics::SetEnabled(true);
}

}  // namespace
}  // namespace plat::desktop::testing
