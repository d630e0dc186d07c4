#pragma once
// The shop's pages as scene data lays them out in the shop panel: one tab
// per products tab ("Coins", "Boosters") over its page, the pages sliding
// across a viewport, and one product button IAP_<id> per product with its
// icon, reward text, price and, for a non-consumable, an owned mark.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

struct StoreProducts;

void BuildShopPages(plat::GameObject& shopPanel, const StoreProducts& products);

}  // namespace Qorv::Tazzle
