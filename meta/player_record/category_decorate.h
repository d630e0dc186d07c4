#pragma once
// The decor categories of the tray puzzle's rooms; the player record keeps
// the item placed per category, stored under the category's name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_codec.h"

namespace Qorv::Loftra {

enum class CategoryDecorate : int32_t {
  Window = 0,
  Chair = 1,
  Table = 2,
  Counter = 3,
  Cabinet = 4,
};

inline constexpr CategoryDecorate kCategoryDecorates[] = {CategoryDecorate::Window, CategoryDecorate::Chair,
                                                          CategoryDecorate::Table, CategoryDecorate::Counter,
                                                          CategoryDecorate::Cabinet};

// The member name ("Window", ...); empty for a value outside the enumeration.
std::string_view CategoryDecorateName(CategoryDecorate category);
// A member name, or the number of a member as text.
std::optional<CategoryDecorate> ParseCategoryDecorate(std::string_view text);

using DecorMap = std::map<CategoryDecorate, std::string>;

}  // namespace Qorv::Loftra

// The decor map is stored as an object keyed by category names, so a saved
// record reads the same whatever the enumeration's numbers become.
template <>
struct plat::JsonCodec<Qorv::Loftra::DecorMap> {
  static constexpr std::string_view kExpected = "an object keyed by decor categories";
  static Json Write(const Qorv::Loftra::DecorMap& decors);
  // A key that names no category is dropped with one log line.
  static bool Read(const Json& json, Qorv::Loftra::DecorMap& decors, const JsonPath& path);
};
