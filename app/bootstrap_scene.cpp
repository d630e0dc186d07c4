#include "app/bootstrap_scene.h"

#include "platform/log/log.h"
#include "platform/world/world.h"
#include "services/service_objects.h"

namespace tazzle {
namespace {

// Lives for the whole run and reports the engine's start.
class Boot final : public plat::Component {
 protected:
  void Awake() override {
    plat::DontDestroyOnLoad(&gameObject());
    plat::Log::Info("Bootstrap: engine started");
  }
};

}  // namespace

void RegisterBootstrapScene(plat::World& world) {
  world.scenes().Register(
      kBootstrapScene,
      [](plat::World& w, plat::Scene&) {
        w.CreateGameObject("Boot")->AddComponent<Boot>();
        Qorv::Services::AddServiceObjects(w);
      },
      /*bootstrap=*/true);
}

}  // namespace tazzle
