#pragma once
// Sets its root canvas's scale factor: a constant, or from the screen size
// against a reference resolution, matching the width (0), the height (1) or
// a blend between them (logarithmic, so halving and doubling balance).
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
 public:
  CanvasScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(CanvasScaleMode mode);
  float scaleFactor() const { return scale_factor_; }
  void SetScaleFactor(float factor);
  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // The canvas scale factor for a screen of `screen` pixels.
  float ScaleFactorFor(Vec2 screen) const;

 protected:
  void OnEnable() override { Refit(); }
  void OnDisable() override { Refit(); }

 private:
  void Refit();

  CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
  float scale_factor_ = 1;
  Vec2 reference_{800, 600};
  float match_ = 0;
};

}  // namespace plat
