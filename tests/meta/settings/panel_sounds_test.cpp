// The result panels' sounds on the HUD: the win and lose panels play their
// clips as they open, under the sound setting, and the win panel's coin
// counter chimes once for each coin that reaches it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "meta/end_panels/win_panel.h"
#include "meta/settings/sound_objects.h"
#include "meta/shell/game_manager.h"
#include "meta/support/hud_on_board.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"

namespace Qorv::Tazzle::testing {
namespace {

// Plays the win and lose panels on a HUD set over a board and inspects their audio sources. The
// fixture loads the real clips and turns the sound setting on before a test builds its HUD. The
// setting is a shared asset looked up by key, so a change made through the fixture reaches the
// sources on the HUD.
class PanelSounds : public ::testing::Test {
 protected:
  PanelSounds() {
    // The clips are held in a static registry, which is why the destructor empties it again.
    plat::AudioClips::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio");
    Sound()->SetValue(true);
  }
  ~PanelSounds() override { plat::AudioClips::Clear(); }

  static std::shared_ptr<plat::BoolVariable> Sound() {
    return plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kSoundAsset);
  }
  static plat::AudioSource* SourceOf(plat::GameObject& object) { return object.GetComponent<plat::AudioSource>(); }
};

TEST_F(PanelSounds, TheWinPanelSoundsAsItOpensAndItsCounterChimesForEachCoin) {
  HudOnBoard h;
  ASSERT_NE(SourceOf(h.Object("Content/WinPanel")), nullptr);
  plat::AudioSource& win = *SourceOf(h.Object("Content/WinPanel"));
  EXPECT_FALSE(win.isPlaying()) << "closed, silent";
  h.hud().winPanel->Show();
  // The source is checked one frame after Show, which gives the opening panel a step of the game
  // loop.
  h.b().Frame();
  ASSERT_TRUE(win.isPlaying());
  EXPECT_EQ(win.clip()->Name(), kWinClip);

  ASSERT_NE(SourceOf(h.Object("Content/TopBar/TextMoney")), nullptr);
  plat::AudioSource& counter = *SourceOf(h.Object("Content/TopBar/TextMoney"));
  h.Object("Content/WinPanel").GetComponent<WinPanel>()->NextGame();
  // A chime can stay in the source's list for several frames. Collecting serial numbers in a set
  // counts it once, however often the loop sees it.
  std::set<uint32_t> chimes;
  for (int frame = 0; frame < 120; ++frame) {
    h.b().Frame();
    for (const plat::OneShot& shot : counter.oneShots()) {
      EXPECT_EQ(shot.clip->Name(), kCoinsClip);
      chimes.insert(shot.serial);
    }
  }
  EXPECT_EQ(chimes.size(), 5u) << "one for each of the five coins";
}

TEST_F(PanelSounds, TheLosePanelSoundsAsItOpensUnderTheSoundSetting) {
  HudOnBoard h;
  ASSERT_NE(SourceOf(h.Object("Content/PanelLose")), nullptr);
  plat::AudioSource& lose = *SourceOf(h.Object("Content/PanelLose"));
  // Read before the setting is touched, as the level to which the source must return when sound
  // comes back on.
  const float authored = lose.volume();
  h.hud().levelFail->Show();
  h.b().Frame();
  ASSERT_TRUE(lose.isPlaying());
  EXPECT_EQ(lose.clip()->Name(), kLoseClip);
  // The setting changes while the clip is playing, so the source has to follow it live and not
  // just when the panel opens.
  Sound()->SetValue(false);
  EXPECT_EQ(lose.volume(), 0.0f);
  Sound()->SetValue(true);
  EXPECT_FLOAT_EQ(lose.volume(), authored);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
