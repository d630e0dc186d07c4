#pragma once
// The first-launch loader of the bootstrap scene: behind its progress bar it
// loads the home scene (the first half of the bar), hides the home root,
// loads the level scene (the second half, a steady 5 per second until the
// level is there), shows "100%" and removes its object. Beside it, it sends
// the loading-screen events once the analytics platform is ready.
#include <string>

#include "framework/core/singleton.h"
#include "platform/routine/routine.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class LoadingScene final : public VeltoEngine::Core::PersistentSingleton<LoadingScene> {
 public:
  static constexpr int kSortingOrder = 300;             // above the transition overlay
  static constexpr float kLevelProgressPerSecond = 5;   // the simulated second half

  plat::Ref<plat::Image> progress;  // filled bar, 0 to 1
  plat::Ref<plat::Text> percent;

  // "<value rounded half to even>%".
  static std::string PercentText(double value);

 protected:
  void Start() override;

 private:
  plat::Routine Launch();
  plat::Routine WaitAnalyticsReady();
  void FitBarToCanvas();
  void ShowProgress(double value);  // 0 to 100
};

}  // namespace Qorv::Tazzle
