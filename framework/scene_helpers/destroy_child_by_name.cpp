/*
 * Looks the name up under its own transform and does nothing when the name is empty or unmatched.
 */
#include "framework/scene_helpers/destroy_child_by_name.h"

#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace Qorv::Loftra {

void DestroyChildByName::DestroyNow() {
  if (nameChild.empty()) return;
  if (plat::Transform* child = transform().Find(nameChild)) plat::DestroyImmediate(&child->gameObject());
}

}  // namespace Qorv::Loftra
