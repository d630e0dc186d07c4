#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Qorv::Tazzle {

enum class BoosterType : int32_t {
  SORT_LINE = 0,
  REFRES_BOX = 1,
  CLEAR = 2,
  MEGA_CLEAR = 3,
};

inline constexpr BoosterType kBoosterTypes[] = {BoosterType::SORT_LINE, BoosterType::REFRES_BOX,
                                                BoosterType::CLEAR, BoosterType::MEGA_CLEAR};

// The member name ("SORT_LINE", ...), also used as preference key and
// analytics name; empty for a value outside the enumeration.
std::string_view BoosterTypeName(BoosterType type);
std::optional<BoosterType> ParseBoosterType(std::string_view name);

}  // namespace Qorv::Tazzle
