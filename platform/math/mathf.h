#pragma once
// Scalar helpers with the engine's conventions, and range-checked float to
// integer conversions (a float outside the target range is clamped, NaN gives 0).
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat::Mathf {

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// t wrapped into [0, length); length must be positive (0 gives 0).
inline float Repeat(float t, float length) {
  if (!(length > 0)) return 0.0f;
  float r = t - std::floor(t / length) * length;
  return r >= length ? 0.0f : r;
}
inline float PingPong(float t, float length) {
  if (!(length > 0)) return 0.0f;
  float r = Repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-7f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Float to int with defined results: NaN gives 0, out-of-range saturates.
template <typename Int = int32_t>
Int SaturatingCast(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}
inline int32_t FloorToInt(float v) { return SaturatingCast<int32_t>(std::floor(v)); }
inline int32_t CeilToInt(float v) { return SaturatingCast<int32_t>(std::ceil(v)); }
// Rounds half to even, as the original engine did.
inline int32_t RoundToInt(float v) { return SaturatingCast<int32_t>(std::nearbyint(v)); }

}  // namespace plat::Mathf
