/*
 * Measures the spline once, then gives each child slot a share of that length from its child
 * index, using the same share for its position and for the slot's own record.
 */
#include "tools/layout/spline_position.h"

#include <string>

#include "board/elements/slot_conveyor.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"

namespace Qorv::Tazzle {

void SplinePosition::Resort() {
  plat::SplineComponent* path = spline.Get();
  if (!path) {
    plat::Log::Warning("SplinePosition: " + gameObject().name() + " has no spline");
    return;
  }
  // The length in the spline's own space, as the distance is given.
  const float length = plat::Spline(path->points(), path->closed()).Length();
  // Written so that a NaN length is refused as well as zero; the length is a divisor below.
  if (!(length > 0)) {
    plat::Log::Warning("SplinePosition: the spline of " + gameObject().name() + " has no length");
    return;
  }
  path->Refresh();
  for (int i = 0; i < transform().childCount(); ++i) {
    plat::Transform* child = transform().GetChild(i);
    auto* slot = child->gameObject().GetComponent<SlotConveyor>();
    if (!slot) {
      plat::Log::Warning("SplinePosition: skipped " + child->gameObject().name() + ": no conveyor slot");
      continue;
    }
    // With distance 2 on a length of 10, child 3 gets 0.6. The index counts skipped children too,
    // so each leaves a gap.
    const float t = distance / length * static_cast<float>(i);
    child->SetPosition(path->Evaluate(t));
    slot->SetCurrentDistance(t);
  }
}

}  // namespace Qorv::Tazzle
