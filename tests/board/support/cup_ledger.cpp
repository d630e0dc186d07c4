/*
 * Adds up the board's cups and returns the first mismatch as a sentence, or an empty string when
 * all agree. The line is walked first, then the boxes, both feeding one set of seen cup objects so
 * that a cup in two places is caught. The records per colour are compared next, and the level's
 * total last. What each box held is remembered between calls, so one ledger must follow one board,
 * with checks close enough together to see a box while it holds its cups.
 */
#include "board/support/cup_ledger.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/pool/object_pool.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle::testing {
namespace {

// Each colour's reserve count and live-cup count must match the board's
// records of them; a cup of a colour the board keeps no record of is a fault.
std::string CheckColours(const LevelManager& board) {
  std::map<int32_t, int> reserve;
  for (int32_t colour : board.coffeeQueue) ++reserve[colour];
  std::map<int32_t, int> live;
  // A cup counts as live only while the pool has it spawned, so cups waiting in the pool for reuse
  // are left out.
  const plat::ObjectPool* pool = plat::ObjectPool::Find("Main");
  for (const CoffeeItem* cup : plat::World::Current().FindObjectsOfType<CoffeeItem>(true))
    if (pool && pool->IsSpawned(&cup->gameObject())) ++live[cup->GetID()];

  for (const ColorPickElement& colour : board.coloringInfo) {
    const int32_t id = colour.colorID;
    // Looking up an absent colour yields 0, so a record that requires nothing agrees with a
    // reserve without that colour.
    if (colour.totalRequire != reserve[id])
      return "colour " + std::to_string(id) + ": totalRequire " + std::to_string(colour.totalRequire) + " but " +
             std::to_string(reserve[id]) + " in the reserve";
    if (colour.currentCount != live[id])
      return "colour " + std::to_string(id) + ": currentCount " + std::to_string(colour.currentCount) + " but " +
             std::to_string(live[id]) + " live cups";
  }
  // The loop above starts from the records and cannot notice a cup whose colour has none, so this
  // pass starts from the cups.
  for (const auto* counts : {&reserve, &live})
    for (const auto& [id, count] : *counts)
      if (count > 0 && std::none_of(board.coloringInfo.begin(), board.coloringInfo.end(),
                                    [id](const ColorPickElement& c) { return c.colorID == id; }))
        return "cups of colour " + std::to_string(id) + " without a colour record";
  return {};
}

}  // namespace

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
    // Cups in slots 0 and 1 with slot 2 empty pass; cups in slots 0 and 2 with slot 1 empty fail
    // at slot 2.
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
      const CoffeeItem* item = cup->GetComponent<CoffeeItem>();
      if (!item || item->GetID() != box->GetID())
        return "box " + box->name() + " of colour " + std::to_string(box->GetID()) + " holds a cup of colour " +
               (item ? std::to_string(item->GetID()) : std::string("none"));
      ++held;
    }
    // A box only loses cups when it leaves the bar full and is emptied.
    int& last = boxCups_[box->GetInstanceID()];
    // A box seen for the first time starts at 0. One that held 4 cups at the last check and holds
    // none now adds 4 to the collected cups.
    if (held < last) collected_ += last - held;
    last = held;
    inBoxes += held;
  }

  if (std::string fault = CheckColours(board); !fault.empty()) return fault;

  const int reserve = static_cast<int>(board.coffeeQueue.size());
  // For example, 3 on the line, 10 in reserve, 4 in boxes and 4 collected must make a level of 21.
  const int accounted = onLine + reserve + inBoxes + collected_;
  if (accounted != board.totalCoffee) {
    return "cups accounted for: line " + std::to_string(onLine) + " + reserve " + std::to_string(reserve) +
           " + boxes " + std::to_string(inBoxes) + " + collected " + std::to_string(collected_) + " = " +
           std::to_string(accounted) + ", but the level has " + std::to_string(board.totalCoffee);
  }
  return {};
}

}  // namespace Qorv::Tazzle::testing
