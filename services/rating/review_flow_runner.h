#pragma once
// Runs the in-app review flow on an object of its own that survives scene
// loads, so the rating panel may close (and deactivate) in the same step
// that starts it: the dialog is still requested and launched.
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class ReviewFlowRunner final : public plat::Component {
 public:
  static constexpr float kEndWaitSeconds = 2.0f;

  // Starts one flow: a new review manager; the request, then the launch with
  // the review information it returned, each awaited, an error logged with
  // its code's name; then a wait of 2 s of game time.
  static void StartFlow();
  // Flows started and not yet ended.
  int running() const { return running_; }
  static ReviewFlowRunner* Find();

 private:
  plat::Routine Flow();
  int running_ = 0;
};

}  // namespace Qorv::Loftra
