#pragma once
// Which entry of a per-level list a level number plays. The game goes on past
// its last level: level N plays entry ((N - 1) mod count) + 1, 1-based; a
// number below 1 plays the first entry.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Qorv::Tazzle {

// 0-based index into a list of `count` entries; nothing when the list is empty.
constexpr std::optional<size_t> WrappedLevelIndex(int32_t levelNumber, size_t count) {
  if (count == 0) return std::nullopt;
  if (levelNumber < 1) return 0;
  return static_cast<size_t>(levelNumber - 1) % count;
}

}  // namespace Qorv::Tazzle
