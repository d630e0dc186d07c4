/*
 * Keeps the empty space of a bin as a list of free rectangles that may overlap. TryInsert scans
 * the list for the tightest corner and leaves the bin alone; PlaceRect then cuts the chosen
 * rectangle out of the list and prunes what became redundant. A caller can therefore compare
 * several items before committing one, but must commit before asking about the next.
 */
#include "tools/packing/max_rects_bin.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncation toward zero with the result held in range: a side no int32
// holds saturates instead of being undefined.
int64_t TruncToInt32(float value) {
  // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // Done in double because float cannot hold the largest int32 exactly.
  const double t = std::trunc(static_cast<double>(value));
  return static_cast<int64_t>(std::clamp(t, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                          static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

MaxRectsBin::MaxRectsBin(int32_t width, int32_t height) : binWidth(width), binHeight(height) {
  freeRectangles.emplace_back(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

std::optional<plat::Rect> MaxRectsBin::TryInsert(int32_t rectWidth, int32_t rectHeight, int32_t& score) const {
  int64_t bestShort = kNoFit;
  int64_t bestLong = kNoFit;
  score = kNoFit;
  std::optional<plat::Rect> best;
  const auto w = static_cast<float>(rectWidth);
  const auto h = static_cast<float>(rectHeight);
  for (const plat::Rect& f : freeRectangles) {
    if (!(w <= f.width && h <= f.height)) continue;
    const int64_t leftoverX = std::abs(TruncToInt32(f.width) - rectWidth);
    const int64_t leftoverY = std::abs(TruncToInt32(f.height) - rectHeight);
    const int64_t shortSide = std::min(leftoverX, leftoverY);
    const int64_t longSide = std::max(leftoverX, leftoverY);
    // The smaller leftover decides, then the larger; on a full tie the earlier rectangle stays. A
    // 200 x 200 item prefers 250 x 900 (leftovers 50 and 700) to 300 x 500 (100 and 300), although
    // its score of 750 is higher than 400.
    if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
      bestShort = shortSide;
      bestLong = longSide;
      best = plat::Rect(f.x, f.y, w, h);
      score = Saturate(shortSide + longSide);
    }
  }
  // An item with a zero side gets no place, even where it would fit.
  if (!best || best->width == 0 || best->height == 0) return std::nullopt;
  return best;
}

void MaxRectsBin::PlaceRect(const plat::Rect& rect) {
  std::vector<plat::Rect> added;
  for (size_t i = 0; i < freeRectangles.size();) {
    if (SplitFreeRect(freeRectangles[i], rect, added)) {
      // The rectangle after it moves into its place and is looked at next.
      freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // New pieces wait until the scan is over, so the loop tests only the rectangles that were there
  // before.
  freeRectangles.insert(freeRectangles.end(), added.begin(), added.end());
  PruneFreeList();
}

bool MaxRectsBin::SplitFreeRect(const plat::Rect& f, const plat::Rect& p, std::vector<plat::Rect>& out) {
  // Rectangles that merely share an edge do not overlap and are left whole.
  if (p.x >= f.xMax() || p.xMax() <= f.x || p.y >= f.yMax() || p.yMax() <= f.y) return false;
  // Up to four pieces, each spanning the full width or height of f, so they overlap at the
  // corners. Placing 200 x 200 at the origin of a free 500 x 500 leaves 500 x 300 at (0, 200) and
  // 300 x 500 at (200, 0).
  if (f.y < p.y && p.y < f.yMax()) out.emplace_back(f.x, f.y, f.width, p.y - f.y);
  if (p.yMax() < f.yMax()) out.emplace_back(f.x, p.yMax(), f.width, f.yMax() - p.yMax());
  if (f.x < p.x && p.x < f.xMax()) out.emplace_back(f.x, f.y, p.x - f.x, f.height);
  if (p.xMax() < f.xMax()) out.emplace_back(p.xMax(), f.y, f.xMax() - p.xMax(), f.height);
  return true;
}

void MaxRectsBin::PruneFreeList() {
  auto& list = freeRectangles;
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      // Containment includes equality, so of two equal rectangles this drops the earlier and keeps
      // the other.
      if (IsContainedIn(list[i], list[j])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        --i;  // wraps below zero and back at the loop's ++i: the same index is looked at next
        break;
      }
      if (IsContainedIn(list[j], list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
        // Steps back so that the rectangle that moved into slot j is also compared.
        --j;
      }
    }
  }
}

bool MaxRectsBin::IsContainedIn(const plat::Rect& a, const plat::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.xMax() <= b.xMax() && a.yMax() <= b.yMax();
}
