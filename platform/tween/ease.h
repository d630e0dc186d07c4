#pragma once
// Easing functions: map a tween's linear progress t in [0, 1] to the factor
// its values are interpolated with. Every curve gives 0 at t = 0 and 1 at
// t = 1; back and elastic overshoot in between. Defined inline: the tween
// update evaluates one per tween per frame.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace plat {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// "OutBack" -> Ease::OutBack, for eases named in scene and config data.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

namespace ease_curves {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

inline float Pow(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In-out from an "in" curve: the first half speeds up, the second mirrors it.
template <typename In>
float InOut(float t, In in) {
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

// Outside [0, 1] (an overshooting sequence position) a circle has no value; it holds its end.
inline float InCirc(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }
inline float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

inline float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
inline float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The exponential and elastic curves are pinned at their ends, where 2^(+-10) leaves a gap of 0.001.
inline float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
inline float InElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
}
inline float InOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave * 0.5f : std::exp2(-20.0f * t + 10.0f) * wave * 0.5f + 1.0f;
}

}  // namespace ease_curves

[[gnu::always_inline]] inline float EvaluateEase(Ease ease, float t) {
  using namespace ease_curves;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic: return Pow(t, 3);
    case Ease::OutCubic: return 1.0f - Pow(1.0f - t, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return Pow(x, 3); });
    case Ease::InQuart: return Pow(t, 4);
    case Ease::OutQuart: return 1.0f - Pow(1.0f - t, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return Pow(x, 4); });
    case Ease::InQuint: return Pow(t, 5);
    case Ease::OutQuint: return 1.0f - Pow(1.0f - t, 5);
    case Ease::InOutQuint: return InOut(t, [](float x) { return Pow(x, 5); });
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - InExpo(1.0f - t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return 1.0f - InCirc(1.0f - t);
    case Ease::InOutCirc: return InOut(t, InCirc);
    case Ease::InBack: return InBack(t, kBack);
    case Ease::OutBack: return 1.0f - InBack(1.0f - t, kBack);
    case Ease::InOutBack: return InOut(t, [](float x) { return InBack(x, kBackInOut); });
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1.0f - InElastic(1.0f - t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
  }
  return t;
}

}  // namespace plat
