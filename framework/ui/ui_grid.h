#pragma once
// Lays its children out on a grid of `col` columns, `cellSize` apart, the
// grid's extent placed on the object by `pivot`, and a short last row placed
// within the full rows' width by `alignment.x`.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/layout_group.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class Transform;
}

namespace VeltoEngine::UI {

// A cell width used while the short last row holds `col` cells.
struct VariantSizeWithQuantity {
  int32_t col = 0;
  float size = 0;
};

class UIGrid : public plat::Component, public ILayoutGroup {
 public:
  enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
  // Negative, zero or positive, as the first transform sorts before, with or after the second.
  using Comparison = std::function<int(const plat::Transform&, const plat::Transform&)>;

  plat::Vec2 cellSize;
  std::vector<VariantSizeWithQuantity> variantCellSize;
  // Below 1 the grid lays out one column, with one log line.
  int32_t col = 1;
  bool hideInactive = false;
  Sorting sorting = Sorting::None;
  plat::Vec2 pivot{0.5f, 0.5f};
  plat::Vec2 alignment{0.5f, 0.5f};
  Comparison onCustomSort;

  void Reposition() override;
  // The children in sibling order, without the inactive ones when
  // `hideInactive`, then ordered by `sorting` (equal keys keep sibling order).
  // The pointers are good until the hierarchy next changes.
  std::vector<plat::Transform*> GetChildList();
  // Cells in a short last row (0 when every row is full).
  int32_t CurrentCol();
  plat::Vec2 CellSize();
  void SetCellSize(plat::Vec2 size) { cellSize = size; }
  // The local positions `count` children would take.
  std::vector<plat::Vec3> GetSortPosition(int32_t count);

 protected:
  // A hook for grids that order their children themselves.
  virtual void Sort(std::vector<plat::Transform*>& list) { (void)list; }

 private:
  int32_t Columns();
  std::vector<plat::Vec3> Positions(int32_t count, plat::Vec2 cell);

  bool warned_columns_ = false;
};

}  // namespace VeltoEngine::UI
