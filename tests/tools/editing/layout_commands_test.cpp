// Each tazzle-tools layout command run on a copy of a shipped layout: the
// template is written back with only placements changed, the data folder
// still passes the data check, and the level built from it starts.
#include "tools/cli/layout_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_data/level_data_loader.h"
#include "board/level_data/level_data_set.h"
#include "board/level_manager.h"
#include "board/support/level_scene_run.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "tools/cli/tool_options.h"

namespace {

namespace fs = std::filesystem;

// Runs tazzle-tools with `args` (after the program name); the exit code.
int RunTool(std::vector<std::string> args) {
  CLI::App app{"tazzle-tools"};
  // A command line that names no command is a parse error instead of a silent success.
  app.require_subcommand(1);
  tazzle::tools::AddToolOptions(app);
  tazzle::tools::AddLayoutCommands(app);
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& error) {
    // Gives the code carried by the error. A command that refuses its input also ends here, since
    // the 2 expected further down can come from no other return.
    return app.exit(error);
  }
  return 0;
}

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// The document without the placements of its nodes.
nlohmann::json WithoutPlacements(nlohmann::json node) {
  // The node was taken by value, so erasing here leaves the caller's document as it was. A key
  // that is absent is simply not erased.
  for (const char* key : {"position", "rotation", "scale"}) node.erase(key);
  if (node.contains("children"))
    for (auto& child : node["children"]) child = WithoutPlacements(child);
  return node;
}

// Each test edits its own copy of the shipped level data inside a temporary folder, so the
// commands never write to the shipped files.
class LayoutCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(Qorv::Tazzle::testing::ShippedLevelData(), copy, fs::copy_options::recursive); }
  // The level assets are dropped after each test, so that the next one does not start with data
  // loaded from a copy that is gone.
  void TearDown() override {
    for (std::string_view asset :
         {Qorv::Tazzle::kGameConfigAsset, Qorv::Tazzle::kLevelTableAsset, Qorv::Tazzle::kDifficultyAsset})
      plat::AssetDatabase::Unload(asset);
  }

  fs::path Layout(const std::string& file) const { return copy / "layouts" / file; }

  // Must stay above the copy's path, whose initialiser asks the folder for its location.
  plat::TemporaryDataFolder folder;
  fs::path copy = folder.Path() / "data";
};

