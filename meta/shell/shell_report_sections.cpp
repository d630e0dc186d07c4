// The launch flow's and the global canvas's sections of the shell report.
#include "framework/core/shell_report.h"
#include "framework/ui/ui_element.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/settings/settings_report.h"
#include "meta/shell/home_scene.h"
#include "meta/shell/loading_scene.h"
#include "meta/shell/scene_names.h"
#include "meta/shell/shell_objects.h"
#include "meta/shell/transition_loading.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Lists the scene names in the order the scene manager returns them. The launch flow loads
// additively, so the home scene and a level can both appear.
plat::Json LoadedScenes() {
  plat::Json scenes = plat::Json::array();
  for (const plat::Scene* scene : plat::World::Current().scenes().LoadedScenes()) scenes.push_back(scene->name);
  return scenes;
}

// Null once there is no launch loader, which tells a finished launch from a loader whose bar or
// label is missing: that one gives an object with a null field.
plat::Json Loading() {
  const LoadingScene* loader = LoadingScene::InstanceRaw();
  if (!loader) return nullptr;
  const plat::Image* bar = loader->progress.Get();
  const plat::Text* label = loader->percent.Get();
  plat::Json loading = plat::Json::object();
  loading["fill"] = bar ? plat::Json(bar->fillAmount()) : plat::Json(nullptr);
  loading["label"] = label ? plat::Json(label->text()) : plat::Json(nullptr);
  return loading;
}

// Every panel by object name, open or not.
plat::Json Panels() {
  plat::Json panels = plat::Json::object();
  for (const auto* panel : plat::World::Current().FindObjectsOfType<VeltoEngine::UI::UIElement>(true)) {
    plat::Json entry = plat::Json::object();
    entry["isActive"] = panel->IsActive();
    entry["active"] = panel->gameObject().activeInHierarchy();
    // Keyed by object name, so of two panels that share a name only the one visited last stays in
    // the report.
    panels[panel->gameObject().name()] = std::move(entry);
  }
  return panels;
}

}  // namespace

// Registers functions rather than values, and each one reads the live objects when it is called.
// They check for missing singletons and report null or false, so a section can be asked for before
// its objects exist.
void AddShellReportSections(VeltoEngine::Core::ShellReport& report) {
  report.Add("scenes", LoadedScenes);
  report.Add("lastScene", [] { return plat::Json(TransitionLoading::lastScene()); });
  report.Add("homeActive", [] {
    // After a direct start of the home scene no switch has looked for its root yet.
    const plat::GameObject* home = TransitionLoading::homeObject().Get();
    // The found root is used for this answer only and is not stored in the flow's shared
    // reference, so reporting leaves the transition's state as it was.
    if (!home) home = plat::World::Current().FindWithTag(kHomeTag);
    return plat::Json(home && home->activeInHierarchy());
  });
  report.Add("transitioning", [] {
    const TransitionLoading* transition = TransitionLoading::InstanceRaw();
    return plat::Json(transition && transition->IsSwitching());
  });
  report.Add("loading", Loading);
  report.Add("panels", Panels);
  report.Add("home", HomeScene::Report);
  report.Add("daily", BoxDailyReward::Report);
  AddSettingsReportSections(report);
}

}  // namespace Qorv::Tazzle
