#pragma once
// The decor tutorial's overlay on the home screen, pointing at the decor
// button. Each enabling at level 4 or later, while the preference
// "TutorialDecor" equals `step`, shows it: its own canvas (order 100) and a
// hit receiver put it above everything and let it take touches, the
// preference becomes 1, `tutorialEvent` runs, `showBackPanel` hears true and
// the global touch blocker comes up. A step-0 overlay so shows once; a
// step-1 overlay each time. CloseTutorial undoes the showing.
#include <cstdint>
#include <memory>

#include "platform/assets/variable.h"
#include "platform/events/scene_event.h"
#include "platform/scene/component.h"

namespace plat {
class Canvas;
class GraphicRaycaster;
}  // namespace plat

namespace Qorv::Loftra {

inline constexpr const char* kTutorialDecorPreference = "TutorialDecor";

class TutorialDecor final : public plat::Component {
 public:
  static constexpr int32_t kFirstLevel = 4;
  static constexpr int kSortingOrder = 100;

  plat::SceneEvent<> tutorialEvent;
  std::shared_ptr<plat::BoolGameEvent> showBackPanel;  // optional
  int32_t step = 0;
  bool isShow = false;

  void CloseTutorial();

 protected:
  void OnEnable() override;

 private:
  plat::Ref<plat::Canvas> canvas_;
  plat::Ref<plat::GraphicRaycaster> raycaster_;
};

}  // namespace Qorv::Loftra
