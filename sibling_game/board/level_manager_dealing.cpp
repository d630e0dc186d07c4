// Dealing: three trays of one or two packs each, every draw from the
// engine's seeded source in a fixed order, so a seed replays a deal.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "framework/scene_helpers/grid_layout.h"
#include "platform/log/log.h"
#include "platform/pool/object_pool.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/tray_data_validator.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"

namespace Qorv::Loftra {
namespace {

constexpr plat::Vec3 kSlideInOffset{10, 0, 0};
constexpr float kSlideInTime = 0.7f;
constexpr float kSlideInStagger = 0.1f;

float WeightTotal(const std::vector<int32_t>& weights) {
  // The int64_t start value makes the whole sum run in 64 bits, so large weights do not overflow
  // before the conversion.
  return static_cast<float>(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
}

// k = the smallest i + 1 with r < w[0] + ... + w[i]; 1 when there is none.
int32_t PackCount(const std::vector<int32_t>& weights) {
  // With weights {70, 30}, r = 69 gives 1 pack and r = 75 gives 2. Empty or all-zero weights never
  // pass the test below and fall through to 1.
  const float r = plat::Random::Range(0.0f, WeightTotal(weights));
  float running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += static_cast<float>(weights[i]);
    if (r < running) return static_cast<int32_t>(i) + 1;
  }
  return 1;
}

}  // namespace

plat::ObjectPool& LevelManager::PackPool() const {
  if (plat::ObjectPool* pool = plat::ObjectPool::FindByTemplate(packTemplate)) return *pool;
  return plat::ObjectPool::Get("Main");
}

int32_t LevelManager::GetQuantity() {
  // A first entry of 1 marks the table as not applying; the tolerance is so small that this is an
  // exact comparison. It returns before drawing, so no random number is used up.
  if (std::abs(rateQuantity[0] - 1.0f) < std::numeric_limits<float>::denorm_min()) return -1;
  const float total = rateQuantity[0] + rateQuantity[1] + rateQuantity[2];
  // With {20, 40, 40}, r = 19 gives 1, r = 20 gives 2 and r = 60 gives 3. The final return covers
  // r reaching the total.
  const float r = plat::Random::Range(0.0f, total);
  float s = 0;
  for (int32_t i = 0; i < 3; ++i) {
    s += rateQuantity[static_cast<size_t>(i)];
    if (r < s) return i + 1;
  }
  return 3;
}

void LevelManager::SpawnNewPack() {
  if (!CurrentStage) {
    plat::Log::Warning("LevelManager: no stage to deal packs for");
    return;
  }
  // CheckNextSpawn deals again once this count is down to 0.
  CountSpawned = kTrayCount;
  poolTypePack.Clear();
  std::array<int32_t, kTrayCount> counts{};
  for (int32_t& count : counts) {
    // The stage's own amount is drawn even when the rate table then overrides it. All three counts
    // are drawn before the first tray is dealt; moving any of these draws changes what a seed
    // replays.
    const int32_t a = plat::Random::Range(CurrentStage->amountRandom.x, CurrentStage->amountRandom.y);
    const int32_t q = GetQuantity();
    count = q > 0 ? q : a;
  }
  for (int32_t t = 0; t < kTrayCount; ++t) DealTray(t, counts[static_cast<size_t>(t)]);
  SaveTable();
}

void LevelManager::CheckNextSpawn() {
  if (CountSpawned <= 0) SpawnNewPack();
}

// Needs CurrentStage set, which SpawnNewPack checks. Both packs of a tray get the same item count,
// but each picks its own types.
void LevelManager::DealTray(int32_t t, int32_t itemCount) {
  const Stage& stage = *CurrentStage;
  const std::vector<int32_t>& weights =
      t == 0 ? stage.randomBoardWeight1 : t == 1 ? stage.randomBoardWeight2 : stage.randomBoardWeight3;
  // Drawn before the tray is looked at, so a missing tray still uses up this draw.
  const int32_t packs = PackCount(weights);
  TrayBehavior* target = tray[static_cast<size_t>(t)].Get();
  plat::GameObject* attachment = target ? target->attachment.Get() : nullptr;
  if (!attachment) {
    plat::Log::Warning("LevelManager: tray " + std::to_string(t + 1) + " is missing; its packs are not dealt");
    return;
  }
  // This drops the references only. Packs still on the tray must be disposed of beforehand, as
  // SwapTray does.
  target->PackObjects.clear();
  for (int32_t p = 0; p < packs; ++p) {
    PickPackTypes(stage, DealtTypeCount(stage));
    PackObject* pack = NewPack(&attachment->transform());
    if (!pack) continue;
    pack->gameObject().SetName("Pack_" + std::to_string(p + 1));
    FillPack(*pack, itemCount);
    pack->CurrentParent = &target->gameObject();
    target->PackObjects.emplace_back(pack);
  }
  SlideIn(*target, t);
}

void LevelManager::SlideIn(TrayBehavior& target, int32_t t) {
  plat::GameObject* attachment = target.attachment.Get();
  plat::Transform* origin = nullptr;
  if (!barSlots.empty())
    if (plat::GameObject* slot = barSlots.front().Get()) origin = slot->transform().parent();
  // Without a bar slot the slide starts from the attachment's own parent, still shifted 10 units
  // along x.
  if (!origin) origin = attachment->transform().parent();
  plat::Transform& moving = attachment->transform();
  moving.SetPosition((origin ? origin->position() : plat::Vec3::Zero()) + kSlideInOffset);
  // An earlier slide of the same tray is stopped first, or two tweens would move it at once. The
  // new one ends at local zero, the tray's resting place.
  plat::Tweens::Kill(moving);
  plat::Tweens::MoveLocal(moving, plat::Vec3::Zero(), kSlideInTime)
      .SetEase(plat::Ease::OutExpo)
      .SetDelay(static_cast<float>(t) * kSlideInStagger);
  if (GridLayout* layout = attachment->GetComponent<GridLayout>()) layout->Resort();
}

// Leaves its result in poolTypePack, which FillPack reads next, so the two calls must stay paired.
void LevelManager::PickPackTypes(const Stage& stage, int32_t n) {
  poolTypePack.Clear();
  const int32_t distinct = DistinctTypeCount(stage);
  // A stage with 3 distinct types asked for 5 gives 3, and asked for 0 gives 1. With no types at
  // all both bounds are 0, so the loop below never draws from an empty list.
  const int32_t wanted = std::clamp(n, std::min(1, distinct), std::min(distinct, poolTypePack.Capacity()));
  if (wanted != n)
    plat::Log::Warning("LevelManager: a stage with " + std::to_string(distinct) + " distinct types cannot give " +
                       std::to_string(n) + " types per pack; dealing " + std::to_string(wanted));
  const auto count = static_cast<int32_t>(stage.types.size());
  // Draws repeat until enough different types are found; this ends because wanted never exceeds
  // the distinct count. A type listed twice in the stage is twice as likely on each draw.
  while (poolTypePack.Count() < wanted) {
    const int32_t type = stage.types[static_cast<size_t>(plat::Random::Range(0, count))];
    if (!poolTypePack.Contains(type)) poolTypePack.Add(type);
  }
}

PackObject* LevelManager::NewPack(plat::Transform* parent) {
  if (!packTemplate) return nullptr;
  plat::GameObject* object = PackPool().Spawn(packTemplate, parent);
  // A pooled pack may still carry the placement of its last use, so it is reset under the new
  // parent.
  object->transform().SetLocalPosition(plat::Vec3::Zero());
  object->transform().SetLocalRotation(plat::Quat::Identity());
  return object->GetComponent<PackObject>();
}

void LevelManager::FillPack(PackObject& pack, int32_t count) {
  if (poolTypePack.Count() == 0) return;
  // Items past the six places would find no slot and stay unowned.
  const int32_t placed = std::min(count, PackObject::kSlotCount);
  for (int32_t i = 0; i < placed; ++i) {
    // Types are drawn with repetition, so a pack can show fewer types than were picked for it.
    const int32_t type = poolTypePack[plat::Random::Range(0, poolTypePack.Count())];
    const auto index = static_cast<size_t>(type);
    // A negative type turns into a huge index in the cast and is caught by the same bound. The
    // item is skipped, so the pack ends up smaller.
    if (index >= itemTemplates_.size() || !itemTemplates_[index]) {
      plat::Log::Warning("LevelManager: item type " + std::to_string(type) + " has no template");
      continue;
    }
    plat::GameObject* object = PackPool().Spawn(itemTemplates_[index]);
    ItemObject* item = object->GetComponent<ItemObject>();
    if (!item) continue;
    item->Index = type;
    pack.AddItem(*item);
    // Copied after AddItem, so that it matches the parent the item has inside the pack.
    item->PreviousParent = item->Parent;
  }
}

// Makes no random draws: the items follow the given order, entries past the sixth are ignored and
// types without a template are skipped silently. The pack has no parent, so the caller places it.
PackObject* LevelManager::SpawnPackWithID(const std::vector<int32_t>& itemTypes) {
  PackObject* pack = NewPack(nullptr);
  if (!pack) return nullptr;
  for (size_t i = 0; i < itemTypes.size() && i < static_cast<size_t>(PackObject::kSlotCount); ++i) {
    const auto index = static_cast<size_t>(itemTypes[i]);
    if (index >= itemTemplates_.size() || !itemTemplates_[index]) continue;
    ItemObject* item = PackPool().Spawn(itemTemplates_[index])->GetComponent<ItemObject>();
    if (!item) continue;
    item->Index = itemTypes[i];
    pack->AddItem(*item);
    item->PreviousParent = item->Parent;
  }
  return pack;
}

PackObject* LevelManager::SpawnPack() {
  if (!CurrentStage) return nullptr;
  // Types are drawn before the amount here, and the amount comes from the stage alone, without the
  // rate table that SpawnNewPack consults.
  PickPackTypes(*CurrentStage, std::max(DealtTypeCount(*CurrentStage), 0));
  const int32_t m = plat::Random::Range(CurrentStage->amountRandom.x, CurrentStage->amountRandom.y);
  PackObject* pack = NewPack(nullptr);
  if (pack) FillPack(*pack, m);
  return pack;
}

}  // namespace Qorv::Loftra
