// tazzle-tools: the level author's commands on the level data. Each command
// family registers its subcommands here through its Add...Commands function.
#include <CLI/CLI.hpp>

#include "tools/cli/layout_commands.h"
#include "tools/cli/tool_options.h"

int main(int argc, char** argv) {
  CLI::App app{"tazzle-tools: level authoring commands on the level data"};
  app.require_subcommand(1);
  tazzle::tools::AddToolOptions(app);
  tazzle::tools::AddLayoutCommands(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
