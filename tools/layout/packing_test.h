#pragma once
// Packs footprints of a list of boxes into a bin with MaxRectsBin (sizes in
// packing units, 100 per unit of `size`), then moves a box of each
// footprint's type onto its packed place (an author's command).
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/rect.h"

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;

class PackingTest final : public plat::Component {
 public:
  plat::Vec2Int size;  // bin size in hundreds of packing units
  plat::Vec3 offset;   // added to every placed box's world position
  std::vector<plat::Rect> rects;  // the packed places of the last run, in packing order
  std::vector<plat::Ref<BoxCoffeeBehavior>> boxes;
  std::vector<plat::Ref<BoxCoffeeBehavior>> executeBoxes;  // boxes not placed yet

  // Footprint orientations come from the engine's random source, so a seed
  // reproduces a run.
  void Test();
};

}  // namespace Qorv::Tazzle
