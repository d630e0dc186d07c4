/*
 * Offers the children to a fresh RectPacker in child order, so earlier children get first choice
 * of the space and each run starts from an empty rectangle.
 */
#include "tools/layout/packer_behavior.h"

#include "platform/math/quaternion.h"
#include "platform/scene/scene_graph.h"
#include "tools/layout/box_shape.h"
#include "tools/packing/rect_packer.h"

namespace Qorv::Tazzle {

void PackerBehavior::Resort() {
  RectPacker packer(width, height);
  for (plat::Transform* child : std::vector<plat::Transform*>(transform().children())) {
    const auto shape = ReadBoxShape(&child->gameObject(), "PackerBehavior");
    if (!shape) continue;
    bool turned = false;
    const auto r = packer.Insert(shape->size.x, shape->size.z, turned);
    if (!r) continue;
    // The packer measures from a corner: a width of 2 at x = 0 in a width of 10 gives 0 + 1 - 5 =
    // -4.
    child->SetLocalPosition({r->x + r->width / 2 - width / 2, 0, r->y + r->height / 2 - height / 2});
    if (turned) child->SetRotation(plat::Quat::Euler({0, 90, 0}));
  }
}

}  // namespace Qorv::Tazzle
