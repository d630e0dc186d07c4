// tazzle: the game's executable. Boots the engine, loads the bootstrap scene
// and runs the frame loop (headless: a fixed step, as fast as possible).
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/bootstrap_scene.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/world/world.h"

int main(int argc, char** argv) {
  CLI::App app{"tazzle: the puzzle game"};
  bool headless = false;
  int64_t frames = 600;
  uint32_t seed = 1;
  std::string data_dir;
  app.add_flag("--headless", headless, "Run without a window (the only mode so far)");
  app.add_option("--frames", frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the engine's random source");
  app.add_option("--data-dir", data_dir, "The app's private data folder (default: the XDG data folder)");
  CLI11_PARSE(app, argc, argv);

  if (!data_dir.empty()) plat::DataFolder::SetRoot(data_dir);
  plat::Localization::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/localization");

  plat::World world({.fixed_delta = 1.0f / 60.0f, .seed = seed});
  tazzle::RegisterBootstrapScene(world);
  world.scenes().LoadScene(tazzle::kBootstrapScene);
  world.RunFrames(frames);
  plat::Log::Info("tazzle: ran " + std::to_string(world.time().frame_count) + " frames");
  return 0;
}
