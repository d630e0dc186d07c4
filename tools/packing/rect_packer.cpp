/*
 * Searches the free rectangles for the place with the least leftover, then cuts that place out of
 * them before returning, so the next Insert already sees the space as used. Since the search and
 * the commit are one call, results depend on the order of the items.
 */
#include "tools/packing/rect_packer.h"

#include <cmath>
#include <limits>

#include "platform/log/log.h"

RectPacker::RectPacker(float width, float height) { freeRectangles.emplace_back(0.0f, 0.0f, width, height); }

std::optional<plat::Rect> RectPacker::Insert(float width, float height, bool& allowRotation) {
  // Purely an output: the value passed in is overwritten.
  allowRotation = false;
  float bestScore = std::numeric_limits<float>::max();
  std::optional<plat::Rect> best;
  for (const plat::Rect& f : freeRectangles) {
    if (width <= f.width && height <= f.height) {
      const float score = CalculateHeuristic(f, width, height);
      if (score < bestScore) {
        bestScore = score;
        best = plat::Rect(f.x, f.y, width, height);
        allowRotation = false;
      }
    }
    // The turned try: a 2 x 5 item does not fit 6 x 3 upright, but turned it leaves 1 + 1, a score
    // of 2. The comparison is strict, so on a tie the candidate found earlier stays, upright
    // before turned within one rectangle.
    if (height <= f.width && width <= f.height) {
      const float score = CalculateHeuristic(f, height, width);
      if (score < bestScore) {
        bestScore = score;
        best = plat::Rect(f.x, f.y, height, width);
        allowRotation = true;
        plat::Log::Info("vao day");
      }
    }
  }
  if (best) SplitFreeRectangles(*best);
  return best;
}

float RectPacker::CalculateHeuristic(const plat::Rect& f, float width, float height) {
  return std::abs(f.width - width) + std::abs(f.height - height);
}

void RectPacker::SplitFreeRectangles(const plat::Rect& u) {
  std::vector<plat::Rect> collected;
  // Runs from the back so that an erase does not shift rectangles still to be visited.
  for (size_t k = freeRectangles.size(); k-- > 0;) {
    // A copy, because the element is erased below.
    const plat::Rect f = freeRectangles[k];
    // Strict comparisons: a rectangle that only touches the used one is kept whole.
    if (!(u.y < f.yMax() && u.yMax() > f.y && u.xMax() > f.x && u.x < f.xMax())) continue;
    if (u.x > f.x) collected.emplace_back(f.x, f.y, u.x - f.x, f.height);
    if (u.xMax() < f.xMax()) collected.emplace_back(u.xMax(), f.y, f.xMax() - u.xMax(), f.height);
    if (u.y > f.y) collected.emplace_back(f.x, f.y, f.width, u.y - f.y);
    if (u.yMax() < f.yMax()) collected.emplace_back(f.x, u.yMax(), f.width, f.yMax() - u.yMax());
    freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(k));
  }
  freeRectangles.insert(freeRectangles.end(), collected.begin(), collected.end());
}
