/*
 * Defines a small colour value whose operators treat alpha like the other components and do not
 * clamp, so sums may leave [0, 1]; ToHex and the factor of Lerp are clamped instead.
 */
#pragma once
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

namespace plat {

// Linear RGBA colour, components nominally in [0, 1].
struct Color {
  // A default colour is opaque black, unlike Clear().
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Lerp(Color a, Color b, float t);
  // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view hex);
  std::string ToHex() const;

  // Alpha is scaled too: White() * 0.5f is half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Subtracting two opaque colours leaves alpha 0.
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace plat
