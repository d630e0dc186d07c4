#pragma once
// The store's in-app review flow as the game sees it: request the flow, then
// launch it with the review information the request returned. Both steps are
// operations that complete on the main loop; the store decides whether its
// dialog is shown, and the program learns nothing about the outcome.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/routine/routine.h"

namespace plat::sdk {

enum class ReviewErrorCode {
  NoError,
  StoreNotFound,
  NoActiveNetwork,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
  InvalidRequest,
  InvalidReviewInfo,
  InternalError,
};

std::string_view ReviewErrorCodeName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name);

struct ReviewInfo {
  uint64_t id = 0;
};

// An operation of the review flow: done once completed, with its error.
class ReviewOperation : public AsyncOperation {
 public:
  ReviewErrorCode Error() const { return error_; }
  void Finish(ReviewErrorCode error) {
    error_ = error;
    Complete();
  }

 private:
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

class ReviewRequest : public ReviewOperation {
 public:
  std::optional<ReviewInfo> info;  // set on success
};

class IReviewSdk {
 public:
  virtual ~IReviewSdk() = default;
  virtual std::shared_ptr<ReviewRequest> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace plat::sdk
