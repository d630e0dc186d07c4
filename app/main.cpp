#include <CLI/CLI.hpp>

#include "platform/log/log.h"

int main(int argc, char** argv) {
  CLI::App app{"tazzle: the puzzle game"};
  bool headless = false;
  int frames = 600;
  uint32_t seed = 1;
  std::string data_dir;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the engine's random source");
  app.add_option("--data-dir", data_dir, "The app's private data folder");
  CLI11_PARSE(app, argc, argv);
  plat::Log::Info("tazzle starting");
  return 0;
}
