/*
 * Builds the attribution events and hands them to the SDK's attribution service. The seven ad
 * methods are thin rows over AdEvent, which takes the action, the outcome, the internet rule and
 * the placement. The two purchase methods share ParsePrice as their gate, so a price that does not
 * parse stops the report before an event is built. The revenue variant also digs the purchase
 * token out of the receipt through PurchaseTokenOf and Member. No state is kept between calls; the
 * event tokens are read from the SDK settings at each call.
 */
#include "services/attribution/attribution_event_tracking.h"

#include <charconv>
#include <cmath>

#include "platform/json/json.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "services/remote/manager.h"

namespace Qorv::Services {
namespace {

// How "status_internet" is filled: left out, fixed to "_yes", or asked from the device at the
// moment of the event.
enum class Internet { NotSent, Yes, AsReported };

// Shared builder of the ad events. The parameters are added in a fixed order with
// "status_Ad_position" last, so a new parameter changes the sequence for all seven callers.
void AdEvent(std::string_view action, std::string_view result, Internet internet, std::string_view placement) {
  plat::sdk::Sdk& sdk = plat::sdk::Sdk::Get();
  plat::sdk::AttributionEvent event;
  event.token = sdk.settings().attribution.adEventToken;
  event.AddPartnerParameter("action_name", std::string(action));
  event.AddPartnerParameter("status_result", std::string(result));
  // NotSent matches neither branch, so the parameter is absent rather than empty.
  if (internet == Internet::Yes) event.AddPartnerParameter("status_internet", "_yes");
  else if (internet == Internet::AsReported)
    event.AddPartnerParameter("status_internet", Constants::CheckInternet() ? "_yes" : "_no");
  event.AddPartnerParameter("status_Ad_position", std::string(placement));
  sdk.attribution().TrackEvent(std::move(event));
}

// Text T of `key` in the JSON object `text`; empty when `text` is not a JSON
// object or has no such key or the value is not text.
std::string Member(std::string_view text, std::string_view key, std::string_view part) {
  // An empty text returns without a warning. In the chain of PurchaseTokenOf a level that failed
  // gives an empty text to the next, so one bad receipt warns at most once.
  if (text.empty()) return {};
  const std::optional<plat::Json> json = plat::ParseJsonText<plat::Json>(text);
  if (!json) {
    // Only the name of the part is logged, not the receipt's content.
    plat::Log::Warning("Attribution: the receipt's " + std::string(part) + " is not JSON; no purchase token");
    return {};
  }
  if (!json->is_object()) return {};
  const auto it = json->find(key);
  if (it == json->end()) return {};
  // A value of another type, such as a number, counts as missing and is not converted.
  return it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void AttributionEventTracking::InterstitialNotReady(std::string_view p) {
  AdEvent("_force_ads", "_fail", Internet::AsReported, p);
}
void AttributionEventTracking::InterstitialDisplayFailed(std::string_view p) {
  AdEvent("_force_ads", "_fail", Internet::Yes, p);
}
void AttributionEventTracking::InterstitialClosed(std::string_view p) {
  AdEvent("_force_ads", "_succeed", Internet::NotSent, p);
}
void AttributionEventTracking::RewardedNotReady(std::string_view p) {
  AdEvent("_ads_reward", "_fail", Internet::AsReported, p);
}
void AttributionEventTracking::RewardedLoadFailed(std::string_view p) {
  AdEvent("_ads_reward", "_fail", Internet::Yes, p);
}
void AttributionEventTracking::RewardReceived(std::string_view p) {
  AdEvent("_ads_reward", "_succeed", Internet::NotSent, p);
}
// Sends the same parameters as RewardReceived, so the two moments look alike in the reports.
void AttributionEventTracking::RewardHandedOver(std::string_view p) {
  AdEvent("_ads_reward", "_succeed", Internet::NotSent, p);
}

void AttributionEventTracking::TrackAdRevenue(std::string_view network, std::string_view adUnit,
                                              std::string_view placement, double revenue) {
  plat::sdk::AttributionAdRevenue report;
  report.source = "applovin_max_sdk";
  report.revenue = revenue;
  // No conversion happens here: the caller must pass the revenue in US dollars already.
  report.currency = "USD";
  report.network = std::string(network);
  report.adUnit = std::string(adUnit);
  report.placement = std::string(placement);
  plat::sdk::Sdk::Get().attribution().TrackAdRevenue(std::move(report));
}

// The whole text must be consumed: "0.99" gives 0.99, while "1,99" stops at the comma and "1e3" at
// the "e", which the fixed format does not take, so both give nullopt. A leading currency sign or
// space fails at once. The finite check is needed because from_chars also accepts "inf" and "nan".
std::optional<double> AttributionEventTracking::ParsePrice(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Each level is a string that holds JSON again, so it is parsed three times: the receipt yields
// the "Payload" text, that yields the "json" text, and that yields the token.
std::string AttributionEventTracking::PurchaseTokenOf(std::string_view receipt) {
  const std::string payload = Member(receipt, "Payload", "text");
  const std::string json = Member(payload, "json", "\"Payload\"");
  return Member(json, "purchaseToken", "\"json\"");
}

void AttributionEventTracking::TrackPurchase(const CompletedPurchase& purchase) {
  plat::sdk::Sdk& sdk = plat::sdk::Sdk::Get();
  // Checked before the validation, so inside the editor an unreadable purchase logs no error
  // either.
  if (sdk.settings().insideEditor) return;
  const std::optional<double> price = ParsePrice(purchase.localizedPrice);
  if (!price || purchase.isoCurrencyCode.empty() || purchase.productId.empty()) {
    plat::Log::Error("Error IAP push event the purchase's price, currency code or product id cannot be read");
    return;
  }
  plat::sdk::AttributionEvent event;
  event.token = sdk.settings().attribution.purchaseEventToken;
  event.revenue = *price;
  event.currency = purchase.isoCurrencyCode;
  event.AddPartnerParameter("product_id", purchase.productId);
  event.transactionId = purchase.transactionId;
  sdk.attribution().TrackEvent(std::move(event));
}

void AttributionEventTracking::TrackPurchaseRevenue(const CompletedPurchase& purchase) {
  plat::Log::Info("TrackPurchaseRevenue");
  const std::optional<double> price = ParsePrice(purchase.localizedPrice);
  // Names the first problem only, in the order price, currency code, product id. A missing price
  // makes this non-empty, which is what allows *price to be read further down.
  std::string_view missing = !price ? "price" : purchase.isoCurrencyCode.empty() ? "currency code"
                                             : purchase.productId.empty()      ? "product id"
                                                                               : "";
  if (!missing.empty()) {
    plat::Log::Error("Error IAP push event the purchase's " + std::string(missing) + " cannot be read");
    return;
  }
  plat::sdk::Sdk& sdk = plat::sdk::Sdk::Get();
  plat::sdk::AttributionEvent event;
  event.token = sdk.settings().attribution.purchaseRevenueToken;
  event.revenue = *price;
  event.currency = purchase.isoCurrencyCode;
  event.productId = purchase.productId;
  // An empty token does not hold the event back; price, currency and product id have already been
  // checked.
  event.purchaseToken = PurchaseTokenOf(purchase.receipt);
  sdk.attribution().TrackEvent(std::move(event));
}

}  // namespace Qorv::Services
