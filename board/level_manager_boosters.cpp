// The four board boosters. The line sort and the box shuffle act at once;
// the clear and the mega clear take hold when their homing effect reaches
// the chosen box, which stays reserved (out of the active list, marked, and
// for the mega clear holding its bar slot) until then.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/ports/homing_effect.h"
#include "framework/collections/array_extension.h"
#include "platform/log/log.h"
#include "platform/pool/object_pool.h"
#include "platform/random/random.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

constexpr int kMegaPasses = 3;
constexpr float kMegaRequestInterval = 0.1f;

IHomingEffect* FindHoming() {
  plat::World* world = plat::World::TryCurrent();
  if (!world) return nullptr;
  for (plat::Component* component : world->FindObjectsOfType<plat::Component>()) {
    auto* homing = dynamic_cast<IHomingEffect*>(component);
    if (homing && component->IsActiveAndEnabled()) return homing;
  }
  return nullptr;
}

// The arrival step of a booster pick: runs once, however often the effect
// calls it, and only while the box exists.
std::function<void()> ArrivalOnce(plat::Ref<BoxCoffeeBehavior> box, std::function<void(BoxCoffeeBehavior&)> step) {
  return [box = std::move(box), step = std::move(step), done = std::make_shared<bool>(false)] {
    if (std::exchange(*done, true)) return;
    BoxCoffeeBehavior* b = box.Get();
    if (!b) return;
    b->awaitingBooster = false;
    step(*b);
  };
}

void Remove(std::vector<plat::Ref<BoxCoffeeBehavior>>& list, const BoxCoffeeBehavior* box) {
  std::erase_if(list, [box](const plat::Ref<BoxCoffeeBehavior>& entry) { return entry.Get() == box; });
}

bool Contains(const std::vector<BoxCoffeeBehavior*>& list, const BoxCoffeeBehavior* box) {
  return std::find(list.begin(), list.end(), box) != list.end();
}

bool OnBoardAndReachable(const BoxCoffeeBehavior& box) { return box.IsActive && !box.IsMoving; }

}  // namespace

// ---- Line sort

void LevelManager::SortLine() {
  // 1. Take the line back. A slide's carried matching step still runs once
  // (the new line's start slide brings its own), so hold it back meanwhile.
  const bool outer = !std::exchange(collecting_, true);
  for (const auto& slotRef : SlotConveyor) {
    Qorv::Tazzle::SlotConveyor* slot = slotRef.Get();
    CoffeeItem* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup) continue;
    const int32_t colour = cup->GetID();
    coffeeQueue.push_back(colour);
    if (ColorPickElement* color = FindColor(colour)) {
      color->require += 1;
      color->totalRequire += 1;
    }
    slot->SetCoffeeItem(nullptr);
    cup->StopBackHome();
    if (cup->IsMoving) {
      // A closing-up slide cut short: its motion ends here.
      plat::Tweens::Kill(cup->transform());
      cup->IsMoving = false;
      IsMoving -= 1;
      countMove -= 1;
      SetDirtyCheck(DirtyCheck() - 1);
    }
    cup->SetParent(nullptr);
    plat::ObjectPool::Get("Main").Despawn(&cup->gameObject());
  }
  if (outer) {
    collecting_ = false;
    fillRequested_ = false;
  }

  // 2. and 3. The wants of the bar boxes to the front, the last bar box's first.
  std::vector<int32_t> wanted;
  for (const auto& barRef : posSlot) {
    const BoxCoffeeBehavior* box = barRef ? barRef->BoxCoffeeBehavior() : nullptr;
    if (!box) continue;
    for (int32_t n = box->CountEmpty(); n > 0; --n) {
      auto it = std::find(coffeeQueue.begin(), coffeeQueue.end(), box->GetID());
      if (it == coffeeQueue.end()) break;
      wanted.push_back(*it);
      coffeeQueue.erase(it);
    }
  }
  for (int32_t colour : wanted) coffeeQueue.insert(coffeeQueue.begin(), colour);

  // 4. Deal the line again from the front of the reserve, without the colour choice.
  for (const auto& slotRef : SlotConveyor) {
    if (coffeeQueue.empty()) break;
    const int32_t colour = coffeeQueue.front();
    coffeeQueue.erase(coffeeQueue.begin());
    SpawnNewCoffee(colour, slotRef.Get());
  }
  // 5. The cups slide in and the matching step runs when they arrive.
  AnimationStart();
}

// ---- Box shuffle

void LevelManager::SortBox() {
  std::vector<int32_t> types;
  std::vector<std::vector<BoxCoffeeBehavior*>> groups;
  for (const auto& boxRef : spawnedBox) {
    BoxCoffeeBehavior* box = boxRef.Get();
    if (!box) continue;
    auto it = std::find(types.begin(), types.end(), box->typeBox);
    if (it == types.end()) {
      types.push_back(box->typeBox);
      groups.emplace_back();
      it = types.end() - 1;
    }
    groups[static_cast<size_t>(it - types.begin())].push_back(box);
  }
  for (auto& group : groups) {
    const auto n = static_cast<int32_t>(group.size());
    for (int32_t i = 0; i < n; ++i) {
      const int32_t j = std::clamp(plat::Random::Range(0, n), 0, n - 1);
      if (j == i) continue;
      plat::Transform& a = group[static_cast<size_t>(i)]->transform();
      plat::Transform& b = group[static_cast<size_t>(j)]->transform();
      const plat::Vec3 position = a.position();
      const plat::Quat rotation = a.rotation();
      const plat::Vec3 scale = a.localScale();
      a.SetPosition(b.position());
      a.SetRotation(b.rotation());
      a.SetLocalScale(b.localScale());
      b.SetPosition(position);
      b.SetRotation(rotation);
      b.SetLocalScale(scale);
    }
  }
  Animation();
}

