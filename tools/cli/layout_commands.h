#pragma once
// The layout commands of tazzle-tools: pack, pack-test, ring, grid and snap.
// Each opens a layout template of the level data, runs its component's
// command on the template's object tree and writes the template back.
#include <CLI/CLI.hpp>

namespace tazzle::tools {

void AddLayoutCommands(CLI::App& app);

}  // namespace tazzle::tools
