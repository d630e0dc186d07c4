// The mute toggles and the sound controllers: a toggle that is on means its
// setting is off, the setting is saved and the sources follow it by volume,
// the fade factor multiplies with it, the board's effect sources follow it
// while the shell lives, and the end-of-level flag fades the music of the
// bootstrap scene.
#include <gtest/gtest.h>

#include "board/level_manager.h"
#include "board/level_scene/board_sounds.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/settings/sound_controller.h"
#include "meta/settings/sound_objects.h"
#include "meta/support/shell_launch.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_graph.h"
#include "platform/storage/save_store.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Follows the sound, music and vibration settings from the toggles through the save store to the
// volume of the audio sources. Tests launch a shell, reach a source in its world or create one,
// change a setting or the end-of-level flag, and read the volume back. Values that a launch should
// pick up are saved before it. The end-of-level flag is static and shared between tests, so the
// destructor lowers it.
class SoundSettings : public ::testing::Test {
 protected:
  ~SoundSettings() override { LevelManager::SetIsEndGame(false); }

  plat::AudioSource& MusicSource() {
    // Looked up on each call instead of being stored, so a test that launches again does not hold
    // a source from the earlier launch. The shell must have been launched, as a missing object is
    // not checked for.
    plat::GameObject* music = shell_.world().Find("Music");
    return *music->GetComponent<plat::AudioSource>();
  }
  Loftra::PanelSetting& OpenPanel() {
    plat::GameObject* canvas = shell_.world().CreateGameObject("Canvas");
    Loftra::PanelSetting& panel = BuildHomeSettingsPanel(*canvas);
    panel.gameObject().SetActive(true);
    return panel;
  }

  testing::ShellLaunch shell_;
};

TEST_F(SoundSettings, MutedMusicShowsItsToggleOnAndSwitchingItOffPlaysAndSavesMusic) {
  ASSERT_TRUE(plat::SaveStore::Save(kMusicKey, false));
  shell_.Launch();
  shell_.world().Step();
  EXPECT_FLOAT_EQ(MusicSource().volume(), 0.0f) << "muted by volume";
  EXPECT_TRUE(MusicSource().isPlaying()) << "never by stopping the source";

  Loftra::PanelSetting& panel = OpenPanel();
  EXPECT_TRUE(panel.music->isOn());
  EXPECT_FALSE(panel.sound->isOn());
  panel.music->Click();
  // The fallback is the opposite of the expected value, here and in the checks below, so a setting
  // that was never saved fails the test.
  EXPECT_TRUE(plat::SaveStore::Load(kMusicKey, false));
  EXPECT_FLOAT_EQ(MusicSource().volume(), kMusicVolume);

  // Sound starts on, so its toggle starts off; this click turns the toggle on and the setting off.
  panel.sound->Click();
  EXPECT_FALSE(plat::SaveStore::Load(kSoundKey, true));
  panel.vibrate->Click();
  EXPECT_FALSE(plat::SaveStore::Load(kVibrateKey, true));

  // A restart reads the settings back into the toggles.
  shell_.Launch();
  shell_.world().Step();
  Loftra::PanelSetting& again = OpenPanel();
  // The toggles show the inverse of what was saved: music on, sound and vibration off.
  EXPECT_FALSE(again.music->isOn());
  EXPECT_TRUE(again.sound->isOn());
  EXPECT_TRUE(again.vibrate->isOn());
  EXPECT_FLOAT_EQ(MusicSource().volume(), kMusicVolume);
}

TEST_F(SoundSettings, TheFadeFactorMultipliesWithTheAuthoredVolume) {
  shell_.Launch();
  plat::GameObject* object = shell_.world().CreateGameObject("Effect");
  auto* source = object->AddComponent<plat::AudioSource>();
  // The volume is set before the controller is added, because the controller takes its default
  // from the source at that moment.
  source->SetVolume(0.8f);
  auto* controller = object->AddComponent<SoundController>();
  EXPECT_FLOAT_EQ(controller->defaultVolume, 0.8f);
  controller->SetFactorVolume(0.5f);
  // The default and the factor multiply: 0.8 times 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  shell_.manager().sound->SetValue(false);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  // Turning sound back on must give 0.4 and not 0.8, so muting may not discard the fade factor.
  shell_.manager().sound->SetValue(true);
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
}

TEST_F(SoundSettings, EveryEffectSourceFollowsTheSoundSettingWhileTheShellLives) {
  shell_.Launch();
  shell_.world().Step();
  plat::AudioSource& effect = EffectSource(*shell_.world().CreateGameObject("Effect"));
  const float authored = effect.volume();
  // A source authored at zero would pass the mute check without having been muted.
  ASSERT_GT(authored, 0.0f);
  EXPECT_NE(effect.gameObject().GetComponent<SoundController>(), nullptr);
  shell_.manager().sound->SetValue(false);
  EXPECT_EQ(effect.volume(), 0.0f);
  // Music goes off just before sound comes on, so a source that followed the wrong setting would
  // stay silent.
  shell_.manager().music->SetValue(false);
  shell_.manager().sound->SetValue(true);
  EXPECT_FLOAT_EQ(effect.volume(), authored) << "an effect ignores the music setting";

  shell_.Quit();
  // This world has no shell behind it. The source then gets no controller, so adding one is a step
  // the running shell contributes and not part of EffectSource itself.
  plat::World boardOnly;
  plat::AudioSource& alone = EffectSource(*boardOnly.CreateGameObject("Effect"));
  EXPECT_EQ(alone.gameObject().GetComponent<SoundController>(), nullptr) << "the shell's step went with it";
}

TEST_F(SoundSettings, TheEndOfLevelFlagFadesTheBootstrapMusic) {
  // Music is off unless a stored value turns it on, and the fade needs an audible start.
  ASSERT_TRUE(plat::SaveStore::Save(kMusicKey, true));
  shell_.Launch();
  shell_.world().Step();
  ASSERT_FLOAT_EQ(MusicSource().volume(), kMusicVolume);
  LevelManager::SetIsEndGame(true);
  // After 60 frames the music must be partly faded, and after 130 in all it must be silent. The
  // way back is given the same 130 frames.
  shell_.world().RunFrames(60);
  EXPECT_GT(MusicSource().volume(), 0.0f);
  EXPECT_LT(MusicSource().volume(), kMusicVolume);
  shell_.world().RunFrames(70);
  EXPECT_FLOAT_EQ(MusicSource().volume(), 0.0f);
  LevelManager::SetIsEndGame(false);
  shell_.world().RunFrames(130);
  EXPECT_FLOAT_EQ(MusicSource().volume(), kMusicVolume);
}

}  // namespace
}  // namespace Qorv::Tazzle
