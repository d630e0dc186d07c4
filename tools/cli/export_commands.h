#pragma once
// tazzle-tools export-difficulty and check-scramblers.
namespace CLI {
class App;
}

namespace Qorv::Tazzle {

void AddExportCommands(CLI::App& app);

// The commands' bodies; the exit code (0 on success).
int RunExportDifficulty(int level);
int RunCheckScramblers(int max_level, int max_integer, int vectors);

}  // namespace Qorv::Tazzle
