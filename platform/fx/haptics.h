#pragma once
// The global haptics switch and the vibrations asked for. A vibration while
// the switch is off does nothing; while on it is recorded in order, for the
// desktop backend (which may buzz a controller) and for tests.
#include <vector>

namespace plat {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  static bool enabled();
  static void SetEnabled(bool enabled);
  static void Vibrate(HapticType type = HapticType::MediumImpact);
  static const std::vector<HapticType>& played();
  static void ClearPlayed();
};

}  // namespace plat
