#pragma once
// The operations both games' event producers share: shop and purchase,
// currency, loading screen and interface events. Each game's
// AppEventTracker derives from this, so they are its own operations.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/date_time.h"

namespace Qorv::Services {

class SharedAppEvents {
 public:
  static void OpenShop(std::string_view viewFrom);
  static void CloseShop(int32_t duration);
  static void IAP_PurchaseClick(std::string_view package, std::string_view placement);
  static void IAP_PurchaseResult(std::string_view package, std::string_view placement, bool result,
                                 std::string_view error);
  // Nothing for 0; "in" for a gain, "out" for a spend, the size as value.
  static void Currency(int32_t value, std::string_view placement, std::string_view currencyType);
  static void StartLoadScreen();
  static void EndLoadScreen();
  static void ClickButton(std::string_view placement, std::string_view nameButton);
  static int32_t ToInt(double value);

  // The device clock at the last StartLoadScreen; MinValue before any.
  static plat::DateTime timeStart();

  // Whole seconds as decimal text, saturated; a negative span (a clock set
  // back) gives "0" with one log line naming `what`.
  static std::string WholeSeconds(double seconds, std::string_view what);
};

}  // namespace Qorv::Services
