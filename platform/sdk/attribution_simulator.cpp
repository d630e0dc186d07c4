/*
 * Holds attribution reports until the scene component starts, then writes each as a JSON line and
 * keeps a copy in a bounded queue. Both report types share one variant, so the waiting list
 * preserves the order in which events and ad revenue were handed over. The component's start
 * passes in the token and environment and flushes that list; from then on reports skip it.
 */
#include "platform/sdk/attribution_simulator.h"

#include <utility>

#include "platform/sdk/sdk.h"
#include "platform/world/world.h"

namespace plat::sdk {
namespace {

constexpr size_t kKeptReports = 4096;

Json ToJson(const AttributionEvent& event, AttributionEnvironment environment, double time) {
  Json partners = Json::array();
  for (const auto& [key, value] : event.partnerParameters) partners.push_back(Json::array({key, value}));
  Json line{{"kind", "event"}, {"time", time}, {"environment", EnvironmentName(environment)},
            {"token", event.token}, {"partner_params", partners}};
  // Currency is written only alongside a revenue. A revenue of 0 still counts, since the test is
  // whether one was set.
  if (event.revenue) {
    line["revenue"] = *event.revenue;
    line["currency"] = event.currency;
  }
  if (!event.transactionId.empty()) line["transaction_id"] = event.transactionId;
  if (!event.productId.empty()) line["product_id"] = event.productId;
  if (!event.purchaseToken.empty()) line["purchase_token"] = event.purchaseToken;
  return line;
}

Json ToJson(const AttributionAdRevenue& revenue, AttributionEnvironment environment, double time) {
  return Json{{"kind", "ad_revenue"},           {"time", time},
              {"environment", EnvironmentName(environment)},
              {"source", revenue.source},       {"revenue", revenue.revenue},
              {"currency", revenue.currency},   {"network", revenue.network},
              {"ad_unit", revenue.adUnit},      {"placement", revenue.placement}};
}

}  // namespace

std::string_view EnvironmentName(AttributionEnvironment environment) {
  // Any value other than Production reads as sandbox.
  return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

AttributionSdkComponent* AttributionSdkComponent::Find() { return FindObjectOfType<AttributionSdkComponent>(); }

// The fields are passed on once here, so changing them on the component afterwards has no effect
// on reports.
void AttributionSdkComponent::Start() { Sdk::Get().attribution().Start(appToken, environment); }

AttributionSimulator::AttributionSimulator() : file_(kFileName) {}

void AttributionSimulator::TrackEvent(AttributionEvent event) {
  if (started_) Deliver(std::move(event));
  else waiting_.emplace_back(std::move(event));
}

void AttributionSimulator::TrackAdRevenue(AttributionAdRevenue revenue) {
  if (started_) Deliver(std::move(revenue));
  else waiting_.emplace_back(std::move(revenue));
}

// A report's time is when it is delivered: events tracked at 1 s and 2 s with a start at 3 s are
// both written with time 3. A second start changes the environment for later reports only.
void AttributionSimulator::Start(std::string appToken, AttributionEnvironment environment) {
  app_token_ = std::move(appToken);
  // Set before the flush, because delivery stamps every waiting report with this environment.
  environment_ = environment;
  started_ = true;
  std::vector<Report> waiting = std::move(waiting_);
  waiting_.clear();
  for (Report& report : waiting) Deliver(std::move(report));
}

void AttributionSimulator::Deliver(Report report) {
  const World* world = World::TryCurrent();
  const double time = world ? world->time().realtime : 0.0;
  // The visit picks the ToJson overload for the held type, and must come before the report is
  // moved into the queue.
  std::visit([&](const auto& r) { file_.Append(ToJson(r, environment_, time)); }, report);
  if (delivered_.size() == kKeptReports) delivered_.pop_front();
  delivered_.push_back({std::move(report), environment_});
}

// Ad revenue reports are skipped. The pointers refer into the delivered queue, so one dangles once
// its report is dropped as the oldest.
std::vector<const AttributionEvent*> AttributionSimulator::Events(std::string_view token) const {
  std::vector<const AttributionEvent*> out;
  for (const Delivered& d : delivered_)
    if (const auto* event = std::get_if<AttributionEvent>(&d.report); event && event->token == token)
      out.push_back(event);
  return out;
}

}  // namespace plat::sdk
