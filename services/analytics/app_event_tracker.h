#pragma once
// The current game's analytics event producer: fills one event record with
// the values of the moment (level, play time, progress, the level's flags) and
// hands it to Tracker::LogEvent. It reads the board's level and progress
// through a source the board installs (services sit below the board). The
// shop, purchase, currency, loading and interface operations are the ones
// both producers share, inherited.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/analytics/shared_app_events.h"

namespace Qorv::Tazzle {

class AppEventTracker : public Services::SharedAppEvents {
 public:
  // What the producer reads of the level being played.
  struct LevelSource {
    std::function<int32_t()> currentLevel;
    std::function<float()> levelProgress;
  };
  // Returns the previous source.
  static LevelSource SetLevelSource(LevelSource source);

  // Level events ("level_track").
  // Remembers the game time and clears the level's flags, then reports.
  static void PushLevelStart();
  static void PushLevelComplete();
  static void PushLevelFail();
  static void PushLevelSurender();
  static void PushLevelRevive(bool isAds);

  // Booster events ("booster_track"). UseBooster also covers the
  // booster-like helps "UnlockSpace" and "Revive"; `coin` is not reported.
  static void UseBooster(std::string_view nameBooster, bool coin);
  static void BuyBooster(std::string_view nameBooster, int32_t quantity, bool coin);

  // A rewarded ad was asked for in this level (set by the ad facade).
  static void SetViewAds(bool value);

  static bool useBooster();
  static bool isViewAds();
  static float startLevel();
  static bool isHardLevel();
  static int32_t currentLevel();

  // The level's progress as sent: at most 7 significant digits, '.' as the
  // decimal point, no trailing zeros ("1", "0.5", "0.3333333").
  static std::string FormatProgress(float progress);
};

}  // namespace Qorv::Tazzle
