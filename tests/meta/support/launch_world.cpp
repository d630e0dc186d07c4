/*
 * Boots the shell through a bootstrap scene and lets a test step, tap and count. Data is loaded
 * first, then the scenes are registered, and the bootstrap scene is loaded last because that load
 * starts the shell. Clicks on a level scene's button go to a counter in this object.
 */
#include "meta/support/launch_world.h"

#include "board/level_data/level_data_loader.h"
#include "framework/core/bootstrap_objects.h"
#include "framework/ui/ui_build.h"
#include "meta/shell/scene_names.h"
#include "meta/shell_data/shell_data.h"
#include "meta/shell/transition_loading.h"
#include "platform/assets/asset_database.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Qorv::Tazzle::testing {

LaunchWorld::LaunchWorld(ShellStart start, std::initializer_list<const char*> levelScenes) {
  LoadLevelData(TAZZLE_SOURCE_DIR "/data");
  LoadShellData(TAZZLE_SOURCE_DIR "/data");
  services_.ReadyTracker();
  plat::World& w = world();
  manager_ = w.CreateGameObject("Manager")->AddComponent<Services::Manager>();
  for (const char* scene : levelScenes)
    w.scenes().Register(scene, [this](plat::World& world, plat::Scene&) {
      plat::GameObject& root = *world.CreateGameObject("Level");
      root.AddComponent<plat::Canvas>();
      root.AddComponent<plat::GraphicRaycaster>();
      // The button covers the whole 540 by 960 screen, so TapCentre's press at (270, 480) lands on
      // it when nothing lies above.
      VeltoEngine::UI::AddButton(root, "LevelButton", {0, 0}, {540, 960}, "", [this] { ++level_clicks_; });
    });
  RegisterShellScenes(w);
  VeltoEngine::Core::BootstrapObjects objects;
  AddShellObjects(objects, start);
  // The lambda holds its own copy of the objects, as it may run after the constructor's local is
  // gone.
  w.scenes().Register(
      "Bootstrap", [objects](plat::World& world, plat::Scene&) { objects.Build(world); }, /*bootstrap=*/true);
  w.scenes().LoadScene("Bootstrap");
}

LaunchWorld::~LaunchWorld() { plat::AssetDatabase::Clear(); }

void LaunchWorld::Settle(double seconds) {
  // Five seconds gives at most 300 frames, and none run if nothing is busy. Running out of frames
  // is not reported.
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && TransitionLoading::IsBusy(); ++frame) Frames(1);
}

void LaunchWorld::TapCentre() {
  const plat::Vec2 centre{270, 480};
  plat::InputSystem::Get().Push(plat::InputEvent::PointerDown(centre));
  Frames(1);
  plat::InputSystem::Get().Push(plat::InputEvent::PointerUp(centre));
  Frames(1);
}

std::vector<std::string> LaunchWorld::Scenes() {
  std::vector<std::string> names;
  for (const plat::Scene* scene : services_.world.scenes().LoadedScenes()) names.push_back(scene->name);
  return names;
}

int LaunchWorld::LevelScenesLoaded() {
  int count = 0;
  for (const std::string& name : Scenes()) count += IsLevelScene(name) ? 1 : 0;
  return count;
}

int LaunchWorld::LoadScreenEvents(const std::string& action) {
  int count = 0;
  // The action must end the line or be followed by a space, so asking for "start" does not count
  // "started".
  for (const std::string& line : Services::testing::CallLines(services_.analytics()))
    if (line == "event loading_screen action_name=" + action || line.rfind("event loading_screen action_name=" + action + " ", 0) == 0)
      ++count;
  return count;
}

}  // namespace Qorv::Tazzle::testing
