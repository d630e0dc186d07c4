// The executable headless with the level HUD: each booster button tapped by
// name in an input script raises its UseBoosterEvent and leaves its effect
// in the board dump, and the same seed and script give the same document.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

constexpr const char* kLevel = "9";  // every booster is open
// With no stock the tap opens the purchase popup; its rewarded ad (ready some
// 5 s in) is granted about 6 s after "BuyAds", and the homing effects land
// within 3 s more.
constexpr int kFrames = 1140;

nlohmann::json RunLevel(const std::string& script) {
  plat::TemporaryDataFolder folder;
  const std::filesystem::path input = folder.Path() / "input.txt";
  std::ofstream(input) << script;
  return tazzle::testing::RunGame(folder.Path(), "--scene Mugvale --level " + std::string(kLevel) + " --seed 3 --frames " +
                                                     std::to_string(kFrames) + " --input '" + input.string() +
                                                     "' --dump-board")
      .document;
}


TEST(BoosterTaps, EachBoosterTappedByNameRaisesItsUseAndActsOnTheBoard) {
  const nlohmann::json untouched = RunLevel("# no taps\n");
  ASSERT_FALSE(untouched.is_discarded());
  struct Case {
    const char* button;
    int type;
  };
  for (const Case& c : {Case{"Booster_SORT_LINE", 0}, Case{"Booster_REFRES_BOX", 1}, Case{"Booster_CLEAR", 2},
                        Case{"Booster_MEGA_CLEAR", 3}}) {
    const std::string script = std::string("8.0 tap ") + c.button + "\n8.3 tap BuyAds\n";
    const nlohmann::json dump = RunLevel(script);
    ASSERT_FALSE(dump.is_discarded()) << c.button;
    int uses = 0;
    for (const auto& e : dump["events"])
      if (e["name"] == "UseBoosterEvent") {
        ++uses;
        EXPECT_EQ(e["fields"]["boosterType"], c.type) << c.button;
      }
    EXPECT_EQ(uses, 1) << c.button;
    switch (c.type) {
      case 0: EXPECT_NE(dump["line"], untouched["line"]) << "the line is dealt again"; break;
      case 1: {
        bool moved = false;
        for (size_t i = 0; i < dump["boxes"].size() && i < untouched["boxes"].size(); ++i)
          moved = moved || dump["boxes"][i]["position"] != untouched["boxes"][i]["position"];
        EXPECT_TRUE(moved) << "boxes of one type exchange places";
        break;
      }
      // The chosen boxes fly to the bar and are served by the end of the run.
      case 2:
      case 3: EXPECT_NE(dump["boxes"], untouched["boxes"]) << "the chosen boxes left the board"; break;
    }
    EXPECT_EQ(RunLevel(script), dump) << c.button << ": the same seed and script give the same document";
  }
}

}  // namespace
