#pragma once
// Base of everything a canvas draws: a colour, and whether pointer hits can
// land on it. The backend draws color() with the alpha of the canvas groups
// above it (DrawColor()).
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace plat {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }

  RectTransform& rectTransform();
  // The nearest active and enabled canvas at or above this graphic.
  Canvas* canvas() const;
  Color DrawColor() const;

 protected:
  Graphic() = default;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
};

}  // namespace plat
