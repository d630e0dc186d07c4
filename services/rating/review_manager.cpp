/*
 * Forwards the review calls to the SDK's review service and numbers each manager, so the log lines
 * of separate flows can be told apart.
 */
#include "services/rating/review_manager.h"

#include "platform/sdk/sdk.h"
#include "services/common/run_state.h"

namespace Qorv::Loftra {

// Counts from 1 in each World. RunState is keyed by type, so another user of RunState<uint64_t>
// would share this counter.
ReviewManager::ReviewManager() : serial_(++Services::RunState<uint64_t>()) {}

std::shared_ptr<plat::sdk::ReviewRequest> ReviewManager::RequestReviewFlow() {
  return plat::sdk::Sdk::Get().review().RequestReviewFlow();
}

std::shared_ptr<plat::sdk::ReviewOperation> ReviewManager::LaunchReviewFlow(const plat::sdk::ReviewInfo& info) {
  return plat::sdk::Sdk::Get().review().LaunchReviewFlow(info);
}

std::string ReviewManager::ToString() const { return "ReviewManager#" + std::to_string(serial_); }

}  // namespace Qorv::Loftra
