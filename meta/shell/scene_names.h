#pragma once
// The current game's scenes as the shell loads them by name.
#include <array>
#include <string_view>

namespace Qorv::Tazzle {

inline constexpr const char* kHomeSceneName = "Home";
inline constexpr const char* kHomeTag = "Home";  // the home scene's root
inline constexpr const char* kLevelSceneName = "Mugvale";
inline constexpr const char* kAutoPlaySceneName = "Mugvale 1";  // the auto-play copy of the level scene

// The level scenes; at most one of them is loaded at a time.
inline constexpr std::array<std::string_view, 2> kLevelScenes{kLevelSceneName, kAutoPlaySceneName};

inline bool IsLevelScene(std::string_view scene) {
  for (std::string_view level : kLevelScenes)
    if (scene == level) return true;
  return false;
}

}  // namespace Qorv::Tazzle
