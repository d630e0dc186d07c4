/*
 * Grows a set of random points outwards from the region's centre. GeneratePoints picks a spawn
 * point, tries candidates around it and drops it once a whole round fails. The grid records which
 * cell holds which point, so IsValid compares a candidate with its near neighbours instead of with
 * the full list. Points, spawn list and grid must be updated together on each acceptance.
 */
#include "framework/util/poisson_disc_sampling.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/random/random.h"

namespace {
// Beyond this the region is far too fine for its radius to be meant.
constexpr int64_t kMaxCells = int64_t{1} << 24;
}  // namespace

int32_t PoissonDiscSampling::Grid::ColumnOf(float x) const {
  // The clamp keeps a coordinate on the region's edge, or one rounded up in the division, inside
  // the cell array.
  return std::clamp(plat::Mathf::FloorToInt(x / cellSize), 0, columns - 1);
}

int32_t PoissonDiscSampling::Grid::RowOf(float y) const {
  return std::clamp(plat::Mathf::FloorToInt(y / cellSize), 0, rows - 1);
}

bool PoissonDiscSampling::IsValid(plat::Vec2 candidate, plat::Vec2 sampleRegionSize, float radius,
                                  const std::vector<plat::Vec2>& points, const Grid& grid) {
  // Written as a negated range test so that a NaN coordinate is rejected too.
  if (!(candidate.x >= 0 && candidate.x < sampleRegionSize.x && candidate.y >= 0 &&
        candidate.y < sampleRegionSize.y))
    return false;
  const int32_t column = grid.ColumnOf(candidate.x);
  const int32_t row = grid.RowOf(candidate.y);
  // Two cells each way are enough: a cell three away leaves two full cells between, about 1.41
  // times the radius.
  for (int32_t x = std::max(0, column - 2); x <= std::min(column + 2, grid.columns - 1); ++x) {
    for (int32_t y = std::max(0, row - 2); y <= std::min(row + 2, grid.rows - 1); ++y) {
      const int32_t index = grid.At(x, y) - 1;
      if (index >= 0 && (candidate - points[static_cast<size_t>(index)]).SqrLength() < radius * radius)
        return false;
    }
  }
  return true;
}

std::vector<plat::Vec2> PoissonDiscSampling::GeneratePoints(float radius, plat::Vec2 sampleRegionSize,
                                                            int32_t numSamplesBeforeRejection) {
  std::vector<plat::Vec2> points;
  // The negated comparisons also catch NaN, which would pass a plain `<= 0` test.
  if (!(radius > 0) || !(sampleRegionSize.x > 0) || !(sampleRegionSize.y > 0) || !std::isfinite(radius) ||
      !std::isfinite(sampleRegionSize.x) || !std::isfinite(sampleRegionSize.y))
    return points;

  Grid grid;
  // With this side a cell's diagonal equals the radius, so two accepted points cannot share a cell
  // and one index per cell is enough.
  grid.cellSize = radius / 1.4142135f;
  grid.columns = std::max(1, plat::Mathf::CeilToInt(sampleRegionSize.x / grid.cellSize));
  grid.rows = std::max(1, plat::Mathf::CeilToInt(sampleRegionSize.y / grid.cellSize));
  // The product is taken in 64 bits so it cannot overflow before the comparison; 5000 by 5000
  // cells is already over the limit.
  if (static_cast<int64_t>(grid.columns) * grid.rows > kMaxCells) {
    plat::Log::Warning("PoissonDiscSampling: radius is too small for the region; no points");
    return points;
  }
  grid.cells.assign(static_cast<size_t>(grid.columns) * grid.rows, 0);

  // The centre only seeds the search. It is not in `points`, so candidates are not measured
  // against it.
  std::vector<plat::Vec2> spawnPoints{sampleRegionSize / 2};
  while (!spawnPoints.empty()) {
    const int32_t count = static_cast<int32_t>(spawnPoints.size());
    const int32_t spawnIndex = std::clamp(plat::Random::Range(0, count), 0, count - 1);
    const plat::Vec2 spawnCentre = spawnPoints[static_cast<size_t>(spawnIndex)];
    bool accepted = false;
    for (int32_t i = 0; i < numSamplesBeforeRejection; ++i) {
      const float angle = plat::Random::Value() * plat::kPi * 2;
      const plat::Vec2 direction{std::sin(angle), std::cos(angle)};
      // Candidates lie between one and two radii from the spawn point, since anything nearer would
      // be too close to it.
      const plat::Vec2 candidate = spawnCentre + direction * plat::Random::Range(radius, 2 * radius);
      if (IsValid(candidate, sampleRegionSize, radius, points, grid)) {
        points.push_back(candidate);
        spawnPoints.push_back(candidate);
        // The size after the push is the new point's 1-based index, which leaves 0 to mean an
        // empty cell.
        grid.At(grid.ColumnOf(candidate.x), grid.RowOf(candidate.y)) = static_cast<int32_t>(points.size());
        accepted = true;
        break;
      }
    }
    // Each round adds a point or removes a spawn point, and the grid bounds the points, so the
    // loop ends. With a sample count of zero or less the seed is dropped at once and the result is
    // empty.
    if (!accepted) spawnPoints.erase(spawnPoints.begin() + spawnIndex);
  }
  return points;
}
