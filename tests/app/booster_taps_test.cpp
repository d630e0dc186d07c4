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

#include "platform/storage/temporary_data_folder.h"

namespace {

constexpr const char* kLevel = "4";
constexpr int kFrames = 360;  // the tap comes 3 s in; the homing effects land within 3 s more

nlohmann::json RunLevel(const std::string& script) {
  plat::TemporaryDataFolder folder;
  const std::filesystem::path input = folder.Path() / "input.txt";
  std::ofstream(input) << script;
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + folder.Path().string() +
                              "' --scene Mugvale --level " + kLevel + " --seed 3 --frames " +
                              std::to_string(kFrames) + " --input '" + input.string() + "' --dump-board 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return nlohmann::json::parse(out, nullptr, false);
}

int CountBar(const nlohmann::json& dump, const char* flag) {
  int n = 0;
  for (const auto& slot : dump["bar"]) n += slot[flag].get<bool>();
  return n;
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
    const std::string script = std::string("3.0 tap ") + c.button + "\n";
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
      case 2: EXPECT_EQ(CountBar(dump, "booster"), 1) << "the chosen box is the booster box on the bar"; break;
      case 3: EXPECT_GE(CountBar(dump, "mega"), 1) << "mega boxes on the bar"; break;
    }
    EXPECT_EQ(RunLevel(script), dump) << c.button << ": the same seed and script give the same document";
  }
}

}  // namespace
