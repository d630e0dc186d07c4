#pragma once
// Bounds of a hierarchy: the boxes of every mesh renderer (or, lacking one,
// collider) on the active objects under a component, around their mean
// position.
#include "platform/physics/bounds.h"
#include "platform/scene/component.h"

namespace Extentions {

// `expand` grows the total size on every axis. An inactive hierarchy has no
// transforms to average: its bounds are empty at the origin.
plat::Bounds GetBounds(const plat::Component& original, float expand = 0);

}  // namespace Extentions
