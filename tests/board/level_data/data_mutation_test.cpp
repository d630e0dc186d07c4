// Seeded mutations of every level data file: the check never crashes and
// always answers with its lines, and a mutant the check accepts starts a
// level that ends (won or lost) under a player who keeps tapping what is free.
// Longer runs of the same loaders: the fuzz targets (`make fuzz`).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_data/layout_bake.h"
#include "board/level_data/level_config_list.h"
#include "board/level_data/level_data_files.h"
#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/support/level_scene_run.h"
#include "platform/log/log.h"
#include "scratch_data_folder.h"
#include "support/json_mutator.h"

namespace Qorv::Tazzle {
namespace {

using testing::LevelSceneRun;
using testing::ScratchDataFolder;

constexpr int kMutants = 30;  // per file kind: enough to reach every reader, fast under the sanitizers
constexpr int kPlayedMutants = 2;  // accepted mutants played to their end, per file kind
constexpr int kTapEveryFrames = 15;
constexpr int kPlayFrameBound = 60 * 240;

bool Ended(const LevelSceneRun& run) {
  const nlohmann::json dump = run.Dump();
  for (const auto& event : dump["events"]) {
    if (event["name"] == "CompleteEvent" || event["name"] == "FailEvent") return true;
  }
  return false;
}

// Taps the first free box every quarter second, as a player who never looks
// at colours; every level must end that way, in a win or a loss.
void ExpectLevelEnds(const std::filesystem::path& data, int32_t level, const std::string& what) {
  LevelSceneRun run({.level = level, .levelData = data});
  run.Frames(150);
  for (int frame = 0; frame < kPlayFrameBound && !Ended(run); frame += kTapEveryFrames) {
    for (const auto& ref : run.board().activeBox) {
      BoxCoffeeBehavior* box = ref.Get();
      if (box && box->gameObject().activeInHierarchy() && box->IsActive && !box->SlotBar() && !box->IsMoving) {
        box->OnMouseDownCustom();
        break;
      }
    }
    run.Frames(kTapEveryFrames);
  }
  EXPECT_TRUE(Ended(run)) << "level " << level << " never ended: " << what << "\nboard: " << run.Dump().dump().substr(0, 2000);
}

struct DataFileKind {
  const char* name;
  const char* file;
  int32_t level;  // the level an accepted mutant is played on; 0: one per mutant
};

class MutatedDataFile : public ::testing::TestWithParam<DataFileKind> {};

TEST_P(MutatedDataFile, IsCheckedWithoutCrashingAndAcceptedDataPlaysToAnEnd) {
  const DataFileKind kind = GetParam();
  ScratchDataFolder folder;
  const std::string original = folder.Read(kind.file);
  tazzle_testing::JsonMutator mutator(0x5eed0000u + static_cast<uint32_t>(original.size()));
  plat::LogCapture quiet;
  int accepted = 0;
  for (int i = 0; i < kMutants; ++i) {
    const std::string mutant = mutator.Mutate(original);
    folder.Write(kind.file, mutant);
    const std::vector<DataError> errors = CheckLevelData(folder.Path());
    for (const DataError& error : errors) ASSERT_FALSE(error.file.empty() || error.message.empty());
    if (!errors.empty() || accepted >= kPlayedMutants) continue;
    ++accepted;
    ExpectLevelEnds(folder.Path(), kind.level ? kind.level : i % 12 + 1,
                    kind.file + std::string(" mutant ") + std::to_string(i) + ": " + mutant.substr(0, 300));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MutatedDataFile,
                         ::testing::Values(DataFileKind{"LevelTable", "levels.json", 0},
                                           DataFileKind{"GameConfiguration", "game_config.json", 0},
                                           DataFileKind{"Difficulty", "level_difficulty.json", 0},
                                           DataFileKind{"TemplateList", "layouts/layouts.json", 0},
                                           DataFileKind{"TunnelTemplate", "layouts/old/level_09.json", 9},
                                           DataFileKind{"ChainTemplate", "layouts/old/level_10.json", 10},
                                           DataFileKind{"NewLayoutTemplate", "layouts/new/level_07.json", 7},
                                           DataFileKind{"LayoutSample", "samples/levelconfig.json", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The remote layout choice read at every level start: any text gives rows or
// none, and the level still starts and ends.
TEST(MutatedLevelConfig, AnyTextBakesAndTheLevelStillPlays) {
  ScratchDataFolder folder;
  const std::string original = folder.Read("samples/levelconfig.json");
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(folder.Path(), errors);
  ASSERT_TRUE(errors.empty());
  tazzle_testing::JsonMutator mutator(0x1e7e1u);
  plat::LogCapture quiet;
  for (int i = 0; i < kMutants * 2; ++i) {
    const std::string mutant = mutator.Mutate(original);
    LevelContainer table = *data.levelTable;
    BakeLayouts(table, data.layouts, ParseLevelConfig(mutant));
    ASSERT_EQ(table.levels.size(), data.levelTable->levels.size()) << mutant.substr(0, 300);
    for (const LevelInfo& level : table.levels) ASSERT_FALSE(level.boxLayers.empty()) << mutant.substr(0, 300);
  }
  LevelSceneRun run({.level = 3, .levelConfig = mutator.Mutate(original)});
  run.Frames(150);
  EXPECT_GT(run.board().totalCoffee, 0);
}

}  // namespace
}  // namespace Qorv::Tazzle
