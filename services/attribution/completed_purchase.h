#pragma once
// A purchase the billing service reports as completed, as the attribution
// reports read it.
#include <string>

namespace Qorv::Services {

struct CompletedPurchase {
  std::string productId;
  std::string localizedPrice;  // a decimal number as text, such as "0.99"
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string receipt;  // the store's receipt text (JSON)
};

}  // namespace Qorv::Services
