// Headless runs play on the null sound output: whatever the stored sound and
// music settings, the shipped level-1 script plays the same board through
// its win and the win panel's opening.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "meta/shell/game_manager.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;

nlohmann::json WinLevelOne(bool sound, bool music) {
  plat::TemporaryDataFolder folder;
  EXPECT_TRUE(plat::SaveStore::Save(Qorv::Tazzle::kSoundKey, sound));
  EXPECT_TRUE(plat::SaveStore::Save(Qorv::Tazzle::kMusicKey, music));
  const GameRun run = tazzle::testing::RunGame(
      folder.Path(), "--scene Mugvale --level 1 --frames 600 --input " TAZZLE_SOURCE_DIR "/data/inputs/level1-win.txt --dump-board");
  EXPECT_FALSE(run.document.is_discarded()) << run.log;
  return run.document;
}

TEST(SoundSettingsRun, EverySettingPlaysTheSameBoard) {
  const nlohmann::json bothOn = WinLevelOne(true, true);
  ASSERT_EQ(bothOn["level"], 1);
  EXPECT_EQ(WinLevelOne(true, false), bothOn);
  EXPECT_EQ(WinLevelOne(false, false), bothOn);
}

}  // namespace
