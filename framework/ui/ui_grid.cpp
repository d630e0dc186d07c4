/*
 * Places a transform's children in rows and columns by their local positions. Reposition collects
 * and sorts the children, picks a cell size from how many there are, computes one position per
 * child and writes them back in the same order. The list and the positions are built anew on each
 * call, so changed children or settings take effect at the next one.
 */
#include "framework/ui/ui_grid.h"

#include <algorithm>
#include <cctype>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VeltoEngine::UI {
namespace {

// Names compare as a culture-aware comparison does: letters without regard to
// case first, then lower case before upper case.
int CompareNames(const std::string& a, const std::string& b) {
  // Length decides before case does: "ab" comes before "ABC". For "apple" and "Apple" only the
  // last loop finds a difference, and it puts "apple" first.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int fa = std::tolower(static_cast<unsigned char>(a[i])), fb = std::tolower(static_cast<unsigned char>(b[i]));
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
  }
  return 0;
}

}  // namespace

// The result is at least 1, since it is used as a divisor; the warning is logged once per grid.
int32_t UIGrid::Columns() {
  if (col >= 1) return col;
  if (!warned_columns_) {
    plat::Log::Warning("UIGrid " + gameObject().name() + ": col " + std::to_string(col) + " is below 1; one column");
    warned_columns_ = true;
  }
  return 1;
}

std::vector<plat::Transform*> UIGrid::GetChildList() {
  plat::Transform& parent = transform();
  std::vector<plat::Transform*> list;
  list.reserve(static_cast<size_t>(parent.childCount()));
  for (int i = 0; i < parent.childCount(); ++i) {
    plat::Transform* child = parent.GetChild(i);
    if (!child || (hideInactive && !child->gameObject().activeSelf())) continue;
    list.push_back(child);
  }
  // Stable, so children that compare equal keep their sibling order.
  const auto by = [&](auto less) { std::stable_sort(list.begin(), list.end(), less); };
  switch (sorting) {
    case Sorting::None:
      break;
    case Sorting::Alphabetic:
      by([](const plat::Transform* a, const plat::Transform* b) {
        return CompareNames(a->gameObject().name(), b->gameObject().name()) < 0;
      });
      break;
    case Sorting::Horizontal:
      by([](const plat::Transform* a, const plat::Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    // Larger y first, so the list runs from top to bottom.
    case Sorting::Vertical:
      by([](const plat::Transform* a, const plat::Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    default:
      if (onCustomSort) by([&](const plat::Transform* a, const plat::Transform* b) { return onCustomSort(*a, *b) < 0; });
      break;
  }
  Sort(list);
  return list;
}

// The number of children in an incomplete last row: 7 in 3 columns give 1, while 6 fill their rows
// and give 0.
int32_t UIGrid::CurrentCol() { return static_cast<int32_t>(GetChildList().size() % static_cast<size_t>(Columns())); }

plat::Vec2 UIGrid::CellSize() {
  const int32_t current = CurrentCol();
  for (const VariantSizeWithQuantity& variant : variantCellSize) {
    // The first match wins and replaces only the width.
    if (variant.col == current) return {variant.size, cellSize.y};
  }
  return cellSize;
}

// Five items in 3 columns of 100 x 50 cells, with alignment and pivot at 0.5, make 2 rows, and
// widest is 200. The last row holds 2 items and its row_width is 100, so it is shifted by 50 and
// lands at x -50 and 50. The rows lie at y 25 and -25.
std::vector<plat::Vec3> UIGrid::Positions(int32_t count, plat::Vec2 cell) {
  const int64_t n = std::max<int64_t>(count, 0);
  const int64_t c = Columns();
  const int64_t rows = n / c + (n % c != 0 ? 1 : 0);
  const float widest = cell.x * static_cast<float>(std::min(n, c) - 1);
  std::vector<plat::Vec3> positions;
  positions.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) {
    const int64_t k = i % c, r = i / c;
    const int64_t m = (r == rows - 1 && n % c != 0) ? n % c : c;
    const float row_width = cell.x * static_cast<float>(m - 1);
    const float x = static_cast<float>(k) * cell.x + alignment.x * (widest - row_width) - pivot.x * widest;
    const float y = -static_cast<float>(r) * cell.y + static_cast<float>(rows - 1) * cell.y * (1 - pivot.y);
    positions.push_back({x, y, 0});
  }
  return positions;
}

// The cell size follows the children present now, not count.
std::vector<plat::Vec3> UIGrid::GetSortPosition(int32_t count) { return Positions(count, CellSize()); }

void UIGrid::Reposition() {
  const std::vector<plat::Transform*> list = GetChildList();
  const std::vector<plat::Vec3> positions = Positions(static_cast<int32_t>(list.size()), CellSize());
  for (size_t i = 0; i < list.size(); ++i) list[i]->SetLocalPosition(positions[i]);
}

}  // namespace VeltoEngine::UI
