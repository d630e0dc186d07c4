#pragma once
// Where a heart loss hands its moment to the tray puzzle: the tray puzzle's
// game manager installs a receiver that takes it as the start of its heart
// refill. Without a receiver only the saved "EnergyTime" records it.
#include <functional>

#include "platform/storage/date_time.h"

namespace Qorv::Loftra {

inline constexpr const char* kEnergyTimeKey = "EnergyTime";

class EnergyTimeReceiver {
 public:
  using Receiver = std::function<void(plat::DateTime)>;
  // Returns the previous receiver.
  static Receiver Install(Receiver receiver);
  // Saves `moment` under "EnergyTime", then hands it to the receiver.
  static void Stamp(plat::DateTime moment);
};

}  // namespace Qorv::Loftra
