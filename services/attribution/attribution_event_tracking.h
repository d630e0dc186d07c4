#pragma once
// The attribution reports: ad outcomes, ad revenue and store purchases, handed
// to the attribution SDK fire-and-forget. The event tokens come from the
// settings file.
#include <optional>
#include <string>
#include <string_view>

#include "services/attribution/completed_purchase.h"

namespace Qorv::Services {

class AttributionEventTracking {
 public:
  // Ad events (the ad event token), partner parameters "action_name",
  // "status_result", then "status_internet" where the row has it, then
  // "status_Ad_position".
  static void InterstitialNotReady(std::string_view placement);       // _force_ads _fail, internet as reported
  static void InterstitialDisplayFailed(std::string_view placement);  // _force_ads _fail _yes
  static void InterstitialClosed(std::string_view placement);         // _force_ads _succeed
  static void RewardedNotReady(std::string_view placement);           // _ads_reward _fail, internet as reported
  static void RewardedLoadFailed(std::string_view placement);         // _ads_reward _fail _yes
  static void RewardReceived(std::string_view placement);             // _ads_reward _succeed
  static void RewardHandedOver(std::string_view placement);           // _ads_reward _succeed

  // One paid impression, in US dollars.
  static void TrackAdRevenue(std::string_view network, std::string_view adUnit, std::string_view placement,
                             double revenue);

  // The purchase event (purchase event token); not sent inside the authoring editor.
  static void TrackPurchase(const CompletedPurchase& purchase);
  // The purchase revenue event (purchase revenue token) with the purchase
  // token from the receipt; sent also inside the editor. A receipt part that
  // is missing or not JSON gives an empty token (the event is still sent); a
  // price, currency code or product id that cannot be read sends nothing.
  static void TrackPurchaseRevenue(const CompletedPurchase& purchase);

  // The purchase token of a receipt: "Payload" -> "json" -> "purchaseToken",
  // each level a JSON text; empty when a level is missing or not JSON.
  static std::string PurchaseTokenOf(std::string_view receipt);
  // The price as a number; nullopt when it does not read as a finite decimal.
  static std::optional<double> ParsePrice(std::string_view localizedPrice);
};

}  // namespace Qorv::Services
