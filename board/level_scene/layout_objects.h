#pragma once
// Layout templates as scene objects: each record tree becomes an inactive
// object tree (so none of its components runs) whose root carries a
// BakingTool, ready to be baked.
#include <vector>

#include "board/level_data/layout_node.h"
#include "platform/scene/object.h"

namespace plat {
class Transform;
}

namespace Qorv::Tazzle {

class BakingTool;

// Builds `layout` under `parent`; the root is left inactive.
BakingTool* BuildLayoutObjects(const LayoutTemplate& layout, plat::Transform* parent);
std::vector<plat::Ref<BakingTool>> BuildLayoutObjects(const std::vector<LayoutTemplate>& layouts,
                                                      plat::Transform* parent);

}  // namespace Qorv::Tazzle
