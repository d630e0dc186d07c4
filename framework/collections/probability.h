#pragma once
// Weighted random choice over a table authored in an asset: each element is
// picked with a chance proportional to its weight.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/random/random.h"

namespace Qorv::Tazzle {

template <typename T>
struct ProbabilityElement {
  T value{};
  int32_t weight = 1;
};

namespace detail {
// Uniform in [0, total) from the engine's source; total is positive. Totals
// beyond the source's 32-bit range are composed from 16-bit draws, with
// rejection so every value stays equally likely.
inline int64_t DrawBelow(int64_t total) {
  if (total <= INT32_MAX) return plat::Random::Range(0, static_cast<int32_t>(total));
  const uint64_t span = static_cast<uint64_t>(total);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do {
    draw = 0;
    for (int i = 0; i < 4; ++i) draw = (draw << 16) | static_cast<uint16_t>(plat::Random::Range(0, 1 << 16));
  } while (draw >= limit);
  return static_cast<int64_t>(draw % span);
}
}  // namespace detail

template <typename T, typename T1>
  requires std::derived_from<T, ProbabilityElement<T1>>
struct Probability {
  std::vector<T> elements;

  // A weight of 0 or less makes its element unreachable unless no weight is
  // positive; then the last element is returned. Throws std::out_of_range for
  // an empty table.
  T1 PickValue() const {
    if (elements.empty()) throw std::out_of_range("Probability table has no elements");
    int64_t total = 0;
    for (const T& element : elements) total += Weight(element);
    const int64_t draw = total > 0 ? detail::DrawBelow(total) : plat::Random::Range(0, 0);
    int64_t running = 0;
    for (const T& element : elements) {
      const int64_t weight = Weight(element);
      running += weight;
      if (weight > 0 && draw < running) return element.value;
    }
    return elements.back().value;
  }

 private:
  static int64_t Weight(const T& element) { return element.weight > 0 ? element.weight : 0; }
};

struct IntProbabilityElement : ProbabilityElement<int32_t> {};
struct IntProbability : Probability<IntProbabilityElement, int32_t> {};

}  // namespace Qorv::Tazzle
