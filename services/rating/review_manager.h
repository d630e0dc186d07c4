#pragma once
// The store's review manager: one per review flow, over the SDK layer's
// review service. Its text form names it with its serial number in the run.
#include <memory>
#include <string>

#include "platform/sdk/review_sdk.h"

namespace Qorv::Loftra {

class ReviewManager {
 public:
  ReviewManager();

  std::shared_ptr<plat::sdk::ReviewRequest> RequestReviewFlow();
  std::shared_ptr<plat::sdk::ReviewOperation> LaunchReviewFlow(const plat::sdk::ReviewInfo& info);
  std::string ToString() const;

 private:
  uint64_t serial_;
};

}  // namespace Qorv::Loftra
