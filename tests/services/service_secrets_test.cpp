// No configured SDK key, ad-unit id, bidding id or token reaches a log line,
// through a whole launch of every service and every report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/attribution/attribution_event_tracking.h"
#include "services/remote/remote_config_control.h"
#include "services/support/service_world.h"

namespace Qorv::Services {
namespace {

// Gathers the configured keys, ids and tokens, launches the services with those same settings,
// sends the reports, and then looks for each gathered value in each captured log line. The capture
// begins before the world is built and the search runs after it is gone, so start-up and shutdown
// lines are searched as well.
TEST(ServiceSecrets, NoConfiguredIdOrTokenIsLogged) {
  plat::TemporaryDataFolder folder;
  plat::LogCapture log;
  const plat::sdk::SdkSettings settings = testing::TestSettings();
  std::vector<std::string> secrets = {settings.ads.sdkKey,
                                      settings.ads.interstitialUnit,
                                      settings.ads.rewardedUnit,
                                      settings.ads.bannerUnit,
                                      settings.attribution.appToken,
                                      settings.attribution.adEventToken,
                                      settings.attribution.purchaseEventToken,
                                      settings.attribution.purchaseRevenueToken};
  // Splits the list at each bar. For the last piece find gives npos, substr stops at the end of
  // the text, and the loop ends. An empty piece would be found in each line and fail the test.
  for (size_t begin = 0, bar = 0; bar != std::string::npos; begin = bar + 1) {
    bar = settings.ads.biddingUnits.find('|', begin);
    secrets.push_back(settings.ads.biddingUnits.substr(begin, bar - begin));
  }
  {
    testing::ServiceWorld w(settings);
    testing::PropertySourceScope source;
    w.AddServices();
    w.Run(2);
    ASSERT_TRUE(RemoteConfigControl::instance()->isDataFetched);
    // These are the ids in force after the fetch, which may differ from the configured ones.
    for (const std::string& id : RemoteConfigControl::instance()->IdsBiddingUnits) secrets.push_back(id);
    AttributionEventTracking::RewardReceived("Revive");
    AttributionEventTracking::TrackPurchaseRevenue({"p", "1", "USD", "t", "{\"Payload\":\"x\"}"});
    // The price is not a number and the receipt has no payload, so the reports also meet bad
    // input.
    AttributionEventTracking::TrackPurchase({"p", "bad", "USD", "t", "{}"});
    Tazzle::AppEventTracker::PushLevelStart();
  }
  // Eight named values and at least three bidding ids; with fewer the search could pass because
  // little was gathered.
  ASSERT_GE(secrets.size(), 11u);
  ASSERT_FALSE(log.Lines().empty());
  for (const plat::LogLine& line : log.Lines())
    for (const std::string& secret : secrets)
      EXPECT_EQ(line.text.find(secret), std::string::npos) << "\"" << line.text << "\" holds a secret";
}

}  // namespace
}  // namespace Qorv::Services
