// Seeded mutations of the shipped clip list: loading never crashes, logs at
// most one line for the list, and every clip it keeps has a plain name and a
// usable length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/audio_clips.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "support/json_mutator.h"

namespace plat {
namespace {

TEST(ClipListMutation, AnyListLoadsAndKeepsOnlyUsableClips) {
  const std::filesystem::path shipped = std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio/clips.json";
  std::ifstream in(shipped, std::ios::binary);
  std::ostringstream original;
  original << in.rdbuf();
  TemporaryDataFolder folder;
  tazzle_testing::JsonMutator mutator(0xc11b5u);
  for (int i = 0; i < 200; ++i) {
    std::ofstream(folder.Path() / "clips.json", std::ios::binary | std::ios::trunc) << mutator.Mutate(original.str());
    LogCapture log;
    const size_t count = AudioClips::Load(folder.Path());
    EXPECT_LE(log.Lines().size(), 1u) << "one line for the list, at most";
    size_t found = 0;
    for (const char* name : {"music", "music_tray", "box_jump", "box_land", "cup_land",
                             "box_full", "combo", "win", "lose", "click", "coins"}) {
      const auto clip = AudioClips::Find(name);
      if (!clip) continue;
      ++found;
      EXPECT_TRUE(std::isfinite(clip->length()) && clip->length() > 0 && clip->length() <= 3600) << name;
      EXPECT_EQ(AudioClips::FileOf(*clip).filename(), std::string(name) + ".ogg");
    }
    EXPECT_LE(found, count);
  }
  AudioClips::Clear();
}

}  // namespace
}  // namespace plat
