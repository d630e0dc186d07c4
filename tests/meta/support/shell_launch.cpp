/*
 * Restarts the shell within one process. Launch ends the old run, loads the data and builds the
 * bootstrap objects in a new World. The data folder belongs to the object, not to a run, so files
 * saved in it are still there at the next launch.
 */
#include "meta/support/shell_launch.h"

#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell_data/shell_data.h"
#include "platform/assets/asset_database.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle::testing {

ShellLaunch::ShellLaunch() = default;

ShellLaunch::~ShellLaunch() { Quit(); }

void ShellLaunch::Launch(const std::function<void(GameManager&)>& configure) {
  Quit();
  LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  if (!keepShellData_) LoadShellData(TAZZLE_SOURCE_DIR "/data");
  world_ = std::make_unique<plat::World>();
  // Held to the end of Launch, so `configure` changes the manager before anything wakes.
  plat::World::ConstructionScope scope(*world_);
  VeltoEngine::Core::BootstrapObjects objects;
  AddShellObjects(objects);
  for (plat::GameObject* object : objects.Build(*world_)) {
    if (auto* manager = object->GetComponent<GameManager>()) manager_ = manager;
    if (auto* canvas = object->GetComponent<GlobalCanvas>()) canvas_ = canvas;
  }
  if (configure) configure(*manager_.Get());
}

void ShellLaunch::Quit() {
  world_.reset();
  if (!keepShellData_) plat::AssetDatabase::Clear();
}

}  // namespace Qorv::Tazzle::testing
