// tazzle-tools: the level tools as commands. Each command family registers
// its subcommands here through its Add...Commands function.
#include <CLI/CLI.hpp>

#include "tools/cli/export_commands.h"
#include "tools/cli/layout_commands.h"
#include "tools/cli/parking_commands.h"
#include "tools/cli/tool_options.h"

int main(int argc, char** argv) {
  CLI::App app{"tazzle-tools: level tools"};
  app.require_subcommand(1);
  tazzle::tools::AddToolOptions(app);
  tazzle::tools::AddLayoutCommands(app);
  Qorv::Tazzle::AddExportCommands(app);
  Qorv::Tazzle::AddParkingCommands(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
