#pragma once
// The shop's products data (data/store/products.json, see docs/data-format.md):
// per product its id, description, configured price text, kind, placement,
// shop tab and reward lines. A product that does not read is left out with
// one log line naming the file, the product and the field; the others load.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/rewards/reward_records.h"
#include "services/store/product_item.h"

namespace Qorv::Tazzle {

struct StoreProductData {
  ProductItem product;
  std::string placement = "shop";
  std::string tab;
  std::vector<ItemIconWithQuantity> rewards;
};

struct StoreProducts {
  std::vector<StoreProductData> products;  // in file order

  const StoreProductData* Find(std::string_view id) const;
  // The tab names in the order they first appear.
  std::vector<std::string> Tabs() const;
};

// The booster value of a booster name ("SORT_LINE"); services cannot see the
// board's enumeration, so the caller gives it.
using BoosterLookup = std::function<std::optional<int32_t>(std::string_view name)>;

StoreProducts ParseStoreProducts(std::string_view text, std::string_view source, const BoosterLookup& boosters);
// A missing or malformed file logs one line and gives no products.
StoreProducts LoadStoreProducts(const std::filesystem::path& file, const BoosterLookup& boosters);

}  // namespace Qorv::Tazzle
