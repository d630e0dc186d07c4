// Cup dealing: the colour of the next cup is chosen by weights from the
// difficulty bands reached so far, the open demand of reachable boxes, the
// live-colour limit, the planned run and the cap on runs of one colour.
// The order of the random draws is part of the game: a seed replays a level.
#include <algorithm>
#include <limits>

#include "board/level_data/level_difficulty_config.h"
#include "board/level_manager.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/pool/object_pool.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {
namespace {

constexpr int32_t kDefaultMaxColor = 5;
constexpr float kPlannedColorBase = 1000;
// lastCombo.y counts the cups of a run before the last one: 9 means ten in a row.
constexpr int32_t kRunCap = 9;

bool Contains(const std::vector<int32_t>& values, int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void LevelManager::CalculateWeight() {
  const auto* item = currentLevelConfig ? currentLevelConfig->ItemFor(LevelNumber()) : nullptr;
  const int32_t m = item ? item->levelIndex : 0;

  // Single precision, as the bands were tuned: 0/0 is not a number and reaches no band.
  const float left = static_cast<float>(CupsOnLine() + static_cast<int32_t>(coffeeQueue.size()));
  const float p = totalCoffee != 0 ? 100.0f - left * 100.0f / static_cast<float>(totalCoffee)
                                   : std::numeric_limits<float>::quiet_NaN();

  if (!poolType) poolType.emplace();
  poolType->clear();
  int32_t maxColor = kDefaultMaxColor;
  if (item) {
    for (const auto& band : item->pccData) {
      if (static_cast<float>(band.GetDecryptedLPPValue(m)) <= p) {
        for (int32_t code : band.GetDecryptedColorCodes(m)) poolType->push_back(code);
        maxColor = band.maxColor;
      }
    }
    for (const auto& band : item->pgcData) {
      if (static_cast<float>(band.GetDecryptedLPPValue(m)) <= p) comboRange = band.GetDecryptedGCValue(m);
    }
  }

  const auto live = static_cast<int32_t>(
      std::count_if(coloringInfo.begin(), coloringInfo.end(), [](const ColorPickElement& c) { return c.currentCount > 0; }));

  for (auto& color : coloringInfo) {
    const int32_t c = color.colorID;
    const float base = (planColor.x == c && planColor.y > 0) ? kPlannedColorBase : 0;
    const bool open = color.require >= 1 && color.totalRequire >= 1;
    const float weight = base + (open ? 1.0f : 0.0f);
    const bool notCapped = !(lastCombo.x == c && lastCombo.y >= kRunCap);
    const bool allowed = Contains(*poolType, c) && (color.currentCount != 0 || live < maxColor);
    color.CurrentWeight = allowed ? weight * ((notCapped && open) ? 1.0f : 0.0f) : 0.0f;
  }
}

int32_t LevelManager::PickNewIdCoffee() {
  CalculateWeight();
  float sum = 0;
  for (const auto& color : coloringInfo) sum += color.CurrentWeight;
  const float r = plat::Random::Range(0.0f, sum);

  float running = 0;
  for (const auto& color : coloringInfo) {
    running += color.CurrentWeight;
    if (r < running) return color.colorID;
  }

  // Nothing drawn (no weight, or r landed on the sum): any colour still in the
  // reserve, the current bands' colours first.
  std::vector<int32_t> candidates;
  for (const auto& color : coloringInfo)
    if (color.totalRequire >= 1 && Contains(*poolType, color.colorID)) candidates.push_back(color.colorID);
  if (candidates.empty()) {
    for (const auto& color : coloringInfo)
      if (color.totalRequire >= 1) candidates.push_back(color.colorID);
  }
  if (candidates.empty()) return -1;
  const int32_t pick = plat::Random::Range(0, static_cast<int32_t>(candidates.size()));
  return candidates[static_cast<size_t>(std::clamp(pick, 0, static_cast<int32_t>(candidates.size()) - 1))];
}

bool LevelManager::SpawnNewCoffee(bool fromStart) {
  Qorv::Tazzle::SlotConveyor* slot = nullptr;
  for (const auto& s : SlotConveyor) {
    if (s && !s->CoffeeItem()) {
      slot = s.Get();
      break;
    }
  }
  if (!slot) return false;

  const int32_t a = PickNewIdCoffee();
  if (a < 0) return false;
  CoffeeItem* cup = SpawnCup();
  if (!cup) return false;

  // The books change only for a cup that is on the line.
  if (planColor.x == a && planColor.y > 0) {
    planColor.y -= 1;
  } else {
    // The run is k cups long, this one included; with no range to draw from
    // (comboRange of 1 or less) the run is this cup alone.
    const int32_t k = comboRange > 1 ? plat::Random::Range(1, comboRange) : 1;
    planColor = {a, k - 1};
  }

  if (ColorPickElement* color = FindColor(a)) {
    color->require -= 1;
    color->totalRequire -= 1;
  }
  lastCombo.y = (lastCombo.x == a) ? lastCombo.y + 1 : 0;
  lastCombo.x = a;
  if (auto it = std::find(coffeeQueue.begin(), coffeeQueue.end(), a); it != coffeeQueue.end()) coffeeQueue.erase(it);
  cup->SetID(a);
  cup->SetParent(&slot->gameObject());
  slot->SetCoffeeItem(cup);
  PlaceDealtCup(*cup, *slot, fromStart);
  return true;
}

void LevelManager::SpawnNewCoffee(int32_t id, Qorv::Tazzle::SlotConveyor* emptySlot) {
  if (!emptySlot) return;
  CoffeeItem* cup = SpawnCup();
  if (!cup) return;
  if (ColorPickElement* color = FindColor(id)) {
    color->require -= 1;
    color->totalRequire -= 1;
  }
  cup->SetID(id);
  cup->SetParent(&emptySlot->gameObject());
  emptySlot->SetCoffeeItem(cup);
  PlaceDealtCup(*cup, *emptySlot, /*fromStart=*/true);
}

CoffeeItem* LevelManager::SpawnCup() {
  auto& pool = plat::ObjectPool::Get("Main");
  plat::GameObject* cupObject = pool.Spawn(templateCoffee);
  CoffeeItem* cup = cupObject ? cupObject->GetComponent<CoffeeItem>() : nullptr;
  if (!cup) {
    plat::Log::Error("LevelManager: the cup template has no CoffeeItem");
    if (cupObject) pool.Despawn(cupObject);
  }
  return cup;
}

void LevelManager::PlaceDealtCup(CoffeeItem& cup, Qorv::Tazzle::SlotConveyor& slot, bool fromStart) {
  if (fromStart) {
    // The entry end of the line: its last slot, at path position 0.
    Qorv::Tazzle::SlotConveyor* last = SlotConveyor.empty() ? nullptr : SlotConveyor.back().Get();
    if (last) cup.transform().SetPosition(last->transform().position());
    cup.CurrentDistance = 0;
  } else {
    cup.transform().SetPosition(slot.transform().position());
    cup.CurrentDistance = slot.CurrentDistance();
  }
}

}  // namespace Qorv::Tazzle
