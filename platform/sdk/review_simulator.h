#pragma once
// The store's in-app review, simulated. The request and the launch end with
// the configured outcomes after a delay. When the store decides to show its
// dialog ("always", "once_per_run" or "never") a test review dialog appears
// above everything: five stars, "ReviewSubmit" and "ReviewNotNow". In a
// window it waits for the player; headless it closes by itself after a
// while. The launch completes when the dialog closes, or at once when none
// is shown. Every call is logged and kept for tests; every completion runs
// on the main loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/sdk/review_sdk.h"

namespace plat {
class GameObject;
}

namespace plat::sdk {

class SdkSettings;

enum class ReviewDialogShow { Always, OncePerRun, Never };

struct ReviewSimulatorSettings {
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  double requestDelay = 0.5;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  ReviewDialogShow show = ReviewDialogShow::OncePerRun;
  // Headless, the dialog closes by itself after this long; none: it waits
  // for "ReviewSubmit" or "ReviewNotNow" (a window).
  std::optional<double> dialogSeconds = 1.0;

  // Reads the "review.*" simulator settings; in a window the dialog waits
  // for the player unless "review.dialog_seconds" is given.
  static ReviewSimulatorSettings From(const SdkSettings& settings, bool windowed);
};

class ReviewSimulator final : public IReviewSdk {
 public:
  static constexpr const char* kDialogCanvas = "ReviewDialog";

  explicit ReviewSimulator(ReviewSimulatorSettings settings = {});

  std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  // The frame hook: runs the work due at `realtime`.
  void Pump(double realtime);

  ReviewSimulatorSettings& settings() { return settings_; }
  // "request" and "launch", in the order made.
  const std::vector<std::string>& calls() const { return calls_; }
  int dialogsShown() const { return dialogs_shown_; }
  bool dialogShowing() const { return static_cast<bool>(dialog_); }
  // The player's answer on the dialog (submit or not now); both close it.
  void CloseDialog(bool submitted);

 private:
  struct Pending {
    double due;
    std::function<void()> run;
  };
  double Now() const;
  void After(double seconds, std::function<void()> run);
  void ShowDialog(std::shared_ptr<ReviewOperation> launch);

  ReviewSimulatorSettings settings_;
  std::vector<Pending> pending_;
  std::vector<std::string> calls_;
  uint64_t next_info_ = 1;
  std::vector<uint64_t> issued_;
  int dialogs_shown_ = 0;
  Ref<GameObject> dialog_;
  std::shared_ptr<ReviewOperation> dialog_launch_;
};

}  // namespace plat::sdk
