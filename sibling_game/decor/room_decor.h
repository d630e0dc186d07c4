#pragma once
// The decor room: sets each slot's category item at the start, and hands
// the camera rig to the edited slot's camera (or back to the overview).
#include <vector>

#include "meta/player_record/category_decorate.h"
#include "platform/camera/virtual_camera.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"
#include "sibling_game/decor/item_decor_behavior.h"

namespace Qorv::Tazzle {

struct CameraSetup {
  Loftra::CategoryDecorate category = Loftra::CategoryDecorate::Window;
  plat::Ref<plat::VirtualCamera> camera;
};

class RoomDecor final : public plat::Component {
 public:
  static constexpr int32_t kOverviewPriority = 10;
  static constexpr int32_t kEditedPriority = 20;

  std::vector<plat::Ref<ItemDecorBehavior>> items;
  std::vector<CameraSetup> configCamera;
  plat::Ref<plat::VirtualCamera> mainCamera;  // the overview

  // Overview 10; the edited category's camera 20, the others 0.
  void ChangeSlot();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription slot_changed_;
};

}  // namespace Qorv::Tazzle
