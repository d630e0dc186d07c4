#pragma once
// The attribution SDK's local stand-in: every event and ad revenue report
// becomes one JSON line of "attribution.jsonl" in the data folder, with the
// environment the component started in, and is kept in memory for tests.
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/json_lines_file.h"

namespace plat::sdk {

class AttributionSimulator final : public IAttributionSdk {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  using Report = std::variant<AttributionEvent, AttributionAdRevenue>;
  struct Delivered {
    Report report;
    AttributionEnvironment environment;
  };

  AttributionSimulator();

  void TrackEvent(AttributionEvent event) override;
  void TrackAdRevenue(AttributionAdRevenue revenue) override;
  // The component has started: later reports go out at once, earlier ones now.
  void Start(std::string appToken, AttributionEnvironment environment) override;

  bool started() const { return started_; }
  const std::string& appToken() const { return app_token_; }
  const std::deque<Delivered>& delivered() const { return delivered_; }
  size_t waiting() const { return waiting_.size(); }
  std::vector<const AttributionEvent*> Events(std::string_view token) const;

 private:
  void Deliver(Report report);

  JsonLinesFile file_;
  bool started_ = false;
  std::string app_token_;
  AttributionEnvironment environment_ = AttributionEnvironment::Sandbox;
  std::vector<Report> waiting_;
  std::deque<Delivered> delivered_;
};

}  // namespace plat::sdk
