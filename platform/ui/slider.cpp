/*
 * Keeps a value within its range and lays out the fill and handle from it. Values pass through
 * Clamped in Set, which updates the visuals before telling listeners, so they see a layout that
 * matches. A press is turned into a fraction along the slider and takes the same path.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace plat {
namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }

}  // namespace

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Needed even when the value stays the same: value 5 in 0 to 10 sits at 0.5, but at 0 after the
  // minimum becomes 5.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  whole_numbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  float c = Mathf::Clamp(v, min_, max_);
  // In the default rounding mode ties go to the even number, so 2.5 becomes 2.
  if (whole_numbers_) c = std::nearbyint(c);
  return c;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  if (notify) on_value_changed_.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = Vertical(direction_);
  const bool reversed = Reversed(direction_);
  // Replaces only the coordinate along the slider; the other keeps its 0 or 1, so the rects'
  // anchors span the full cross axis.
  auto along = [vertical](Vec2 v, float value) {
    (vertical ? v.y : v.x) = value;
    return v;
  };
  if (RectTransform* fill = fill_.Get()) {
    // Reversed sliders fill from the far end: at 0.3 the fill spans 0.7 to 1 and the handle sits
    // at 0.7.
    fill->SetAnchorMin(along({0, 0}, reversed ? 1 - n : 0));
    fill->SetAnchorMax(along({1, 1}, reversed ? 1 : n));
  }
  if (RectTransform* handle = handle_.Get()) {
    const float at = reversed ? 1 - n : n;
    handle->SetAnchorMin(along({0, 0}, at));
    handle->SetAnchorMax(along({1, 1}, at));
  }
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const auto local = RectTransform::Of(*this).NormalizedPointInRect(event.position);
  if (!local) return;
  float n = Mathf::Clamp01(Vertical(direction_) ? local->y : local->x);
  // On a top-to-bottom slider a press at height 0.9 means 0.1.
  if (Reversed(direction_)) n = 1 - n;
  SetNormalizedValue(n);
}

}  // namespace plat
