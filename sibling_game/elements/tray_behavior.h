#pragma once
// One of the three trays the player drags; its packs ride on `attachment`.
// The pointer picks it up, drags it over the board and releases it; every
// frame its packs choose the cell beneath them, and the late step highlights
// where the drop would land. A valid release places the packs on those cells.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/variable.h"
#include "platform/input/mouse_handler.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
}

namespace Qorv::Loftra {

class GridComponent;
class PackObject;

class TrayBehavior final : public plat::Component, public plat::MouseHandler {
 public:
  static constexpr float kDragSpeed = 50;      // units per second toward the pointer
  static constexpr float kPlaneReach = 200;    // the pointer's ray against the drop plane
  static constexpr float kDropHomeTime = 0.1f;
  static constexpr float kReturnHomeTime = 0.6f;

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

  // The pointer's point on the drop plane, else the tray's own position.
  plat::Vec3 GetMouseWorldPosition() const;
  // Back to the tray's place; `drop`: the packs land on their cells first.
  void BackHome(bool drop);
  bool HasPacks() const;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The tray may move under the pointer this frame.
  bool CanMove() const;
  // Empties `selectedGrid` unless the packs' cells make a valid placement.
  void CheckPlacement();

  plat::Vec3 home_;  // its place under the bar, taken when it wakes
};

// The drag of a tray starts and stops (on the event bus).
struct StartDragEvent {
  plat::Ref<TrayBehavior> tray;
};
struct StopDragEvent {
  plat::Ref<TrayBehavior> tray;
};

}  // namespace Qorv::Loftra
