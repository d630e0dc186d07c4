/*
 * Works in two stages: it first packs abstract footprints into rects, then matches those places
 * with real boxes. Each usable box contributes one footprint in a random orientation, and the bin
 * is asked about a few footprints at a time before the best is committed. The second stage takes
 * boxes out of executeBoxes by type, so a place need not go to the box that supplied its
 * footprint.
 */
#include "tools/layout/packing_test.h"

#include <algorithm>
#include <cstdint>

#include "board/elements/box_coffee_behavior.h"
#include "framework/collections/array_extension.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "tools/layout/box_shape.h"
#include "tools/packing/max_rects_bin.h"

namespace Qorv::Tazzle {
namespace {

constexpr const char* kCommand = "PackingTest";
// Packing units: the short side of every footprint, and the long side per number of places.
constexpr int32_t kShortSide = 200;

int32_t LongSide(int places) { return places == 4 ? 200 : places == 6 ? 300 : 500; }

// Products saturate instead of overflowing for a size no bin can have.
int32_t PackingUnits(int32_t hundreds) {
  // The product is formed in 64 bits before clamping; a negative size becomes 0, a bin in which no
  // footprint fits.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{hundreds} * 100, 0, INT32_MAX));
}

}  // namespace

void PackingTest::Test() {
  rects.clear();
  std::vector<plat::Ref<BoxCoffeeBehavior>> usable;
  for (const auto& ref : boxes) {
    if (BoxCoffeeBehavior* box = ref.Get(); box && ReadBoxShape(&box->gameObject(), kCommand)) usable.push_back(ref);
  }
  // A working copy that shrinks as boxes are moved, while usable keeps the full list for the reset
  // further down.
  executeBoxes = usable;
  if (usable.empty()) {
    plat::Log::Warning(std::string(kCommand) + ": " + gameObject().name() + " has no box to place");
    return;
  }

  struct Footprint {
    int32_t width;
    int32_t height;
  };
  std::vector<Footprint> footprints;
  for (const auto& ref : usable) {
    const int32_t longSide = LongSide(ref->Capacity());
    footprints.push_back(plat::Random::Range(0, 2) == 0 ? Footprint{longSide, kShortSide}
                                                        : Footprint{kShortSide, longSide});
  }

  MaxRectsBin bin(PackingUnits(size.x), PackingUnits(size.y));
  // Each round draws up to three footprints at random and commits the one with the lowest score.
  // Every round that goes on removes one footprint, so the loop ends.
  while (!footprints.empty()) {
    ArrayExtension::Shuffle(footprints);
    int32_t bestScore = MaxRectsBin::kNoFit;
    std::optional<plat::Rect> best;
    size_t chosen = 0;
    for (size_t i = 0; i < std::min<size_t>(footprints.size(), 3); ++i) {
      int32_t score = 0;
      const auto placed = bin.TryInsert(footprints[i].width, footprints[i].height, score);
      if (placed && (!best || score < bestScore)) {
        best = placed;
        bestScore = score;
        chosen = i;
      }
    }
    // None of the drawn footprints fits, so packing stops and those still in the list get no
    // place.
    if (!best) break;
    footprints.erase(footprints.begin() + static_cast<std::ptrdiff_t>(chosen));
    rects.push_back(*best);
    // TryInsert changes nothing, so the place must be committed before the next round or it would
    // be offered again.
    bin.PlaceRect(*best);
  }

  // Boxes that get no place below stay at their parent's origin.
  for (const auto& ref : usable) ref->transform().SetLocalPosition({});
  const float u = usable[0]->GetComponent<plat::BoxCollider>()->size().z;
  for (const plat::Rect& r : rects) {
    const float longSide = std::max(r.width, r.height);
    // Turns the long side back into a type: 200 gives 0, 300 gives 1 and 500 gives 2.
    const int32_t type = longSide > 300 ? 2 : longSide > 200 ? 1 : 0;
    const auto it = std::find_if(executeBoxes.begin(), executeBoxes.end(),
                                 [type](const auto& ref) { return ref && ref->typeBox == type; });
    if (it == executeBoxes.end()) continue;
    const plat::Vec3 s = (*it)->GetComponent<plat::BoxCollider>()->size();
    const bool upright = r.width >= r.height;
    plat::Transform& t = (*it)->transform();
    // 200 packing units equal one box depth u: with u = 2, x = 300 becomes 300 / 100 * 2 / 2 = 3.
    // Half the box's extent is then added, since the rectangle gives a corner and the transform
    // takes the centre. A turned box swaps its x and z extents for this.
    t.SetPosition({r.x / 100 * u / 2 + (upright ? s.x : s.z) / 2 + offset.x, s.y / 2 + offset.y,
                   r.y / 100 * u / 2 + (upright ? s.z : s.x) / 2 + offset.z});
    t.SetEulerAngles({0, upright ? 0.0f : 90.0f, 0});
    executeBoxes.erase(it);
  }
}

}  // namespace Qorv::Tazzle
