#pragma once
// A maximal-rectangles packer on an integer bin: the best-short-side rule,
// a query (TryInsert) apart from the commit (PlaceRect), splitting and
// pruning of the free list.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/ui/rect.h"

class MaxRectsBin {
 public:
  static constexpr int32_t kNoFit = std::numeric_limits<int32_t>::max();

  MaxRectsBin(int32_t width, int32_t height);

  int32_t binWidth = 0;
  int32_t binHeight = 0;
  std::vector<plat::Rect> freeRectangles;  // maximal free rectangles

  // Where a w x h item would go, changing nothing; `score` is the sum of the
  // two leftovers there, kNoFit when nothing fits.
  std::optional<plat::Rect> TryInsert(int32_t rectWidth, int32_t rectHeight, int32_t& score) const;
  // Commits a placement: splits every free rectangle it overlaps, then prunes.
  void PlaceRect(const plat::Rect& rect);

 private:
  static bool SplitFreeRect(const plat::Rect& freeRect, const plat::Rect& placed, std::vector<plat::Rect>& out);
  void PruneFreeList();
  static bool IsContainedIn(const plat::Rect& a, const plat::Rect& b);
};
