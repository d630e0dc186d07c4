#pragma once
// The options every tazzle-tools command shares, declared once on the tool's
// app by its main and read back by any command family's subcommands.
#include <cstdint>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

namespace plat {
class World;
}

namespace tazzle::tools {

struct ToolOptions {
  std::string dataDir;       // the app's private data folder, as tazzle takes it
  std::string levelDataDir;  // the level data folder the commands read and write (the project's data folder)
  uint32_t seed = 1;         // the engine's random source
};

// Declares --data-dir, --level-data and --seed on the tool's app, bound to
// the one set of shared options (reset to their defaults here).
void AddToolOptions(CLI::App& app);
// The shared options as parsed; commands read them when they run.
const ToolOptions& SharedToolOptions();

// The World a command runs in: seeded with the shared seed, the data folder
// set when one was given.
std::unique_ptr<plat::World> MakeToolWorld(const ToolOptions& options);

// Ends the command with `message` on stderr and exit code `code`.
[[noreturn]] void Fail(const std::string& message, int code = 1);

}  // namespace tazzle::tools
