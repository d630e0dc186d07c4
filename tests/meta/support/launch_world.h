#pragma once
// A launch of the shell against a temporary data folder: the SDK layer with
// a ready analytics logger, the services' holder `Manager` (its ready flag
// left to the test), the shell's bootstrap objects in a bootstrap scene, the
// home scene, and small stand-ins for the level scenes (a root "Level" with
// a full-screen button that counts its clicks).
#include <initializer_list>
#include <string>
#include <vector>

#include "meta/shell/shell_objects.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "services/remote/manager.h"
#include "services/support/service_world.h"

namespace Qorv::Tazzle::testing {

class LaunchWorld {
 public:
  explicit LaunchWorld(ShellStart start = ShellStart::kLaunch,
                       std::initializer_list<const char*> levelScenes = {"Mugvale"});
  ~LaunchWorld();

  void Frames(int n) { services_.Frames(n); }
  void Run(double seconds) { services_.Run(seconds); }
  // Runs until no switch or loader runs (at most `seconds`).
  void Settle(double seconds = 5);
  // Presses and releases the primary button on the centre of the screen.
  void TapCentre();

  plat::World& world() { return services_.world; }
  Services::Manager& manager() { return *manager_.Get(); }
  std::vector<std::string> Scenes();
  int LevelScenesLoaded();
  int LevelClicks() const { return level_clicks_; }
  // Loading-screen events sent so far ("start" or "end").
  int LoadScreenEvents(const std::string& action);

 private:
  plat::TemporaryDataFolder folder_;
  Services::testing::ServiceWorld services_;
  plat::Ref<Services::Manager> manager_;
  int level_clicks_ = 0;
};

}  // namespace Qorv::Tazzle::testing
