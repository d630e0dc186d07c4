/*
 * Scans linearly with an exact, case-sensitive comparison, so an empty span also gives 0.
 */
#include "framework/collections/array_extension.h"

namespace ArrayExtension {

int32_t findIndex(std::span<const std::string> vs, std::string_view v) {
  for (size_t i = 0; i < vs.size(); ++i)
    if (vs[i] == v) return static_cast<int32_t>(i);
  return 0;
}

}  // namespace ArrayExtension
