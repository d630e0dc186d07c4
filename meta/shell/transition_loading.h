#pragma once
// Every switch between the home screen and a level after the launch runs
// behind the transition overlay: the overlay opens, the level scene the flow
// loaded last is unloaded, the new scene is loaded (the home scene is loaded
// once and afterwards only its root is shown or hidden), the overlay closes.
// The overlay lies above every canvas but the launch loader's and takes
// every tap while shown.
//
// One switch at a time: a request while a switch or the launch loader runs
// is ignored with one log line, so a level scene is never loaded twice.
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "framework/ui/ui_element.h"
#include "platform/routine/routine.h"
#include "platform/scene/scene_manager.h"

namespace Qorv::Tazzle {

class TransitionLoading final : public VeltoEngine::Core::Singleton<TransitionLoading> {
 public:
  static constexpr float kOverlaySeconds = 0.5f;  // game time, before and after the loads
  static constexpr int kSortingOrder = 200;       // above the global canvas, below the loader

  plat::Ref<VeltoEngine::UI::UIElement> container;

  // Starts the switch to `scene` on the instance; without one, one log line.
  static void LoadScene(std::string_view scene);
  // The same switch; scenes always load additively, so the mode is ignored.
  static void LoadScene(std::string_view scene, plat::LoadSceneMode mode);

  // The home scene's root, found once (shared with the launch loader).
  static plat::Ref<plat::GameObject>& homeObject();
  // The last scene a switch or the launch went to; empty after a direct start.
  static std::string& lastScene();

  bool IsSwitching() const { return switching_; }
  // A switch or the launch loader is running.
  static bool IsBusy();

 protected:
  void OnDisable() override;

 private:
  plat::Routine Switch(std::string scene);
  // The level scene to unload: the one the flow loaded last, else (after a
  // direct start) whichever level scene is loaded.
  std::string LoadedLevelScene() const;
  void Finish();

  bool switching_ = false;
};

}  // namespace Qorv::Tazzle
