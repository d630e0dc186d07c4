#pragma once
// Drags its object with the pointer at the depth it was picked up at.
#include "platform/input/mouse_handler.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class DragDrop3D final : public plat::Component, public plat::MouseHandler {
 public:
  plat::Vec3 offset;
  float zCoordinate = 0;

  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  plat::Vec3 MouseWorldPoint() const;
};

}  // namespace Qorv::Loftra
