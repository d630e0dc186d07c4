#pragma once
// A level played headless: a fresh World with the bootstrap-free level scene
// "Mugvale" built from a level data folder (with the objects other layers
// add, when given), an empty private data folder, and every bus event
// recorded from the start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/board_dump.h"
#include "board/level_data/level_data_set.h"
#include "board/level_scene/level_scene_objects.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
class LevelManager;
}

namespace Qorv::Tazzle::testing {

inline std::filesystem::path ShippedLevelData() { return std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"; }

class LevelSceneRun {
 public:
  struct Options {
    int32_t level = 1;
    uint32_t seed = 1;
    std::filesystem::path levelData = ShippedLevelData();
    // Text of the private folder's "levelconfig.json"; no file when empty.
    std::optional<std::string> levelConfig = {};
    // Changes the loaded data before the scene is built (the registered
    // assets are these objects).
    std::function<void(LevelDataSet&)> edit = {};
    // Objects of the layers above that join the scene (the shell's HUD).
    LevelSceneObjects added = {};
  };

  explicit LevelSceneRun(Options options);
  LevelSceneRun() : LevelSceneRun(Options{}) {}
  ~LevelSceneRun();

  plat::World& world() { return *world_; }
  LevelManager& board();
  const LevelDataSet& data() const { return *data_; }
  void Frames(int64_t count) { world_->RunFrames(count); }
  nlohmann::json Dump() const;

 private:
  plat::TemporaryDataFolder privateFolder_;
  BoardEventRecorder events_;
  std::shared_ptr<const LevelDataSet> data_;
  std::unique_ptr<plat::World> world_;
};

}  // namespace Qorv::Tazzle::testing
