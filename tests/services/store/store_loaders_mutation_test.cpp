// Seeded mutations of what the store reads from outside: the products data,
// the billing catalogue and the billing simulator's state file. Each load
// ends in products or none, a store that starts or fails to, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/log.h"
#include "platform/sdk/billing_simulator.h"
#include "platform/storage/data_file.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/store/store_products.h"
#include "services/support/store_rig.h"
#include "support/json_mutator.h"

namespace Qorv::Tazzle {
namespace {

// Feeds damaged JSON to the store by two routes: straight into ParseStoreProducts, and through
// files on disk into a StoreRig run that taps a buy button. Each test makes one mutator from a
// fixed seed outside its loop and draws its mutants from it in turn, so the round printed on a
// failure depends on the rounds before it. The constant is shared out: 150 / 3 = 50 parsed texts
// and 150 / 5 = 30 store starts.
constexpr int kMutants = 150;

// A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StoreLoadersMutation, ProductsDataLoadsWholeProductsOrLeavesThemOut) {
  plat::LogCapture quiet;
  const std::string original = ReadFile(TAZZLE_SOURCE_DIR "/data/store/products.json");
  tazzle_testing::JsonMutator mutator(0x5401u);
  const BoosterLookup boosters = [](std::string_view name) -> std::optional<int32_t> {
    return name == "CLEAR" ? std::optional<int32_t>(2) : std::nullopt;
  };
  for (int i = 0; i < kMutants / 3; ++i) {
    const StoreProducts products = ParseStoreProducts(mutator.Mutate(original), "products.json", boosters);
    for (const StoreProductData& product : products.products) {
      EXPECT_FALSE(product.product.id.empty()) << i;
      EXPECT_FALSE(product.rewards.empty()) << i;
      for (const ItemIconWithQuantity& line : product.rewards) EXPECT_GE(line.item.quantity, 1) << i;
    }
  }
}

TEST(StoreLoadersMutation, CatalogueAndStateFilesStartTheStoreOrFailIt) {
  plat::LogCapture quiet;
  plat::TemporaryDataFolder folder;
  const std::string catalogue = ReadFile(TAZZLE_SOURCE_DIR "/data/sim/billing_catalog.json");
  const std::string state =
      R"({"next_transaction": 4, "open": [{"transaction": "sim-txn-3", "product": "coins_500"}], )"
      R"("deferred": [{"transaction": "sim-txn-2", "product": "coins_1200"}], "owned": ["premium_pack"]})";
  tazzle_testing::JsonMutator mutator(0xb111u);
  const std::string path = (folder.Path() / "catalogue.json").string();
  for (int i = 0; i < kMutants / 5; ++i) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // rig reads it.
    std::ofstream(path) << mutator.Mutate(catalogue);
    plat::DataFile::Write(plat::sdk::BillingSimulator::kStateFile, mutator.Mutate(state));
    testing::StoreRig rig({{"billing.catalog", path.c_str()}});
    // The rig makes its buttons from its own product list, so this id is found even when the
    // catalogue is unreadable.
    rig.Tap("coins_500");
    rig.Frames(3);
    EXPECT_GE(testing::SavedCoins(), 0) << i;
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
