#pragma once
// One product the store sells, as the bootstrap scene configures it on the
// InAppManager.
#include <string>

#include "platform/sdk/billing_sdk.h"

namespace Qorv::Tazzle {

struct ProductItem {
  std::string id;     // the store's product identifier
  std::string des;    // a description; not read by code
  std::string price;  // shown; replaced by the store's localized price text once it reports one
  plat::sdk::ProductType ProductType = plat::sdk::ProductType::Consumable;
};

}  // namespace Qorv::Tazzle
