/*
 * Stores a corner and a size and derives the other corner, the center and containment from them.
 */
#pragma once
// An axis-aligned 2D rectangle: position of its minimum corner and its size.
#include "platform/math/vector.h"

namespace plat {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Turns two corners into corner and size: x from -50 to 150 gives x -50, width 200.
  static constexpr Rect MinMaxRect(float x_min, float y_min, float x_max, float y_max) {
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside, so a rect of zero size still contains its own corner.
  constexpr bool Contains(Vec2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace plat
