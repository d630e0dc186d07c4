#pragma once
// Event records the board raises on the event bus. The box's jump to the bar,
// CollectBoxEvent, is nested in LevelManager.
#include <cstdint>

namespace Qorv::Tazzle {

// The level is won: no cup is left on the line or in the reserve. Raised once per level.
struct CompleteEvent {};

// A full box starts to leave the bar; `quantity` is its number of cup places.
struct CollectCoffeeEvent {
  int32_t quantity = 0;
  void Fields(auto& f) { f("quantity", quantity); }
};

// The level is lost: everything came to rest and no bar box can take the front cup.
struct FailEvent {};

// A locked bar slot was opened by a rewarded ad.
struct UnlockAdsSlotEvent {};

}  // namespace Qorv::Tazzle
