/*
 * Decides on each enabling whether the overlay is due, raises it above the screen, and takes it
 * down again on request. The stored preference carries progress between enablings, while isShow
 * ties the two halves together: CloseTutorial does nothing unless a showing has completed.
 */
#include "meta/tutorial/tutorial_decor.h"

#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/world/world.h"

namespace Qorv::Loftra {
namespace {

// Without a global canvas or a blocker on it, the call does nothing.
void SetTouchBlocker(bool active) {
  const Tazzle::GlobalCanvas* canvas = Tazzle::GlobalCanvas::InstanceRaw();
  if (plat::GameObject* blocker = canvas ? canvas->blockTouch.Get() : nullptr) blocker->SetActive(active);
}

}  // namespace

void TutorialDecor::OnEnable() {
  const Tazzle::GameManager* manager = Tazzle::GameManager::Instance();
  // A missing manager or level variable counts as level 0, below kFirstLevel, so nothing shows.
  const int32_t level = manager && manager->currentLevel ? manager->currentLevel->Value() : 0;
  if (level < kFirstLevel || plat::Preferences::GetInt(kTutorialDecorPreference, 0) != step) return;

  if (!canvas_) {
    canvas_ = gameObject().AddComponent<plat::Canvas>();
    canvas_->SetOverrideSorting(true);
    canvas_->SetSortingOrder(kSortingOrder);
  }
  if (!raycaster_) raycaster_ = gameObject().AddComponent<plat::GraphicRaycaster>();
  plat::Preferences::SetInt(kTutorialDecorPreference, 1);
  tutorialEvent.Invoke();
  if (showBackPanel) showBackPanel->Raise(true);
  SetTouchBlocker(true);
  isShow = true;
}

void TutorialDecor::CloseTutorial() {
  if (!isShow) return;
  // Cleared first, so a showBackPanel listener that calls CloseTutorial again returns at once.
  isShow = false;
  if (showBackPanel) showBackPanel->Raise(false);
  SetTouchBlocker(false);
  plat::World& world = gameObject().world();
  if (plat::GraphicRaycaster* raycaster = raycaster_.Get()) world.DestroyImmediate(raycaster);
  if (plat::Canvas* canvas = canvas_.Get()) world.DestroyImmediate(canvas);
}

}  // namespace Qorv::Loftra
