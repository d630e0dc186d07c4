// Attribution reports: the ad events' partner parameters, the ad revenue
// report, the purchase events and the purchase token read from receipts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/sdk/json_lines_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/attribution/attribution_event_tracking.h"
#include "services/attribution/debug_attribution_token.h"
#include "platform/ui/text.h"
#include "services/support/service_world.h"

namespace Qorv::Services {
namespace {

using testing::ServiceWorld;
using A = AttributionEventTracking;

// Checks what the attribution reports contain and when they leave. The static tracking calls hand
// their reports to the simulator of the current service world, which holds them back until the
// services have started and then lists them as delivered. This helper joins an event's partner
// parameters into one line in their stored order, so a comparison also catches a changed order.
// The tests read the newest delivered report, or look events up by their token, after each call.
std::string Partners(const plat::sdk::AttributionEvent& event) {
  std::string text;
  for (const auto& [key, value] : event.partnerParameters) text += (text.empty() ? "" : " ") + key + "=" + value;
  return text;
}

class Attribution : public ::testing::Test {
 protected:
  // The added services and one frame start the attribution component. Without them the reports
  // would stay waiting and Last would have nothing to read.
  Attribution() {
    w_.AddServices();
    w_.Frames(1);
  }
  plat::sdk::AttributionSimulator& sim() { return w_.sdk().attributionSimulator(); }
  // Needs at least one delivered report, and the newest must be an event: std::get throws if it is
  // an ad revenue report.
  const plat::sdk::AttributionEvent& Last() {
    return std::get<plat::sdk::AttributionEvent>(sim().delivered().back().report);
  }

  plat::TemporaryDataFolder folder_;
  ServiceWorld w_;
};

TEST_F(Attribution, AdEventsCarryTheirPartnerParametersInOrder) {
  struct Case {
    std::function<void(std::string_view)> track;
    bool online;
    const char* partners;
  };
  // The online column matters for the two NotReady calls, which report the device's reachability.
  // A failed display reports _yes even when offline, as the third case shows, and the successful
  // outcomes carry no status_internet at all.
  const Case cases[] = {
      {A::InterstitialNotReady, true, "action_name=_force_ads status_result=_fail status_internet=_yes status_Ad_position=P"},
      {A::InterstitialNotReady, false, "action_name=_force_ads status_result=_fail status_internet=_no status_Ad_position=P"},
      {A::InterstitialDisplayFailed, false,
       "action_name=_force_ads status_result=_fail status_internet=_yes status_Ad_position=P"},
      {A::InterstitialClosed, true, "action_name=_force_ads status_result=_succeed status_Ad_position=P"},
      {A::RewardedNotReady, false, "action_name=_ads_reward status_result=_fail status_internet=_no status_Ad_position=P"},
      {A::RewardedLoadFailed, true, "action_name=_ads_reward status_result=_fail status_internet=_yes status_Ad_position=P"},
      {A::RewardReceived, true, "action_name=_ads_reward status_result=_succeed status_Ad_position=P"},
      {A::RewardHandedOver, true, "action_name=_ads_reward status_result=_succeed status_Ad_position=P"},
  };
  for (const Case& c : cases) {
    // Reachability is set before the call because the tracking functions take the ad position as
    // their one argument and have to look the connection up themselves.
    plat::DeviceInfo::SetReachability(c.online ? plat::InternetReachability::ViaLocalAreaNetwork
                                               : plat::InternetReachability::NotReachable);
    c.track("P");
    EXPECT_EQ(Last().token, w_.sdk().settings().attribution.adEventToken);
    EXPECT_EQ(Partners(Last()), c.partners);
  }
  EXPECT_EQ(sim().delivered().back().environment, plat::sdk::AttributionEnvironment::Sandbox);
}

TEST_F(Attribution, AdRevenueInDollars) {
  A::TrackAdRevenue("NetworkX", "unit", "Win", 0.0125);
  const auto& revenue = std::get<plat::sdk::AttributionAdRevenue>(sim().delivered().back().report);
  EXPECT_EQ(revenue.source, "applovin_max_sdk");
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_DOUBLE_EQ(revenue.revenue, 0.0125);
  EXPECT_EQ(revenue.placement, "Win");
}

// The fields are product id, price as text, currency, transaction id and receipt. The price is
// parsed on the way out: "1.99" must arrive as the number 1.99.
CompletedPurchase Purchase(std::string receipt) { return {"coins_100", "1.99", "EUR", "T-77", std::move(receipt)}; }

TEST_F(Attribution, ThePurchaseEventStaysOutOfTheEditorButTheRevenueEventDoesNot) {
  A::TrackPurchase(Purchase("{}"));
  ASSERT_EQ(sim().Events(w_.sdk().settings().attribution.purchaseEventToken).size(), 1u);
  EXPECT_EQ(Partners(Last()), "product_id=coins_100");
  EXPECT_EQ(Last().transactionId, "T-77");
  EXPECT_DOUBLE_EQ(*Last().revenue, 1.99);
  EXPECT_EQ(Last().currency, "EUR");

  plat::sdk::SdkSettings editor = testing::TestSettings();
  editor.insideEditor = true;
  // A second world is created while the fixture's one is alive. The calls below are checked on
  // this one's simulator, so they must reach the newer world.
  ServiceWorld inEditor(editor);
  inEditor.Frames(1);
  A::TrackPurchase(Purchase("{}"));
  A::TrackPurchaseRevenue(Purchase("{}"));
  auto& editorSim = inEditor.sdk().attributionSimulator();
  EXPECT_TRUE(editorSim.Events(editor.attribution.purchaseEventToken).empty());
  // No services were added to this world, so the revenue event may still be waiting. Adding
  // delivered and waiting reports finds it in either place.
  EXPECT_EQ(editorSim.Events(editor.attribution.purchaseRevenueToken).size() + editorSim.waiting(), 1u);
}

TEST_F(Attribution, ThePurchaseTokenComesFromTheReceiptLayers) {
  struct Case {
    const char* what;
    std::string receipt;
    const char* token;
  };
  const std::string json = R"({\"purchaseToken\":\"tok-1\"})";
  // The token lies three layers deep, and each inner layer is JSON stored as a string, hence the
  // growing number of backslashes. In the complete case the receipt yields Payload, Payload yields
  // json, json yields {"purchaseToken":"tok-1"}, and that yields tok-1. Each of the other cases
  // breaks the chain at one layer.
  const Case cases[] = {
      {"no Payload", R"({"Store":"x"})", ""},
      {"Payload not JSON", R"({"Payload":"<xml/>"})", ""},
      {"no json", R"({"Payload":"{\"signature\":\"s\"}"})", ""},
      {"json not JSON", R"({"Payload":"{\"json\":\"[1,\"}"})", ""},
      {"no purchaseToken", R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"o\\\"}\"}"})", ""},
      {"complete", R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-1\\\"}\"}"})", "tok-1"},
      {"receipt not JSON", "garbage", ""},
  };
  const std::string& token = w_.sdk().settings().attribution.purchaseRevenueToken;
  for (const Case& c : cases) {
    A::TrackPurchaseRevenue(Purchase(c.receipt));
    // An unreadable receipt costs the event its purchase token but does not stop it: it is still
    // sent with its product id.
    ASSERT_EQ(Last().token, token) << c.what;
    EXPECT_EQ(Last().purchaseToken, c.token) << c.what;
    EXPECT_EQ(Last().productId, "coins_100");
  }
}

