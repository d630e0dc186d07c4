/*
 * Two commands whose bodies return an exit code, and the CLI11 subcommands that call them. Parsing
 * fills the options, then the subcommand's callback runs the body and turns a non-zero code into
 * an exception. For the export, the project data folder has to be set before the body runs, since
 * the body asks ProjectDataFolder for its root.
 */
#include "tools/cli/export_commands.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "board/level_data/level_data_files.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/world/world.h"
#include "tools/encryption/scrambler_check_scene.h"
#include "tools/export/exporting_tool.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {
namespace {

void AddProjectDataOption(CLI::App& command, std::shared_ptr<std::string> folder) {
  command.add_option("--project-data", *folder, "The project's data folder (default: data/ of the source tree)");
}

void ApplyProjectData(const std::string& folder) {
  // Without the option the root stays as it is.
  if (!folder.empty()) ProjectDataFolder::SetRoot(folder);
}

// CLI11 ends the run with this code.
void Finish(int code) {
  // Code 0 returns and lets the parse complete; any other code leaves the parse as an exception
  // that carries it.
  if (code != 0) throw CLI::RuntimeError(code);
}

}  // namespace

int RunExportDifficulty(int level) {
  plat::World world;
  // The difficulty file as authored: the built-in levels that play in place
  // of refused data must never be exported.
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(ProjectDataFolder::Root(), errors);
  // Errors in other level files do not stop the export: only a missing difficulty record or an
  // error in the difficulty file itself does.
  bool refused = !data.difficulty;
  for (const DataError& error : errors)
    if (error.file == kDifficultyFile) {
      plat::Log::Error(error.ToString());
      refused = true;
    }
  if (refused) {
    plat::Log::Error("export-difficulty: " + (ProjectDataFolder::Root() / kDifficultyFile).string() +
                     " cannot be read; nothing written");
    return 1;
  }
  plat::AssetDatabase::Load(std::string(kDifficultyAsset), data.difficulty);
  // The level number is handed over only in the object's name, such as "Level 12".
  auto* tool = world.CreateGameObject("Level " + std::to_string(level))->AddComponent<ExportingTool>();
  return tool->BakeLevel() ? 0 : 1;
}

int RunCheckScramblers(int max_level, int max_integer, int vectors) {
  plat::World world;
  const int64_t failures = Runtime::Encryption::RunScramblerChecks(
      world, {.maxLevel = max_level, .maxIntegerNumber = max_integer, .vectors = vectors});
  if (failures == 0) return 0;
  plat::Log::Error("check-scramblers: " + std::to_string(failures) + " failures");
  return 1;
}

void AddExportCommands(CLI::App& app) {
  {
    auto* command = app.add_subcommand("export-difficulty",
                                       "Write one level's difficulty record to KVBJson/LevelDiff<N>.json");
    // Shared pointers keep the option storage alive after this function returns: parsing writes to
    // it later, and the callback reads it through its own copies.
    auto level = std::make_shared<int>(0);
    auto folder = std::make_shared<std::string>();
    command->add_option("--level", *level, "The level number (the levelIndex of its item)")->required();
    AddProjectDataOption(*command, folder);
    command->callback([level, folder] {
      ApplyProjectData(*folder);
      Finish(RunExportDifficulty(*level));
    });
  }
  {
    auto* command =
        app.add_subcommand("check-scramblers", "Run the integer and vector scrambler self-tests headless");
    auto max_level = std::make_shared<int>(1);
    auto max_integer = std::make_shared<int>(10000);
    auto vectors = std::make_shared<int>(5);
    // The range check runs during parsing, so a value such as -1 is refused before the callback
    // can start a test.
    command->add_option("--max-level", *max_level, "Highest multiplier tested; also that of the collision test")
        ->capture_default_str()
        ->check(CLI::Range(0, 100000));
    command->add_option("--max-int", *max_integer, "Values from -N to N are tested")
        ->capture_default_str()
        ->check(CLI::Range(0, 10000000));
    command->add_option("--vectors", *vectors, "Random vectors tested")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
    command->callback([=] { Finish(RunCheckScramblers(*max_level, *max_integer, *vectors)); });
  }
}

}  // namespace Qorv::Tazzle
