#pragma once
// The root of a UI tree, drawn as a screen-space overlay. A root canvas
// fills the screen: its rect is the screen size divided by its scale factor
// and world space under it is screen pixels. A nested canvas draws with its
// root's sorting order unless it overrides sorting with its own.
#include "platform/scene/component.h"

namespace plat {

class Canvas final : public Component {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool overrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }
  // The order this canvas draws and is hit with.
  int EffectiveSortingOrder() const;

  bool isRootCanvas() const { return ParentCanvas() == nullptr; }
  Canvas& rootCanvas();
  // The nearest active and enabled canvas above this one.
  Canvas* ParentCanvas() const;

  // Pixels per canvas unit of a root canvas (a canvas scaler on the same
  // object sets it from the screen size).
  float scaleFactor() const { return scale_factor_; }
  void SetScaleFactor(float factor);

  // Fits a root canvas to the screen; nested canvases are left alone.
  void FitToScreen();

  // The nearest active and enabled canvas at or above `object`.
  static Canvas* Of(const GameObject& object);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  float scale_factor_ = 1;
};

// Lets the UI system hit the graphics of the canvas on its object.
class GraphicRaycaster final : public Component {};

}  // namespace plat
