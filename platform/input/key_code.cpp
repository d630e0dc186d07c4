/*
 * Maps key codes to names and back through one table built from the same macro list as the enum,
 * so a name's position is its code.
 */
#include "platform/input/key_code.h"

#include <array>

namespace plat {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define PLAT_KEY_NAME(name) #name,
    PLAT_KEY_CODES(PLAT_KEY_NAME)
#undef PLAT_KEY_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  // Count and values beyond it give an empty view.
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace plat