TEST_F(LayoutCommandsTest, EveryCommandLeavesDataThatPassesTheCheckAndALevelThatStarts) {
  struct Case {
    std::vector<std::string> args;
    std::string layout;
    int32_t level;
    int boxes;
  };
  // Each case holds the command with its arguments, the layout it edits, the level built from that
  // layout and the number of boxes the level must spawn.
  const std::vector<Case> cases{
      {{"grid", "old/level_01.json", "Layer1", "--spacing-x", "4", "--spacing-z", "3"}, "old/level_01.json", 1, 3},
      {{"pack", "old/level_01.json", "Layer1", "--width", "8", "--height", "4"}, "old/level_01.json", 1, 3},
      {{"ring", "old/level_01.json", "Layer1", "--width", "2", "--height", "6", "--start", "-1", "-3"},
       "old/level_01.json", 1, 3},
      {{"pack-test", "old/level_02.json", "Layer1", "--size", "10", "10", "--offset", "-5", "0", "-5"},
       "old/level_02.json", 2, 4},
      {{"snap", "old/level_01.json", "Layer1/Box1", "right"}, "old/level_01.json", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    // Several cases edit the same layout, so each starts again from the shipped one and what moved
    // is the work of its own command.
    fs::copy_file(Qorv::Tazzle::testing::ShippedLevelData() / "layouts" / c.layout, Layout(c.layout),
                  fs::copy_options::overwrite_existing);
    const nlohmann::json before = ReadJson(Layout(c.layout));
    ASSERT_EQ(RunTool([&] {
                // The data folder is an option of the tool itself, so it goes in front of the
                // command's name.
                auto args = std::vector<std::string>{"--level-data", copy.string()};
                args.insert(args.end(), c.args.begin(), c.args.end());
                return args;
              }()),
              0);
    const nlohmann::json after = ReadJson(Layout(c.layout));
    // Together the two comparisons pin down the change: the documents differ, yet are equal once
    // position, rotation and scale are taken out at every depth.
    EXPECT_NE(before, after) << "something moved";
    EXPECT_EQ(WithoutPlacements(before), WithoutPlacements(after)) << "every other field is kept";

    // The check covers the whole data folder, not just the edited layout, and each error it finds
    // becomes a failure of its own.
    const auto errors = Qorv::Tazzle::CheckLevelData(copy);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();

    Qorv::Tazzle::testing::LevelSceneRun run({.level = c.level, .levelData = copy});
    // The level gets 150 frames to load and spawn before its boxes are counted, and a box lost by
    // the edit would show in that count.
    run.Frames(150);
    EXPECT_EQ(static_cast<int>(run.board().spawnedBox.size()), c.boxes);
    EXPECT_FALSE(run.board().SlotConveyor.empty());
    fs::copy_file(Qorv::Tazzle::testing::ShippedLevelData() / "layouts" / c.layout, Layout(c.layout),
                  fs::copy_options::overwrite_existing);
  }
}

TEST_F(LayoutCommandsTest, APathOutsideTheLayoutsFolderOrAMissingNodeIsRefusedAndNothingIsWritten) {
  // The write time shows that a refused command did not touch the file, even to write back the
  // same content.
  const auto before = fs::last_write_time(Layout("old/level_01.json"));
  // The first two paths leave the layouts folder, one by climbing up and one by being absolute:
  // joining an absolute path to a folder with the slash operator discards the folder. The other
  // two name a layer and a file that do not exist.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"grid", "../levels.json", "."}, {"grid", "/etc/passwd.json", "."},
        {"grid", "old/level_01.json", "NoSuchLayer"}, {"grid", "old/missing.json", "."}}) {
    SCOPED_TRACE(args[1] + " " + args[2]);
    std::vector<std::string> all{"--level-data", copy.string()};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_EQ(RunTool(all), 2);
  }
  EXPECT_EQ(fs::last_write_time(Layout("old/level_01.json")), before);
}

TEST_F(LayoutCommandsTest, ABoxNoPieceDressesIsSkippedWithOneLineAndTheRestIsLaidOut) {
  nlohmann::json layout = ReadJson(Layout("old/level_01.json"));
  // The second box of the first layer, Box2, gets a type that no piece dresses, while its
  // neighbours stay valid.
  layout["children"][0]["children"][1]["components"][0]["typeBox"] = 7;
  // The unnamed stream is closed at the end of this statement, so the tool reads a complete file.
  std::ofstream(Layout("old/level_01.json")) << layout.dump(2);
  plat::LogCapture log;
  // One unusable box does not fail the command: the exit code is still 0.
  ASSERT_EQ(RunTool({"--level-data", copy.string(), "pack", "old/level_01.json", "Layer1", "--width", "20",
                     "--height", "4"}),
            0);
  EXPECT_EQ(log.Count("Box2 has box type 7"), 1u);
  EXPECT_EQ(log.Count("skipped Box2"), 1u);
  const nlohmann::json after = ReadJson(Layout("old/level_01.json"));
  // Box2 keeps the position it had, while Box1 moves, so the skip concerns that box alone and the
  // layout is still written.
  EXPECT_EQ(after["children"][0]["children"][1]["position"], layout["children"][0]["children"][1]["position"]);
  EXPECT_NE(after["children"][0]["children"][0]["position"], layout["children"][0]["children"][0]["position"]);
}

TEST_F(LayoutCommandsTest, TheSeedReproducesARandomLayout) {
  std::vector<nlohmann::json> results;
  // The same seed twice: both runs must draw the same random numbers.
  for (const char* seed : {"7", "7"}) {
    // The first run rewrote this layout, so it is restored to give the second run the same input.
    // Otherwise a difference could come from the starting placements and not from the seed.
    fs::copy_file(Qorv::Tazzle::testing::ShippedLevelData() / "layouts/old/level_05.json", Layout("old/level_05.json"),
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(RunTool({"--level-data", copy.string(), "--seed", seed, "pack-test", "old/level_05.json", "Layer1",
                       "--size", "20", "20"}),
              0);
    results.push_back(ReadJson(Layout("old/level_05.json")));
  }
  EXPECT_EQ(results[0], results[1]);
}

}  // namespace
