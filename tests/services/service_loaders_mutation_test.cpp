// Seeded mutations of what the services read from outside: the settings
// file, the remote server file, the remote state file and purchase receipts.
// Each load ends in values or defaults, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/log.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/storage/data_file.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/attribution/attribution_event_tracking.h"
#include "services/remote/remote_config_control.h"
#include "services/support/service_world.h"
#include "support/json_mutator.h"

namespace Qorv::Services {
namespace {

// Corrupts known JSON texts with a seeded mutator and feeds each result to the code that reads it:
// the settings loader, a whole launch of the services, and the receipt parser. The fixed seeds
// repeat the same mutants on each run, so the index printed with a failure leads back to its
// input. A mutant may still be valid JSON, so the checks ask for usable values and not for the
// defaults.
constexpr int kMutants = 150;

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ServiceLoadersMutation, SettingsFilesLoadOrKeepTheDefaults) {
  plat::TemporaryDataFolder folder;
  plat::LogCapture quiet;
  const std::string original = ReadFile(TAZZLE_SOURCE_DIR "/data/settings.json");
  tazzle_testing::JsonMutator mutator(0x5e77u);
  const auto file = folder.Path() / "settings.json";
  for (int i = 0; i < kMutants; ++i) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens it.
    std::ofstream(file) << mutator.Mutate(original);
    const plat::sdk::SdkSettings settings = plat::sdk::LoadSdkSettings(file, folder.Path());
    // These hold whether the mutant kept the id or spoiled it, so the loader must not pass on a
    // malformed one.
    EXPECT_TRUE(plat::sdk::IsSdkKey(settings.ads.sdkKey)) << i;
    EXPECT_TRUE(plat::sdk::IsAdUnitId(settings.ads.rewardedUnit)) << i;
    EXPECT_TRUE(plat::sdk::IsEventToken(settings.attribution.appToken)) << i;
    // The results are not used; the calls only have to return when the simulation entries are
    // damaged.
    settings.SimNumber("remote.fetch_delay", 1);
    settings.SimChoice("remote.fetch", {"success", "error"}, 0);
  }
}

TEST(ServiceLoadersMutation, ServerAndStateFilesApplyOrKeepTheCache) {
  plat::TemporaryDataFolder folder;
  plat::LogCapture quiet;
  const std::string server = ReadFile(TAZZLE_SOURCE_DIR "/data/sim/remote_config.json");
  tazzle_testing::JsonMutator mutator(0x7e40u);
  const std::string path = (folder.Path() / "server.json").string();
  // Each pass is a full launch, and 150 / 6 gives 25 of them.
  for (int i = 0; i < kMutants / 6; ++i) {
    std::ofstream(path) << mutator.Mutate(server);
    // Odd passes write a fresh state file; even ones start from what the launches before them left
    // in the folder.
    if (i % 2) plat::DataFile::Write("remote_config_state.json", mutator.Mutate(R"({"active":{"ads_interval":"30"},"fetch_time":5})"));
    testing::ServiceWorld w({{"remote.values", path.c_str()}});
    w.AddServices();
    w.Frames(3);
    const RemoteConfigControl& control = *RemoteConfigControl::instance();
    EXPECT_TRUE(control.isRemoteConfigInitialized) << i;
  }
}

TEST(ServiceLoadersMutation, ReceiptsGiveATokenOrNone) {
  plat::LogCapture quiet;
  tazzle_testing::JsonMutator mutator(0x4ece);
  // JSON nested three deep: Payload is a string of JSON whose json member is again a string of
  // JSON, and that one holds the token.
  const std::string receipt = R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"o\\\",\\\"purchaseToken\\\":\\\"tok\\\"}\",\"signature\":\"s\"}"})";
  for (int i = 0; i < kMutants; ++i) {
    const std::string token = AttributionEventTracking::PurchaseTokenOf(mutator.Mutate(receipt));
    EXPECT_LE(token.size(), receipt.size() * 4) << i;
  }
  // The intact receipt shows that a token is found at all; a parser that gave back nothing each
  // time would pass the loop above.
  EXPECT_EQ(AttributionEventTracking::PurchaseTokenOf(receipt), "tok");
}

}  // namespace
}  // namespace Qorv::Services
