/*
 * Sums, differences and integer multiples go through U and Wrap: the work is done in uint32_t,
 * where overflow is defined to wrap, and the result is turned back into int32_t.
 */
#pragma once
// A small integer grid coordinate. Arithmetic wraps around on overflow.
#include <cstdint>

#include "platform/math/vector.h"

struct Pos {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Pos() = default;
  constexpr Pos(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  // Only declared here, because a constexpr member of type Pos needs the finished struct; the
  // values follow below it.
  static const Pos Zero;
  static const Pos None;

  constexpr bool operator==(const Pos&) const = default;
  constexpr Pos operator+(Pos o) const { return {Wrap(U(x) + U(o.x)), Wrap(U(y) + U(o.y))}; }
  constexpr Pos operator-(Pos o) const { return {Wrap(U(x) - U(o.x)), Wrap(U(y) - U(o.y))}; }
  constexpr Pos operator*(int32_t k) const { return {Wrap(U(x) * U(k)), Wrap(U(y) * U(k))}; }
  friend constexpr Pos operator*(int32_t k, Pos p) { return p * k; }

  constexpr plat::Vec2Int ToVector2Int() const { return {x, y}; }

 private:
  static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
  // Conversion back is modulo 2^32, so 2147483647 + 1 gives -2147483648.
  static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

inline constexpr Pos Pos::Zero{0, 0};
inline constexpr Pos Pos::None{-1, -1};
