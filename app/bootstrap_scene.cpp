/*
 * Assembles the objects of the engine's first scene and the lists behind the dump reports and the
 * panel option. Each builder starts from an empty list and passes it through the layers' Add
 * functions. RegisterBootstrapScene only stores the object list; the objects themselves are made
 * when the scene is loaded.
 */
#include "app/bootstrap_scene.h"

#include <utility>

#include "meta/hud/hud_report.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell/shop_products.h"
#include "meta/shell/store_report_sections.h"
#include "platform/log/log.h"
#include "platform/world/world.h"
#include "services/service_objects.h"
#include "sibling_game/manager/tray_start.h"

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

VeltoEngine::Core::BootstrapObjects GameBootstrapObjects(Qorv::Tazzle::ShellStart start) {
  VeltoEngine::Core::BootstrapObjects objects;
  // Adds a factory, not an object: the Boot component is attached when the list is built.
  objects.Add("Boot", [](plat::GameObject& object) { object.AddComponent<Boot>(); });
  Qorv::Tazzle::AddShellObjects(objects, start,
                                Qorv::Tazzle::LoadShopProducts(TAZZLE_SOURCE_DIR "/data/store/products.json"));
  Qorv::Services::AddServiceObjects(objects);
  return objects;
}

VeltoEngine::Core::BootstrapObjects TrayBootstrapObjects() {
  VeltoEngine::Core::BootstrapObjects objects;
  objects.Add("Boot", [](plat::GameObject& object) { object.AddComponent<Boot>(); });
  Qorv::Loftra::AddTrayObjects(objects);
  Qorv::Services::AddServiceObjects(objects);
  return objects;
}

VeltoEngine::Core::SaveReport GameSaveReport(bool trayRun) {
  VeltoEngine::Core::SaveReport report;
  // A tray run reports the tray puzzle's keys in place of the shell's, not in addition to them;
  // the service keys are added in both cases.
  if (trayRun) Qorv::Loftra::AddTraySaveKeys(report);
  else Qorv::Tazzle::AddShellSaveKeys(report);
  Qorv::Services::AddServiceSaveKeys(report);
  return report;
}

VeltoEngine::Core::PanelOpeners GamePanelOpeners() {
  VeltoEngine::Core::PanelOpeners openers;
  Qorv::Tazzle::AddShellPanels(openers);
  return openers;
}

VeltoEngine::Core::ShellReport GameShellReport(bool trayRun) {
  VeltoEngine::Core::ShellReport report;
  if (trayRun) {
    Qorv::Loftra::AddTrayReportSections(report);
  } else {
    Qorv::Tazzle::AddShellReportSections(report);
    Qorv::Tazzle::AddStoreReportSections(report);
    Qorv::Tazzle::AddHudReportSection(report);
  }
  return report;
}

void RegisterBootstrapScene(plat::World& world, VeltoEngine::Core::BootstrapObjects objects) {
  // The closure owns the list, so the scene can be built long after this function has returned.
  // The world to fill is the one passed in at load time.
  world.scenes().Register(
      kBootstrapScene, [objects = std::move(objects)](plat::World& w, plat::Scene&) { objects.Build(w); },
      /*bootstrap=*/true);
}

}  // namespace tazzle
