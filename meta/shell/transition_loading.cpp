/*
 * Runs a scene switch as one routine behind the overlay. LoadScene refuses a request while IsBusy,
 * otherwise raises switching_ and starts Switch, which unloads the level, loads or shows the
 * target and records it in lastScene. Finish lowers the flag and closes the overlay on each way
 * out, including a disable midway. The home root and the last scene's name live in the run's
 * FlowState, not in the instance.
 */
#include "meta/shell/transition_loading.h"

#include <memory>

#include "meta/shell/loading_scene.h"
#include "meta/shell/scene_names.h"
#include "platform/log/log.h"
#include "platform/world/world.h"
#include "services/common/run_state.h"

namespace Qorv::Tazzle {
namespace {

// The flow's statics belong to one run, so every World starts clean.
struct FlowState {
  plat::Ref<plat::GameObject> homeObject;
  std::string lastScene;
};

FlowState& Flow() { return Services::RunState<FlowState>(); }

}  // namespace

plat::Ref<plat::GameObject>& TransitionLoading::homeObject() { return Flow().homeObject; }

std::string& TransitionLoading::lastScene() { return Flow().lastScene; }

bool TransitionLoading::IsBusy() {
  if (LoadingScene::InstanceRaw()) return true;
  TransitionLoading* instance = InstanceRaw();
  return instance && instance->switching_;
}

void TransitionLoading::LoadScene(std::string_view scene) {
  TransitionLoading* instance = Instance();
  if (!instance) {
    plat::Log::Warning("TransitionLoading: no transition to load " + std::string(scene) + " with");
    return;
  }
  if (IsBusy()) {
    plat::Log::Warning("TransitionLoading: " + std::string(scene) + " ignored while another switch runs");
    return;
  }
  // Raised before the routine starts, so a second request in the same frame already finds the flow
  // busy.
  instance->switching_ = true;
  instance->StartRoutine(instance->Switch(std::string(scene)));
}

void TransitionLoading::LoadScene(std::string_view scene, plat::LoadSceneMode) { LoadScene(scene); }

// Without this reset IsBusy would stay true after the routine is stopped, and later requests would
// be refused.
void TransitionLoading::OnDisable() {
  // Its routine stops with it.
  if (switching_) Finish();
}

std::string TransitionLoading::LoadedLevelScene() const {
  const plat::SceneManager& scenes = gameObject().world().scenes();
  // The recorded name counts only if it is a level and still loaded. After a return home it is
  // "Home", so the search below decides, and an empty result means there is nothing to unload.
  if (IsLevelScene(lastScene()) && scenes.GetSceneByName(lastScene())) return lastScene();
  for (std::string_view level : kLevelScenes)
    if (scenes.GetSceneByName(level)) return std::string(level);
  return {};
}

void TransitionLoading::Finish() {
  switching_ = false;
  if (auto* overlay = container.Get(); overlay && overlay->IsActive()) overlay->Close();
}

plat::Routine TransitionLoading::Switch(std::string scene) {
  if (auto* overlay = container.Get()) overlay->Show();
  co_await plat::WaitForSeconds{kOverlaySeconds};

  plat::World& world = gameObject().world();
  plat::SceneManager& scenes = world.scenes();
  // A reference into the flow state, so a root found here is kept for later switches.
  plat::Ref<plat::GameObject>& home = homeObject();
  if (!home) home = world.FindWithTag(kHomeTag);

  const bool toHome = scene == kHomeSceneName;
  // Going home with a known root only shows that root, so registration matters only when a scene
  // must be loaded. The check comes before the unload, so a refused switch leaves the current
  // level in place.
  if ((!toHome || !home) && !scenes.IsRegistered(scene)) {
    plat::Log::Error("TransitionLoading: no scene named " + scene + " to switch to; staying on " +
                     (lastScene().empty() ? std::string("this screen") : lastScene()));
    Finish();
    co_return;
  }

  if (!toHome) plat::Log::Info("TransitionLoading: leaving " + lastScene());
  if (const std::string level = LoadedLevelScene(); !level.empty()) {
    // The wait gets a raw pointer; the local shared pointer holds the operation across the
    // suspension.
    std::shared_ptr<plat::AsyncOperation> unload = scenes.UnloadSceneAsync(level);
    co_await plat::WaitForOperation{unload.get()};
  } else {
    co_await plat::NextFrame{};
  }

  if (toHome) {
    // After a direct start the home scene was never loaded.
    if (!home) {
      std::shared_ptr<plat::AsyncOperation> load = scenes.LoadSceneAsync(kHomeSceneName, plat::LoadSceneMode::Additive);
      co_await plat::WaitForOperation{load.get()};
      home = world.FindWithTag(kHomeTag);
    }
    if (plat::GameObject* root = home.Get()) root->SetActive(true);
  } else {
    std::shared_ptr<plat::AsyncOperation> load = scenes.LoadSceneAsync(scene, plat::LoadSceneMode::Additive);
    co_await plat::WaitForOperation{load.get()};
    // The home screen is hidden only after the level has loaded.
    if (plat::GameObject* root = home.Get()) root->SetActive(false);
  }
  // Written after the load, because LoadedLevelScene above still needs the name of the scene being
  // left.
  lastScene() = scene;

  co_await plat::WaitForSeconds{kOverlaySeconds};
  Finish();
}

}  // namespace Qorv::Tazzle
