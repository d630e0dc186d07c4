// The shop's products data: products in file order with their reward lines,
// and each kind of bad product left out with one line naming the file, the
// product and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "services/store/store_products.h"

namespace Qorv::Tazzle {
namespace {

// Parses product lists written inline and checks both what comes out and what is logged. Item
// names that aren't coins are resolved by the lookup passed in; this one knows only CLEAR, as
// booster 2, so any other name stands for an unknown item. A LogCapture made before the parse
// collects the lines, which lets a test tie one bad product, or one unreadable file, to exactly
// one message.
const BoosterLookup kBoosters = [](std::string_view name) -> std::optional<int32_t> {
  if (name == "CLEAR") return 2;
  return std::nullopt;
};

// Gives a valid product with the id "p". The cases below use it both as the good neighbour of a
// bad product and, given twice, as the repeated one.
std::string Product(const std::string& fields) {
  return R"({"id": "p", "price": "0.99", "kind": "consumable", "tab": "Coins", "rewards": [{"item": "coins", "quantity": 5}])" +
         fields + "}";
}

TEST(StoreProducts, ReadsProductsInFileOrderWithTheirLines) {
  const StoreProducts products = ParseStoreProducts(R"({"products": [
    {"id": "coins", "description": "d", "price": "0.99", "kind": "consumable", "tab": "Coins",
     "rewards": [{"item": "coins", "quantity": 500, "text": "500!"}]},
    {"id": "pack", "price": "", "kind": "non_consumable", "placement": "offer", "tab": "Boosters",
     "rewards": [{"item": "CLEAR", "quantity": 3}, {"item": "coins", "quantity": 1}]}]})",
                                                    "products.json", kBoosters);
  // An assert, not an expect, because the lines below index into the vector.
  ASSERT_EQ(products.products.size(), 2u);
  const StoreProductData& coins = products.products[0];
  EXPECT_EQ(coins.product.id, "coins");
  EXPECT_EQ(coins.product.des, "d");
  // The first product gives no placement, so this is the default.
  EXPECT_EQ(coins.placement, "shop");
  EXPECT_EQ(coins.rewards[0].text, "500!");
  const StoreProductData& pack = products.products[1];
  EXPECT_EQ(pack.product.ProductType, plat::sdk::ProductType::NonConsumable);
  EXPECT_EQ(pack.placement, "offer");
  ASSERT_EQ(pack.rewards.size(), 2u);
  EXPECT_TRUE(pack.rewards[0].item.isBooster);
  // The number comes from kBoosters, which maps CLEAR to 2; the parser gets it through the lookup.
  EXPECT_EQ(pack.rewards[0].item.booster, 2);
  EXPECT_EQ(pack.rewards[0].item.quantity, 3);
  EXPECT_FALSE(pack.rewards[1].item.isBooster);
  // Tabs come in the order the products first name them, not sorted: Coins before Boosters.
  EXPECT_EQ(products.Tabs(), (std::vector<std::string>{"Coins", "Boosters"}));
  // Compares addresses: Find points at the element inside the list, not at a copy, so the pointer
  // lasts no longer than the list does.
  EXPECT_EQ(products.Find("pack"), &pack);
}

TEST(StoreProducts, ABadProductIsLeftOutWithItsFieldNamed) {
  struct Case {
    std::string product;
    const char* line;
  };
  // Each case breaks one thing. A quantity of 0 is below the least of 1, and 1e300 is a valid JSON
  // number far beyond int32_t. A product with no id to quote is named by its index.
  const std::vector<Case> cases = {
      {R"({"id": "p", "price": "1", "kind": "lifetime", "tab": "T", "rewards": [{"item": "coins", "quantity": 5}]})",
       "product \"p\" left out: field kind"},
      {R"({"id": "p", "price": "1", "kind": "consumable", "tab": "T", "rewards": [{"item": "TURBO", "quantity": 5}]})",
       "product \"p\" left out: field rewards[0].item"},
      {R"({"id": "p", "price": "1", "kind": "consumable", "tab": "T", "rewards": [{"item": "coins", "quantity": 0}]})",
       "product \"p\" left out: field rewards[0].quantity"},
      {R"({"id": "p", "price": "1", "kind": "consumable", "tab": "T", "rewards": [{"item": "coins", "quantity": 1e300}]})",
       "product \"p\" left out: field rewards[0].quantity"},
      {R"({"id": "p", "price": "1", "kind": "consumable", "tab": "T", "rewards": []})",
       "product \"p\" left out: field rewards"},
      {R"({"id": "p", "price": 1, "kind": "consumable", "tab": "T", "rewards": [{"item": "coins", "quantity": 5}]})",
       "product \"p\" left out: field price"},
      {R"({"price": "1", "kind": "consumable", "tab": "T", "rewards": [{"item": "coins", "quantity": 5}]})",
       "product #1 left out: field id"},
      {R"([1, 2])", "product #1 left out: field (product)"},
      {Product(""), "product \"p\" left out: field id (repeated)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    plat::LogCapture log;
    // The good product goes first, so the bad one has index 1, the "#1" in the expected lines.
    // Most cases share the id "p" with it, yet the log names their own bad field; only a product
    // with no other fault is reported as repeated.
    const StoreProducts products =
        ParseStoreProducts(R"({"products": [)" + Product("") + "," + c.product + "]}", "shop.json", kBoosters);
    ASSERT_EQ(products.products.size(), 1u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("shop.json"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
  }
}

TEST(StoreProducts, AFileThatDoesNotReadGivesNoProducts) {
  // In turn: empty text, a root that isn't an object, products that aren't an array, text cut
  // short, and arrays nested very deep.
  for (const char* text : {"", "[]", R"({"products": {}})", "{\"products\": [", R"({"products": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"}) {
    SCOPED_TRACE(text);
    plat::LogCapture log;
    EXPECT_TRUE(ParseStoreProducts(text, "shop.json", kBoosters).products.empty());
    // One line for the whole file, however it failed.
    EXPECT_EQ(log.Count("shop.json"), 1u);
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
