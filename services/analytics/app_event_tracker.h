#pragma once
// The current game's analytics event producer. It reads the board's level
// and progress through a source the board installs (services sit below the
// board). Until the event records and the logger land, each event is one log
// line naming the event and its parameters.
#include <cstdint>
#include <functional>
#include <string_view>

namespace Qorv::Tazzle {

class AppEventTracker {
 public:
  // What the producer reads of the level being played.
  struct LevelSource {
    std::function<int32_t()> currentLevel;
    std::function<float()> levelProgress;
  };
  // Returns the previous source.
  static LevelSource SetLevelSource(LevelSource source);

  // Level start: remembers the game time and clears the level's flags.
  static void PushLevelStart();

  // A booster (or a booster-like help, "UnlockSpace", "Revive") was used in
  // the level; `coin` is not reported.
  static void UseBooster(std::string_view nameBooster, bool coin);

  // Coins in (value > 0) or out (value < 0) at a placement; `currencyType` is "cash".
  static void Currency(int32_t value, std::string_view placement, std::string_view currencyType);

  // A rewarded ad was asked for in this level (set by the ad facade).
  static void SetViewAds(bool value);

  static bool useBooster();
  static bool isViewAds();
  static float startLevel();
  static int32_t currentLevel();
};

}  // namespace Qorv::Tazzle
