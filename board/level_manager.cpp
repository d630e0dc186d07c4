// The board controller's state: the end-of-level flag, the colour records,
// the tutorial hand and the lifecycle around the level start.
#include "board/level_manager.h"

#include <algorithm>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_conveyor.h"
#include "platform/scene/scene_graph.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

// A function-local static is built on first use, so listeners can subscribe before any controller
// exists, and it is shared by all controllers.
plat::Signal<bool>& EndGameChanged() {
  static plat::Signal<bool> signal;
  return signal;
}

}  // namespace

void LevelManager::SetIsEndGame(bool value) {
  _isEndGame = value;
  // Raised even when the value did not change, so listeners must cope with repeats; the flag is
  // already updated when they run.
  EndGameChanged().Raise(value);
}

plat::Subscription LevelManager::ListenEndGameChanged(std::function<void(bool)> listener) {
  return EndGameChanged().Subscribe(std::move(listener));
}

// The pointer refers into coloringInfo, so adding or removing records can invalidate it.
ColorPickElement* LevelManager::FindColor(int32_t colorId) {
  auto it = std::find_if(coloringInfo.begin(), coloringInfo.end(),
                         [colorId](const ColorPickElement& c) { return c.colorID == colorId; });
  return it == coloringInfo.end() ? nullptr : &*it;
}

int32_t LevelManager::CupsOnLine() const {
  return static_cast<int32_t>(std::count_if(SlotConveyor.begin(), SlotConveyor.end(),
                                            [](const auto& slot) { return slot && slot->CoffeeItem(); }));
}

int32_t LevelManager::LevelNumber() const {
  const int32_t level = currentLevel ? currentLevel->Value() : 1;
  return std::max(level, 1);
}

void LevelManager::Awake() {
  Singleton<LevelManager>::Awake();
  DefineOperation("StartGame", [this] { StartGame(); });
  DefineOperation("TutNext", [this] { TutNext(); });
  // The callbacks look up the instance at each call and capture no controller, so they answer 0
  // once it is gone.
  AppEventTracker::SetLevelSource({
      .currentLevel = [] { return LevelManager::InstanceRaw() ? LevelManager::InstanceRaw()->LevelNumber() : 0; },
      .levelProgress = [] { return LevelManager::InstanceRaw() ? LevelManager::InstanceRaw()->levelProgress : 0.0f; },
  });
}

// The counter is static and would otherwise carry unfinished slides over to the next controller.
void LevelManager::OnDisable() { countMove = 0; }

void LevelManager::StartGame() {
  // Comes before the hand check, so the flag is cleared in scenes without a tutorial hand too.
  SetIsEndGame(false);
  plat::GameObject* hand = tutHand.Get();
  if (!hand) return;
  if (LevelNumber() == 1) {
    TutNext();
  } else {
    hand->SetActive(false);
  }
}

void LevelManager::TutNext() {
  plat::GameObject* hand = tutHand.Get();
  if (!hand) return;
  BoxCoffeeBehavior* first = nullptr;
  for (const auto& box : activeBox) {
    // The assignment is intended: empty references are passed over, and the first box still alive
    // ends the loop. If none is left, first ends up null and the hand is hidden.
    if ((first = box.Get())) break;
  }
  if (!first) {
    hand->SetActive(false);
    return;
  }
  hand->transform().SetLocalPosition(first->transform().localPosition());
  hand->SetActive(true);
}

}  // namespace Qorv::Tazzle
