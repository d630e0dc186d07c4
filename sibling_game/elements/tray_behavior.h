#pragma once
// One of the three trays the player drags; its packs ride on `attachment`.
#include <memory>
#include <vector>

#include "platform/assets/variable.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
}

namespace Qorv::Loftra {

class GridComponent;
class PackObject;

class TrayBehavior final : public plat::Component {
 public:
  plat::Vec3 offsetDrag;
  float zCoordinate = 0;
  bool IsDragAble = true;
  bool IsDragging = false;
  std::vector<plat::Ref<PackObject>> PackObjects;  // in creation order; empty when the tray is empty
  plat::Ref<plat::GameObject> attachment;
  plat::Ref<plat::FeedbackPlayer> onStartDragPlayer, onDropPlayer;
  std::shared_ptr<plat::BoolVariable> BlockTray;
  plat::Vec3 destination;
  std::vector<plat::Ref<GridComponent>> selectedGrid;
  std::vector<plat::Ref<GridComponent>> oldSelectedGrid;

  static inline plat::Ref<GridComponent> lastSrping;
};

// The drag of a tray starts and stops (on the event bus).
struct StartDragEvent {
  plat::Ref<TrayBehavior> tray;
};
struct StopDragEvent {
  plat::Ref<TrayBehavior> tray;
};

}  // namespace Qorv::Loftra
