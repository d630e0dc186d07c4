#pragma once
// A simple free-rectangle packer on a float bin: each item is scored by the
// summed difference of both sides, tried upright and turned a quarter; the
// free list is never pruned, so free rectangles may overlap.
#include <optional>
#include <vector>

#include "platform/ui/rect.h"

class RectPacker {
 public:
  RectPacker(float width, float height);

  std::vector<plat::Rect> freeRectangles;

  // Places a w x h item and returns where it went, committed; `allowRotation`
  // tells that it went turned (width and height exchanged). Nothing, and no
  // change, when it fits nowhere.
  std::optional<plat::Rect> Insert(float width, float height, bool& allowRotation);

 private:
  static float CalculateHeuristic(const plat::Rect& freeRect, float width, float height);
  void SplitFreeRectangles(const plat::Rect& used);
};
