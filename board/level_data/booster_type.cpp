/*
 * Turns booster types into names and back, with one switch serving both directions.
 */
#include "board/level_data/booster_type.h"

namespace Qorv::Tazzle {

std::string_view BoosterTypeName(BoosterType type) {
  switch (type) {
    case BoosterType::SORT_LINE: return "SORT_LINE";
    case BoosterType::REFRES_BOX: return "REFRES_BOX";
    case BoosterType::CLEAR: return "CLEAR";
    case BoosterType::MEGA_CLEAR: return "MEGA_CLEAR";
  }
  return {};
}

std::optional<BoosterType> ParseBoosterType(std::string_view name) {
  // Only types listed in kBoosterTypes can be found, and the match is exact, so "clear" gives
  // nothing.
  for (BoosterType type : kBoosterTypes) {
    if (BoosterTypeName(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace Qorv::Tazzle
