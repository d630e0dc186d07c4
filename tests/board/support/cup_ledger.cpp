#include "board/support/cup_ledger.h"

#include <set>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle::testing {

std::string CupLedger::Check(const LevelManager& board) {
  std::set<const plat::GameObject*> seen;
  auto once = [&seen](const plat::GameObject* cup) { return seen.insert(cup).second; };

  int onLine = 0;
  bool gapSeen = false;
  for (const auto& slotRef : board.SlotConveyor) {
    const SlotConveyor* slot = slotRef.Get();
    const CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup) {
      gapSeen = true;
      continue;
    }
    if (gapSeen) return "a line cup stands behind an empty slot";
    if (!once(&cup->gameObject())) return "a cup stands in two line slots";
    ++onLine;
  }

  int inBoxes = 0;
  for (BoxCoffeeBehavior* box : plat::World::Current().FindObjectsOfType<BoxCoffeeBehavior>(true)) {
    int held = 0;
    for (const auto& cupRef : box->coffees) {
      const plat::GameObject* cup = cupRef.Get();
      if (!cup) continue;
      if (!once(cup)) return "a cup is both on the line and in a box, or in two places";
      ++held;
    }
    // A box only loses cups when it leaves the bar full and is emptied.
    int& last = boxCups_[box->GetInstanceID()];
    if (held < last) collected_ += last - held;
    last = held;
    inBoxes += held;
  }

  const int reserve = static_cast<int>(board.coffeeQueue.size());
  const int accounted = onLine + reserve + inBoxes + collected_;
  if (accounted != board.totalCoffee) {
    return "cups accounted for: line " + std::to_string(onLine) + " + reserve " + std::to_string(reserve) +
           " + boxes " + std::to_string(inBoxes) + " + collected " + std::to_string(collected_) + " = " +
           std::to_string(accounted) + ", but the level has " + std::to_string(board.totalCoffee);
  }
  return {};
}

}  // namespace Qorv::Tazzle::testing
