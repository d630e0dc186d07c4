#pragma once
// Evenly spread random points (Bridson's method): no two closer than `radius`.
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"

class PoissonDiscSampling {
 public:
  // Points inside [0, width) x [0, height), grown outwards from the centre,
  // drawing from the engine's random source. A non-positive radius or region
  // gives no points.
  static std::vector<plat::Vec2> GeneratePoints(float radius, plat::Vec2 sampleRegionSize,
                                                int32_t numSamplesBeforeRejection);

  // Per cell of side radius / sqrt(2): 0, or the 1-based index of the point in it.
  struct Grid {
    int32_t columns = 0;
    int32_t rows = 0;
    float cellSize = 0;
    std::vector<int32_t> cells;

    int32_t& At(int32_t column, int32_t row) { return cells[static_cast<size_t>(row) * columns + column]; }
    int32_t At(int32_t column, int32_t row) const { return cells[static_cast<size_t>(row) * columns + column]; }
    int32_t ColumnOf(float x) const;
    int32_t RowOf(float y) const;
  };

  // The candidate test: inside the region and at least `radius` from every
  // recorded point in the cells up to two away from its own.
  static bool IsValid(plat::Vec2 candidate, plat::Vec2 sampleRegionSize, float radius,
                      const std::vector<plat::Vec2>& points, const Grid& grid);
};
