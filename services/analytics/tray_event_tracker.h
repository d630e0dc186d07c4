#pragma once
// The tray puzzle's analytics event producer. It reads the tray board's
// level through a source the board installs (services sit below it). Until
// the event records and the logger land, each call is one log line naming
// the event and its parameters.
#include <cstdint>
#include <functional>
#include <string_view>

namespace Qorv::Loftra {

class AppEventTracker {
 public:
  struct LevelSource {
    std::function<int32_t()> currentLevel;
    std::function<bool()> isHardLevel;
    // A fresh level starts: its play time and its booster and ad flags start over.
    std::function<void()> levelStarted;
  };
  // Returns the previous source.
  static LevelSource SetLevelSource(LevelSource source);

  // A fresh level starts: takes the level's mode and starts its record over; sends nothing.
  static void PushLevelStart();
  // A stage starts (0-based `stage`; sent as step stage + 1).
  static void PushStageStart(int32_t stage);
  // Coins gained or spent in `placement`, of `currencyType`.
  static void Currency(int32_t value, std::string_view placement, std::string_view currencyType);

  static int32_t currentLevel();
  static bool isHardLevel();
};

}  // namespace Qorv::Loftra
