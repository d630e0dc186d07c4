#pragma once
// Whether the player has rated the game: the preference "Rate", 1 when rated.
// The game manager, the rating panel and the settings panel share it.
namespace Qorv::Tazzle {

class RatedFlag {
 public:
  static constexpr const char* kKey = "Rate";
  static bool IsRated();
  static void SetRated(bool rated);
};

}  // namespace Qorv::Tazzle