// ---- Clear

void LevelManager::FastSort() {
  // 1. The most frequent colour on the line; a tie goes to the colour nearest the front.
  std::vector<std::pair<int32_t, int>> counts;  // colour, cups, in order of first appearance
  for (const auto& slotRef : SlotConveyor) {
    const CoffeeItem* cup = slotRef ? slotRef->CoffeeItem() : nullptr;
    if (!cup) continue;
    auto it = std::find_if(counts.begin(), counts.end(), [cup](const auto& c) { return c.first == cup->GetID(); });
    if (it == counts.end()) counts.emplace_back(cup->GetID(), 1);
    else it->second += 1;
  }
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

  // 2. A reachable, settled board box of that colour, at random.
  BoxCoffeeBehavior* box = nullptr;
  bool fromBoard = false;
  if (!counts.empty()) {
    const int32_t colour = counts.front().first;
    std::vector<plat::Ref<BoxCoffeeBehavior>> shuffled = spawnedBox;
    ArrayExtension::Shuffle(shuffled);
    for (const auto& boxRef : shuffled) {
      BoxCoffeeBehavior* candidate = boxRef.Get();
      if (candidate && candidate->GetID() == colour && OnBoardAndReachable(*candidate) && !candidate->awaitingBooster) {
        box = candidate;
        fromBoard = true;
        break;
      }
    }
  }
  // 3. Otherwise the first bar box with a free place.
  if (!box) {
    for (const auto& barRef : posSlot) {
      BoxCoffeeBehavior* candidate = barRef ? barRef->BoxCoffeeBehavior() : nullptr;
      if (candidate && candidate->FindEmpty() >= 0) {
        box = candidate;
        break;
      }
    }
  }
  if (!box) return;
  if (fromBoard) {
    Remove(spawnedBox, box);
    Remove(activeBox, box);
    box->IsMoving = true;
  }
  // 4. and 5.
  box->IsBoosterBox = true;
  box->awaitingBooster = true;
  const plat::Ref<LevelManager> self(this);
  auto arrival = ArrivalOnce(box, [self, fromBoard](BoxCoffeeBehavior& b) {
    b.Booster();
    LevelManager* board = self.Get();
    if (!board) return;
    // A bar box starts taking cups now, not at the next move of the line.
    if (fromBoard) board->FindSlotEmpty(&b);
    else board->CheckFill();
  });
  if (IHomingEffect* homing = FindHoming()) homing->SpawnAttractor(box->gameObject(), std::move(arrival));
  else arrival();
}

// ---- Mega clear

void LevelManager::MegaClear() {
  std::vector<BoxCoffeeBehavior*> picked;
  plat::Sequence requests = plat::Tweens::NewSequence();
  for (int pass = 0; pass < kMegaPasses; ++pass) {
    BoxCoffeeBehavior* box = nullptr;
    SlotBar* reserved = nullptr;
    // 1. A bar box that is not a mega box yet, with a free place, not picked in this use.
    for (const auto& barRef : posSlot) {
      BoxCoffeeBehavior* candidate = barRef ? barRef->BoxCoffeeBehavior() : nullptr;
      if (candidate && !candidate->IsMegaBoosterBox && candidate->FindEmpty() >= 0 && !Contains(picked, candidate)) {
        box = candidate;
        break;
      }
    }
    // 2. Otherwise a board box at random, for the first free unlocked slot.
    if (!box) {
      for (const auto& barRef : posSlot) {
        if (barRef && !barRef->BoxCoffeeBehavior() && !barRef->IsLock) {
          reserved = barRef.Get();
          break;
        }
      }
      if (!reserved) continue;
      std::vector<BoxCoffeeBehavior*> candidates;
      for (const auto& boxRef : spawnedBox) {
        BoxCoffeeBehavior* candidate = boxRef.Get();
        if (candidate && OnBoardAndReachable(*candidate) && !candidate->awaitingBooster && !Contains(picked, candidate))
          candidates.push_back(candidate);
      }
      if (candidates.empty()) continue;
      const auto n = static_cast<int32_t>(candidates.size());
      box = candidates[static_cast<size_t>(std::clamp(plat::Random::Range(0, n), 0, n - 1))];
      reserved->SetBoxCoffeeBehavior(box);
      box->IsMoving = true;
      Remove(spawnedBox, box);
      Remove(activeBox, box);
    }
    // 3.
    picked.push_back(box);
    box->awaitingBooster = true;
    const plat::Ref<LevelManager> self(this);
    const plat::Ref<SlotBar> slotRef(reserved);
    const bool fromBoard = reserved != nullptr;
    auto arrival = ArrivalOnce(box, [self, slotRef, fromBoard](BoxCoffeeBehavior& b) {
      b.Booster();
      b.IsMegaBoosterBox = true;
      LevelManager* board = self.Get();
      if (!board) return;
      if (SlotBar* slot = slotRef.Get(); fromBoard && slot) {
        board->BoxJumpToParent(&b, &slot->transform(), [self] {
          if (LevelManager* lm = self.Get()) lm->CheckFill();
        });
      }
      board->CheckFill();
    });
    const plat::Ref<BoxCoffeeBehavior> boxRef(box);
    requests.AppendCallback([boxRef, arrival = std::move(arrival)] {
      BoxCoffeeBehavior* b = boxRef.Get();
      if (!b) return;
      if (IHomingEffect* homing = FindHoming()) homing->SpawnAttractorMegaClear(b->gameObject(), arrival);
      else arrival();
    });
    requests.AppendInterval(kMegaRequestInterval);
  }
  requests.SetTarget(*this);
}

}  // namespace Qorv::Tazzle
