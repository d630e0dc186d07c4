/*
 * Works out a canvas scale factor from the settings and the screen size. Each setter ends in
 * Refit, which has the canvas call back into ScaleFactorFor while this scaler is active.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace plat {

void CanvasScaler::SetUiScaleMode(CanvasScaleMode mode) {
  mode_ = mode;
  Refit();
}

void CanvasScaler::SetScaleFactor(float factor) {
  scale_factor_ = factor > 0 ? factor : 1.0f;
  Refit();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  reference_ = resolution;
  Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  Refit();
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (mode_ == CanvasScaleMode::ConstantPixelSize) return scale_factor_;
  // Zero or negative sizes have no usable ratio or logarithm, so they fall back to 1.
  if (!(reference_.x > 0 && reference_.y > 0 && screen.x > 0 && screen.y > 0)) return 1.0f;
  const float log_width = std::log2(screen.x / reference_.x);
  const float log_height = std::log2(screen.y / reference_.y);
  // With an 800x600 reference, a 1600x600 screen gives logs 1 and 0; a match of 0.5 yields 2^0.5,
  // about 1.41.
  return std::exp2(Mathf::LerpUnclamped(log_width, log_height, match_));
}

void CanvasScaler::Refit() {
  if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->FitToScreen();
}

}  // namespace plat
