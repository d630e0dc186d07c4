#pragma once
// A tray level played headless: a fresh World with "SampleScene" built from a
// data folder (the shipped one by default), a fresh player record, the
// tray puzzle's variables reset, and every bus event recorded from the start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board/board_dump.h"
#include "platform/random/random.h"
#include "platform/sdk/analytics_simulator.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "meta/player_record/player_data_variable.h"
#include "sibling_game/level_data/tray_data_set.h"

namespace Qorv::Loftra {
class LevelManager;
}

namespace Qorv::Loftra::testing {

inline std::filesystem::path ShippedData() { return std::filesystem::path(TAZZLE_SOURCE_DIR) / "data"; }

class TraySceneRun {
 public:
  struct Options {
    int32_t level = 1;
    uint32_t seed = 1;
    int32_t stageIndexBefore = 0;  // what the stage index holds when the scene starts
    std::filesystem::path data = ShippedData();
    // Changes the loaded data before the scene is built.
    std::function<void(TrayDataSet&)> edit = {};
    // Replaces the engine's random source for the run.
    std::shared_ptr<plat::RandomSource> random = {};
    // The run stores into a data folder of its own, unless the caller keeps
    // one across runs (a restart: the stores load again from it).
    bool ownDataFolder = true;
    // Analytics sends from the first frame, so the level's own reports are
    // recorded (they are dropped while the SDK still starts).
    bool readyAnalytics = false;
  };

  explicit TraySceneRun(Options options);
  TraySceneRun() : TraySceneRun(Options{}) {}
  ~TraySceneRun();

  plat::World& world() { return *world_; }
  LevelManager& board();
  PlayerDataVariable& record() { return *record_; }
  void Frames(int64_t count) { world_->RunFrames(count); }
  void Seconds(float seconds);
  nlohmann::json Dump() const;
  // The bus events raised so far, by name.
  int64_t EventCount(std::string_view name) const;
  // The analytics events sent so far, by name (needs `readyAnalytics`).
  int64_t AnalyticsCount(std::string_view name) const;

 private:
  std::optional<plat::TemporaryDataFolder> folder_;
  const plat::sdk::AnalyticsSimulator* analytics_ = nullptr;
  Qorv::Tazzle::BoardEventRecorder events_;
  std::shared_ptr<PlayerDataVariable> record_;
  std::shared_ptr<plat::RandomSource> previousRandom_;
  bool replacedRandom_ = false;
  std::unique_ptr<plat::World> world_;
};

}  // namespace Qorv::Loftra::testing
