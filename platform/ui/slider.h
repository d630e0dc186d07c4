#pragma once
// A value between a minimum and a maximum, optionally whole numbers only.
// Setting it clamps (and rounds) the value and tells the listeners when it
// changed; a press on the slider sets it from where the pointer is. The
// slider lays out its fill and handle rects from the value, for the backend.
#include "platform/ui/rect_transform.h"
#include "platform/events/scene_event.h"
#include "platform/ui/selectable.h"

namespace plat {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
 public:
  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool v);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at the minimum, 1 at the maximum (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  SceneEvent<float>& onValueChanged() { return on_value_changed_; }

  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(const PointerEventData& event) override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();

  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  SceneEvent<float> on_value_changed_;
};

}  // namespace plat
