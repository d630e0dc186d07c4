// The shop's products data ("store/products.json"), read as the shell reads
// it at launch, with the board's booster names.
#include <cstdint>

#include "board/level_data/booster_type.h"
#include "fuzz_support.h"
#include "services/store/store_products.h"

using namespace Qorv::Tazzle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool quiet = [] {
    plat::Log::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  const StoreProducts products =
      ParseStoreProducts(tazzle_fuzz::Text(bytes, size), "products.json", [](std::string_view name) -> std::optional<int32_t> {
        const std::optional<BoosterType> type = ParseBoosterType(name);
        if (!type) return std::nullopt;
        return static_cast<int32_t>(*type);
      });
  (void)products.Tabs();
  return 0;
}
