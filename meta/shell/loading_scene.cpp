/*
 * Drives the first launch as a routine that advances once per frame. Launch loads home and then
 * the level, both additively, and feeds a 0 to 100 value to ShowProgress, while WaitAnalyticsReady
 * polls beside it. The home root is handed to TransitionLoading through its static reference, and
 * the loader destroys its own object at the end.
 */
#include "meta/shell/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "meta/shell/scene_names.h"
#include "meta/shell/transition_loading.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/analytics/app_event_tracker.h"
#include "services/remote/manager.h"

namespace Qorv::Tazzle {

std::string LoadingScene::PercentText(double value) {
  // The default rounding mode takes halves to the even neighbour; the
  // rounded value is printed as it is, so no conversion can overflow.
  char text[32];
  // Halves go to the even side: 2.5 gives "2%" and 3.5 gives "4%". A non-finite value counts as 0,
  // and adding 0.0 turns a negative zero, as from -0.3, into plain "0%".
  std::snprintf(text, sizeof text, "%.0f%%", std::nearbyint(std::isfinite(value) ? value : 0) + 0.0);
  return text;
}

void LoadingScene::Start() {
  StartRoutine(Launch());
}

void LoadingScene::FitBarToCanvas() {
  plat::Image* bar = progress.Get();
  plat::Canvas* canvas = plat::Canvas::Of(gameObject());
  if (!bar || !canvas) return;
  // The parent is scaled rather than the fill, so the back and the fill keep matching.
  plat::Transform* parent = bar->transform().parent();
  if (!parent) return;
  // The bar keeps its pixel size however the canvas is scaled.
  const float scale = canvas->transform().localScale().x;
  if (!std::isfinite(scale) || scale == 0) {
    plat::Log::Warning("LoadingScene: canvas x scale " + std::to_string(scale) + " leaves the bar unscaled");
    parent->SetLocalScale({1, 1, 1});
    return;
  }
  // A canvas scale of 2 gives 0.5 here, and the two cancel out. Zero was ruled out above, since it
  // would divide by zero.
  parent->SetLocalScale({1 / scale, 1 / scale, 1 / scale});
}

void LoadingScene::ShowProgress(double value) {
  if (plat::Image* bar = progress.Get()) bar->SetFillAmount(static_cast<float>(value / 100));
  if (plat::Text* label = percent.Get()) label->SetText(PercentText(value));
}

plat::Routine LoadingScene::Launch() {
  FitBarToCanvas();
  AppEventTracker::StartLoadScreen();
  plat::World& world = gameObject().world();
  std::shared_ptr<plat::AsyncOperation> home =
      world.scenes().LoadSceneAsync(kHomeSceneName, plat::LoadSceneMode::Additive);
  StartRoutine(WaitAnalyticsReady());
  while (home && !home->IsDone()) {
    // Load progress runs from 0 to 1, so 0.6 shows as 30%.
    ShowProgress(home->Progress() * 50.0);
    co_await plat::NextFrame{};
  }
  plat::Ref<plat::GameObject>& homeRoot = TransitionLoading::homeObject();
  homeRoot = world.FindWithTag(kHomeTag);
  // Hidden before the level load starts, so home does not show once the loader is gone. The
  // reference is stored first, since an inactive object may be hard to find by tag.
  if (plat::GameObject* root = homeRoot.Get()) root->SetActive(false);

  std::shared_ptr<plat::AsyncOperation> level =
      world.scenes().LoadSceneAsync(kLevelSceneName, plat::LoadSceneMode::Additive);
  TransitionLoading::lastScene() = kLevelSceneName;
  double value = 50;
  while (level && !level->IsDone()) {
    // Time drives this half, not real progress: from 50 it takes 10 seconds to reach 100, where it
    // waits until the level is loaded.
    value = std::min(100.0, value + world.time().delta_time * kLevelProgressPerSecond);
    ShowProgress(value);
    co_await plat::NextFrame{};
  }
  ShowProgress(100);
  plat::Destroy(&gameObject());
}

plat::Routine LoadingScene::WaitAnalyticsReady() {
  for (;;) {
    if (Services::Manager* manager = Services::Manager::instance(); manager && manager->analyticsIsReady) {
      AppEventTracker::StartLoadScreen();
      // Leaves a frame between the start and end events.
      co_await plat::NextFrame{};
      AppEventTracker::EndLoadScreen();
      co_return;
    }
    co_await plat::NextFrame{};
  }
}

}  // namespace Qorv::Tazzle