TEST_F(Attribution, AnUnreadablePurchaseSendsNothing) {
  plat::LogCapture log;
  // A price such as "1,99" with a comma is refused rather than read as 1.
  for (CompletedPurchase p : {CompletedPurchase{"id", "1,99", "EUR", "t", "{}"}, CompletedPurchase{"id", "", "EUR", "t", "{}"},
                              CompletedPurchase{"id", "2", "", "t", "{}"}, CompletedPurchase{"", "2", "EUR", "t", "{}"}}) {
    A::TrackPurchaseRevenue(p);
    A::TrackPurchase(p);
  }
  EXPECT_TRUE(sim().delivered().empty());
  // Four purchases go through two calls each, and each call logs its own error, which makes eight.
  EXPECT_EQ(log.Count("Error IAP push event "), 8u);
}

TEST(AttributionSdk, ReportsBeforeTheComponentStartsWaitForIt) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  // Nothing has started the attribution component yet, so the report is queued. The first frame
  // after AddServices delivers it.
  A::InterstitialClosed("Win");
  EXPECT_EQ(w.sdk().attributionSimulator().waiting(), 1u);
  w.AddServices();
  w.Frames(1);
  EXPECT_EQ(w.sdk().attributionSimulator().delivered().size(), 1u);
  const auto lines = plat::sdk::ReadJsonLines(plat::DataFolder::Root() / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["environment"], "sandbox");
  // Partner parameters are written as a list of pairs. For a closed interstitial the third pair is
  // status_Ad_position, and its second element is the position passed in.
  EXPECT_EQ(lines[0]["partner_params"].at(2).at(1), "Win");
}

TEST(AttributionSdk, TheDebugLabelShowsTheAppTokenWhenEnabled) {
  plat::TemporaryDataFolder folder;
  ServiceWorld w;
  w.AddServices();
  plat::GameObject* label = w.world.CreateGameObject("Token");
  // The label stays inactive until both components are on it, so the Text is already there to be
  // filled when activation runs the debug component.
  label->SetActive(false);
  label->AddComponent<plat::Text>();
  label->AddComponent<DebugAttributionToken>();
  label->SetActive(true);
  EXPECT_EQ(label->GetComponent<plat::Text>()->text(),
            std::string(DebugAttributionToken::kPrefix) + w.sdk().settings().attribution.appToken);
}

}  // namespace
}  // namespace Qorv::Services
