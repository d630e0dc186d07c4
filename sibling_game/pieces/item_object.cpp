/*
 * Readies a pooled item for reuse: spawning restores full scale and looks up its pool, while
 * despawning kills its transform's tweens and hides the lid.
 */
#include "sibling_game/pieces/item_object.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace Qorv::Loftra {

void ItemObject::OnSpawned() {
  transform().SetLocalScale(plat::Vec3::One());
  pool = plat::ObjectPool::FindByTemplate(gameObject().sourceTemplate());
}

void ItemObject::OnDespawned() {
  plat::Tweens::Kill(transform());
  if (plat::GameObject* cover = lid.Get()) cover->SetActive(false);
}

}  // namespace Qorv::Loftra
