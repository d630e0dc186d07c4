// Matching: which cup goes into which bar box, how the line closes up behind
// it, how full boxes leave the bar one after another, the combo counter and
// the win. Each step moves at most one cup; the end of the motion it starts
// runs the next step, so cups flow one at a time until no rule applies.
#include <algorithm>
#include <string>
#include <utility>

#include "board/board_events.h"
#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "platform/events/event_bus.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

constexpr float kComboTime = 5;
// The combo counts 1 to 6; a 6 is shown, then the next counted box starts again at 1.
constexpr int32_t kComboMax = 6;
constexpr int32_t kNoChoice = 9999;

bool Settled(const BoxCoffeeBehavior& box) { return !box.IsMoving; }
bool HasFreePlace(const BoxCoffeeBehavior& box) { return box.FindEmpty() >= 0; }

}  // namespace

void LevelManager::CheckFill() {
  if (collecting_) {
    fillRequested_ = true;
    return;
  }
  // 1. A mega box that waits for cups holds every other rule back; the mega tick feeds it.
  for (const auto& slot : posSlot) {
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (box && box->IsMegaBoosterBox && Settled(*box) && HasFreePlace(*box)) {
      if (checkMegaBoosterTime <= 0) checkMegaBoosterTime = kMegaTickInterval;
      return;
    }
  }

  // 2. The first booster box takes a settled cup of its colour from anywhere on the line.
  for (const auto& slot : posSlot) {
    BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (!box || !box->IsBoosterBox || !Settled(*box) || !HasFreePlace(*box)) continue;
    for (const auto& lineSlot : SlotConveyor) {
      CoffeeItem* cup = lineSlot ? lineSlot->CoffeeItem() : nullptr;
      if (cup && !cup->IsMoving && cup->GetID() == box->GetID()) {
        CollectCoffee(box, cup, true);
        return;
      }
    }
    break;
  }

  // 3. The front cup goes to the settled bar box of its colour with the fewest
  // free places; a tie goes to the earlier slot.
  Qorv::Tazzle::SlotConveyor* front = SlotConveyor.empty() ? nullptr : SlotConveyor.front().Get();
  CoffeeItem* cup = front ? front->CoffeeItem() : nullptr;
  if (!cup || cup->IsMoving) return;
  BoxCoffeeBehavior* choice = nullptr;
  int32_t fewest = kNoChoice;
  for (const auto& slot : posSlot) {
    BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (!box || !Settled(*box) || box->GetID() != cup->GetID()) continue;
    const int32_t free = box->CountEmpty();
    if (free >= 1 && free < fewest) {
      choice = box;
      fewest = free;
    }
  }
  if (choice) CollectCoffee(choice, cup, true);
}

void LevelManager::CollectCoffee(BoxCoffeeBehavior* box, CoffeeItem* coffee, bool sort,
                                 std::function<void()> landed) {
  if (!box || !coffee) {
    if (landed) landed();
    return;
  }
  const bool outer = !std::exchange(collecting_, true);
  box->AddCoffee(coffee, false, std::move(landed));
  // A cup that came from the line still names its line slot; a reserve cup of the mega tick names none.
  plat::GameObject* from = coffee->parent();
  if (from) {
    if (auto* lineSlot = from->GetComponent<Qorv::Tazzle::SlotConveyor>()) lineSlot->SetCoffeeItem(nullptr);
  }
  if (sort) ResortLine();
  if (from) SpawnNewCoffee(true);
  ShowCupsLeft();
  if (!outer) return;
  collecting_ = false;
  if (std::exchange(fillRequested_, false)) CheckFill();
}

void LevelManager::ShowCupsLeft() {
  const int32_t left = CupsOnLine() + static_cast<int32_t>(coffeeQueue.size());
  if (plat::Text* label = quantityText.Get()) label->SetText(std::to_string(left));
  levelProgress = totalCoffee > 0 ? static_cast<float>(left) / static_cast<float>(totalCoffee) : 0.0f;
}

void LevelManager::ResortLine() {
  const size_t n = SlotConveyor.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    Qorv::Tazzle::SlotConveyor* gap = SlotConveyor[i].Get();
    if (!gap || gap->CoffeeItem()) continue;
    for (size_t j = i + 1; j < n; ++j) {
      Qorv::Tazzle::SlotConveyor* from = SlotConveyor[j].Get();
      CoffeeItem* cup = from ? from->CoffeeItem() : nullptr;
      if (!cup) continue;
      cup->CurrentDistance = from->CurrentDistance();
      gap->SetCoffeeItem(cup);
      from->SetCoffeeItem(nullptr);
      cup->SetParent(&gap->gameObject());
      cup->BackHomeNext();
      break;
    }
  }
}

void LevelManager::EmptyBarSlotOf(const BoxCoffeeBehavior* box) {
  for (const auto& slot : posSlot) {
    if (slot && slot->BoxCoffeeBehavior() == box) {
      slot->SetBoxCoffeeBehavior(nullptr);
      return;
    }
  }
}

void LevelManager::CheckFullBox(BoxCoffeeBehavior* box) {
  if (!box || HasFreePlace(*box)) return;
  if (queueBox.empty()) {
    box->Collect();
    if (plat::IntVariable* combo = currentCombo.get()) {
      combo->SetValue(combo->Value() + 1);
      if (combo->Value() >= kComboMax) combo->SetRawValue(0);
    }
    comboTime = kComboTime;
    EmptyBarSlotOf(box);
  }
  queueBox.emplace_back(box);
}

void LevelManager::NextFullBox(BoxCoffeeBehavior* box) {
  if (auto it = std::find(queueBox.begin(), queueBox.end(), plat::Ref<BoxCoffeeBehavior>(box)); it != queueBox.end())
    queueBox.erase(it);
  if (queueBox.empty()) return;
  BoxCoffeeBehavior* next = queueBox.front().Get();
  if (!next) return;
  next->Collect();
  EmptyBarSlotOf(next);
}

void LevelManager::RunComboTimer() {
  if (comboTime <= 0) return;
  comboTime -= plat::Time::deltaTime();
  if (comboTime <= 0) {
    if (plat::IntVariable* combo = currentCombo.get()) combo->SetValue(0);
  }
}

void LevelManager::CheckComplete() {
  // Several boxes may still be leaving when the last cup is placed; the level
  // is won at the first of their removals only.
  if (complete_) return;
  if (CupsOnLine() + static_cast<int32_t>(coffeeQueue.size()) > 0) return;
  complete_ = true;
  SetIsEndGame(true);
  plat::EventBus::Raise(CompleteEvent{});
}

}  // namespace Qorv::Tazzle
