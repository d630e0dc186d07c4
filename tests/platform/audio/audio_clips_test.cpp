// The clip list: the shipped one names every clip the scenes play; a damaged
// one costs one log line and leaves every clip silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/assets/asset_database.h"
#include "platform/audio/audio_clips.h"
#include "platform/log/log.h"

namespace plat {
namespace {

// Gives the tests a folder for hand-written lists. Loaded clips live in static state, so the
// destructor clears them before the next test.
class ClipList : public ::testing::Test {
 protected:
  ClipList() { std::filesystem::create_directories(folder_); }
  ~ClipList() override {
    AudioClips::Clear();
    std::filesystem::remove_all(folder_);
  }
  void Write(const std::string& text) { std::ofstream(folder_ / "clips.json") << text; }

  // The process id keeps test processes running at the same time out of each other's folder.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("tazzle_clip_list_" + std::to_string(::getpid()));
};

TEST_F(ClipList, TheShippedListNamesEveryClipWithItsLengthAndFile) {
  const std::filesystem::path shipped = std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/audio";
  EXPECT_GE(AudioClips::Load(shipped), 11u);
  for (const char* name : {"music", "music_tray", "box_jump", "box_land", "cup_land", "box_full",
                           "combo", "win", "lose", "click", "coins"}) {
    auto clip = AudioClips::Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.0f) << name;
    EXPECT_TRUE(std::filesystem::exists(AudioClips::FileOf(*clip))) << name;
  }
  EXPECT_NEAR(AudioClips::Find("music")->length(), 16.0f, 0.01f) << "the loop is whole bars";
  // A loaded clip is also an asset under its name. Both lookups give the same clip, and Clear
  // takes the asset away as well.
  EXPECT_EQ(AssetDatabase::Get<AudioClip>("click"), AudioClips::Find("click")) << "data naming a clip finds it";
  AudioClips::Clear();
  EXPECT_FALSE(AssetDatabase::Get<AudioClip>("click"));
}

TEST_F(ClipList, ADamagedListLogsOneLineAndLeavesEveryClipSilent) {
  // In turn: an empty file, a list cut off midway, a root that is no object, clips that are no
  // array, a number too large for a double, and 300 nested arrays.
  for (const std::string& text : {std::string(), std::string("{\"clips\": [{\"name\": \"win\""), std::string("[1, 2]"),
                                 std::string("{\"clips\": {\"win\": 1}}"), std::string("{\"clips\": [1e400]}"),
                                 std::string(300, '[') + std::string(300, ']')}) {
    Write(text);
    LogCapture log;
    EXPECT_EQ(AudioClips::Load(folder_), 0u) << text.substr(0, 40);
    EXPECT_FALSE(AudioClips::Find("win"));
    EXPECT_FALSE(AudioClips::Find("click"));
    // Counted after both lookups, so the failed list costs the one line and the silent clips add
    // none.
    EXPECT_EQ(log.Lines().size(), 1u) << text.substr(0, 40);
  }
  LogCapture log;
  EXPECT_EQ(AudioClips::Load(folder_ / "missing"), 0u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ClipList, EntriesThatCouldEscapeTheFolderOrHaveNoLengthAreSkipped) {
  // Of the ten entries only the first is kept. The others have a path or nothing for a name, a
  // length that is too long, zero or negative, a field of the wrong type, or are no object at all.
  Write(R"({"clips": [
    {"name": "win", "length": 1.5},
    {"name": "../../etc/passwd", "length": 1},
    {"name": "a/b", "length": 1},
    {"name": "", "length": 1},
    {"name": "long", "length": 1e9},
    {"name": "negative", "length": -1},
    {"name": "zero", "length": 0},
    {"name": "text", "length": "1"},
    {"name": 7, "length": 1},
    "click"
  ]})");
  LogCapture log;
  EXPECT_EQ(AudioClips::Load(folder_), 1u);
  EXPECT_EQ(log.Count("skipped 9 entries"), 1u);
  ASSERT_TRUE(AudioClips::Find("win"));
  EXPECT_EQ(AudioClips::FileOf(*AudioClips::Find("win")), folder_ / "win.ogg");

  log.Clear();
  EXPECT_FALSE(AudioClips::Find("combo"));
  EXPECT_FALSE(AudioClips::Find("combo"));
  EXPECT_EQ(log.Count("no clip named \"combo\""), 1u) << "a missing name is reported once";

  // This clip never went through Load, so FileOf has to check the name itself; an empty path means
  // no file.
  AudioClip odd;
  odd.SetName("../x");
  EXPECT_TRUE(AudioClips::FileOf(odd).empty());
}

}  // namespace
}  // namespace plat
