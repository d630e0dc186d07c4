#pragma once
// Packs the child boxes of its object into a width x height rectangle
// centred on the object, with RectPacker (an author's command).
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class PackerBehavior final : public plat::Component {
 public:
  float width = 0;
  float height = 0;

  // A child that does not fit keeps its place; a child packed turned gets a
  // quarter turn about the vertical axis, an unturned one keeps its rotation.
  void Resort();
};

}  // namespace Qorv::Tazzle
