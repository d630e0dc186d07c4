#pragma once
// The tray puzzle's analytics event producer, the twin of the current game's:
// level, stage and booster events with the tray puzzle's level, stage, play
// time and flags. Its flags and play time live in the saved board of the
// level in progress, so they survive a restart with the board; the tray
// puzzle installs the source that reads and writes them (services sit below
// it). The shop, purchase, currency, loading and interface operations are
// the ones both producers share, inherited.
#include <cstdint>
#include <functional>
#include <string_view>

#include "services/analytics/shared_app_events.h"

namespace Qorv::Loftra {

class AppEventTracker : public Services::SharedAppEvents {
 public:
  // The saved board's per-level fields the events carry.
  struct LevelFlags {
    float timeMatch = 0;  // seconds played in the level
    bool useBooster = false;
    bool isViewAds = false;
  };
  struct LevelSource {
    std::function<int32_t()> currentLevel;       // the board's level
    std::function<bool()> isHardLevel;           // of the current level's record
    std::function<int32_t()> currentStageIndex;  // 0-based
    std::function<LevelFlags()> flags;           // the saved board's, or none
    // Writes them into the saved board; `announce` raises its change event (it is stored).
    std::function<void(const LevelFlags&, bool announce)> setFlags;
  };
  // Returns the previous source.
  static LevelSource SetLevelSource(LevelSource source);

  // A fresh level: play time 0 and both flags cleared; sends nothing.
  static void PushLevelStart();
  // A stage starts (0-based `stage`; sent as step stage + 1).
  static void PushStageStart(int32_t stage);
  static void PushLevelComplete();
  static void PushLevelFail();
  static void PushLevelSurender();
  static void PushLevelRevive(bool isAds);

  // Marks the booster used in this level first.
  static void UseBooster(std::string_view nameBooster);
  static void BuyBooster(std::string_view nameBooster, int32_t quantity);

  // The saved board's mark of a rewarded request, stored at once.
  static void SetViewAds(bool value);
  static bool useBooster();
  static bool isViewAds();
  static float startLevel();
  static bool isHardLevel();
  static int32_t currentLevel();
};

}  // namespace Qorv::Loftra
