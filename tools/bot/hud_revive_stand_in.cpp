/*
 * Puts a lost board back into play: the end flag is cleared, one bar slot is unlocked and the line
 * is dealt again before ReviveEvent is raised. SortLine uses the reserve queue as its single pool,
 * into which the line's cups return and from which the slots are refilled. With no board, just the
 * flag and the event remain.
 */
#include "tools/bot/hud_revive_stand_in.h"

#include <algorithm>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/level_manager.h"
#include "platform/events/event_bus.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/scene_graph.h"

namespace Qorv::Tazzle {

void HudReviveStandIn::Revive() {
  LevelManager::SetIsEndGame(false);
  if (LevelManager* board = LevelManager::Instance()) {
    for (const auto& ref : board->posSlot) {
      SlotBar* slot = ref.Get();
      if (slot && slot->IsLock) {
        slot->IsLock = false;
        slot->UpdateView();
        break;
      }
    }
    SortLine(*board);
  }
  plat::EventBus::Raise(ReviveEvent{});
}

void HudReviveStandIn::SortLine(LevelManager& board) {
  for (const auto& ref : board.SlotConveyor) {
    Qorv::Tazzle::SlotConveyor* slot = ref.Get();
    CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup) continue;
    const int32_t id = cup->GetID();
    board.coffeeQueue.push_back(id);
    if (ColorPickElement* color = board.FindColor(id)) {
      color->require += 1;
      color->totalRequire += 1;
    }
    // The slot lets go of the cup before the pool takes it back.
    slot->SetCoffeeItem(nullptr);
    plat::ObjectPool::Get("Main").Despawn(&cup->gameObject());
  }

  std::vector<int32_t> wanted;
  for (const auto& ref : board.posSlot) {
    const SlotBar* slot = ref.Get();
    const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr;
    if (!box) continue;
    for (int32_t k = box->CountEmpty(); k > 0; --k) {
      // One queue entry is taken per empty place: a box with 3 places and 2 matching ids in the
      // queue gets 2.
      const auto it = std::find(board.coffeeQueue.begin(), board.coffeeQueue.end(), box->GetID());
      if (it == board.coffeeQueue.end()) continue;
      wanted.push_back(*it);
      board.coffeeQueue.erase(it);
    }
  }
  // Each insert goes to the very front, which reverses the order: ids gathered as 4, 7, 9 stand as
  // 9, 7, 4.
  for (const int32_t id : wanted) board.coffeeQueue.insert(board.coffeeQueue.begin(), id);

  for (const auto& ref : board.SlotConveyor) {
    if (board.coffeeQueue.empty()) break;
    const int32_t id = board.coffeeQueue.front();
    board.SpawnNewCoffee(id, ref.Get());
    board.coffeeQueue.erase(board.coffeeQueue.begin());
  }
  board.AnimationStart();
}

}  // namespace Qorv::Tazzle
