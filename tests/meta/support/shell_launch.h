#pragma once
// Launches of the shell against a temporary data folder: each launch is a
// fresh World and freshly loaded assets (the shipped level data), with the
// game manager and global canvas built as the bootstrap scene builds them.
#include <functional>
#include <memory>

#include "meta/player_record/player_data_variable.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle::testing {

class ShellLaunch {
 public:
  ShellLaunch();
  ~ShellLaunch();

  // Tears down the previous run, if any, and starts a new one. `configure`
  // runs on the game manager before it wakes (scene data such as `test`).
  void Launch(const std::function<void(GameManager&)>& configure = {});
  // Ends the run (the next Launch is a restart).
  void Quit();
  // Launches take the shell data loaded by the test (the MissionConfig and
  // FreeCoinsConfig assets it registered) in place of the shipped files.
  void KeepShellData() { keepShellData_ = true; }

  plat::World& world() { return *world_; }
  GameManager& manager() { return *manager_.Get(); }
  GlobalCanvas& canvas() { return *canvas_.Get(); }
  Loftra::PlayerData& record() { return Loftra::PlayerDataVariable::Instance()->MutableValue(); }
  const plat::TemporaryDataFolder& folder() const { return folder_; }

 private:
  plat::TemporaryDataFolder folder_;
  std::unique_ptr<plat::World> world_;
  plat::Ref<GameManager> manager_;
  plat::Ref<GlobalCanvas> canvas_;
  bool keepShellData_ = false;
};

}  // namespace Qorv::Tazzle::testing
