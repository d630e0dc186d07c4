/*
 * Converts between Ease values and their names through one table indexed by the enum's number.
 */
#include "platform/tween/ease.h"

#include <array>

namespace plat {
namespace {

// The order must match the enum, since both lookups use the position as the value.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",      "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",   "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",       "OutCirc",
    "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",   "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i)
    if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // A value outside the enum gives an empty view instead of reading past the table.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace plat
