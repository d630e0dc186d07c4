// The home screen's level map drawn for 1,000 levels: every node's
// `SetLevel` and its level mode's style (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/app/application.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/home_layout.h"
#include "sibling_game/ui/item_level_button.h"

namespace {

// Measures redrawing the level nodes that the menu scene creates from a stored player record. The
// record is saved and the tray data loaded before the world is built, because the number of nodes
// depends on the saved level. The loop then calls the draw function directly on the collected
// nodes, without stepping the world, so layout and other frame work are not counted.
constexpr int kLevels = 1000;

void BM_LevelMapDrawnFor1000Levels(benchmark::State& state) {
  plat::Application::SetPlaying(true);
  plat::Log::SetInfoEnabled(false);
  plat::TemporaryDataFolder folder;
  plat::AssetDatabase::Clear();
  Qorv::Loftra::PlayerData stored;
  stored.currentLevel = kLevels;  // the map holds the nodes up to it
  Qorv::Tazzle::SavePlayerRecord(stored);
  Qorv::Loftra::LoadTrayData(TAZZLE_SOURCE_DIR "/data");
  {
    plat::World world;
    Qorv::Loftra::BuildTrayObjects(world);
    Qorv::Loftra::RegisterTrayScenes(world);
    Qorv::Loftra::RegisterSampleScene(world);
    world.scenes().LoadScene(Qorv::Loftra::kMenuScene);
    world.Step();
    const std::vector<Qorv::Loftra::ItemLevelButton*> nodes =
        world.FindObjectsOfType<Qorv::Loftra::ItemLevelButton>(true);
    // After this call the timed loop below runs no iterations, so a wrong node count gives an
    // error instead of a misleading time.
    if (nodes.size() != kLevels) state.SkipWithError("the map does not hold 1,000 nodes");
    for (auto _ : state)
      for (Qorv::Loftra::ItemLevelButton* node : nodes) Qorv::Loftra::DrawLevelNode(*node, node->Level());
    state.SetItemsProcessed(state.iterations() * kLevels);
  }
  // The inner block has already destroyed the world, so no scene object is left using these assets
  // when they are dropped.
  plat::AssetDatabase::Clear();
}
BENCHMARK(BM_LevelMapDrawnFor1000Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
