// tazzle-tools: the level tools as commands. Each command family registers
// its subcommands here.
#include <CLI/CLI.hpp>

#include "tools/cli/export_commands.h"
#include "tools/cli/parking_commands.h"

int main(int argc, char** argv) {
  CLI::App app{"tazzle-tools: level tools"};
  app.require_subcommand(1);
  Qorv::Tazzle::AddExportCommands(app);
  Qorv::Tazzle::AddParkingCommands(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
