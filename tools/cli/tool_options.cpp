/*
 * Keeps one set of options for the whole process: parsing writes into it and commands read it when
 * they run. AddToolOptions therefore has to come before the parse. Fail leaves a command by
 * exception, so its locals are still destroyed.
 */
#include "tools/cli/tool_options.h"

#include "platform/storage/data_folder.h"
#include "platform/world/world.h"
#include "tools/project/project_data_folder.h"

namespace tazzle::tools {

namespace {

ToolOptions& Options() {
  // The static gives the bound options an address that stays valid after AddToolOptions returns.
  static ToolOptions options;
  return options;
}

}  // namespace

void AddToolOptions(CLI::App& app) {
  ToolOptions& options = Options();
  options = ToolOptions{};
  options.levelDataDir = Qorv::Tazzle::ProjectDataFolder::DefaultRoot().string();
  app.add_option("--data-dir", options.dataDir, "The app's private data folder (default: the XDG data folder)");
  app.add_option("--level-data", options.levelDataDir, "The level data folder the commands read and write")
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Seed of the engine's random source")->capture_default_str();
}

const ToolOptions& SharedToolOptions() { return Options(); }

std::unique_ptr<plat::World> MakeToolWorld(const ToolOptions& options) {
  // The data folder is set before the World is constructed.
  if (!options.dataDir.empty()) plat::DataFolder::SetRoot(options.dataDir);
  return std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = options.seed});
}

void Fail(const std::string& message, int code) { throw CLI::RuntimeError(message, code); }

}  // namespace tazzle::tools
