#pragma once
// An outline drawn around the graphic or renderers on its object, switched
// on and off with the component's enabled flag.
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

class Outline final : public Component {
 public:
  Color effectColor() const { return color_; }
  void SetEffectColor(Color color) { color_ = color; }
  // Offset of the outline in pixels (UI) or its width (renderers, x).
  Vec2 effectDistance() const { return distance_; }
  void SetEffectDistance(Vec2 distance) { distance_ = distance; }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vec2 distance_{1, -1};
};

}  // namespace plat
