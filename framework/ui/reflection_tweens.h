#pragma once
// Tween-player tracks that write one value into members of other components,
// named in scene data (see plat::MemberReference): the main member, then
// every further member, receive from + (destiny - from) x factor, the factor
// unclamped. Without a live main member, `current` reads the type's zero.
#include <array>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/member_reference.h"
#include "platform/tween/tween_animation.h"

namespace VeltoEngine::UI {

template <typename V>
class ReflectionTween : public plat::ValueTweenAnimation<V> {
 public:
  std::vector<plat::MemberReference<V>> extraValue;

  void Interpolate(float factor) override { SetCurrent(this->from + (this->destiny() - this->from) * factor); }
  V Addictive(V a, V b) const override { return a + b; }
  V current() const override { return main_.Read(Zero()); }
  void SetCurrent(V value) override {
    main_.Write(value);
    for (const auto& member : extraValue) member.Write(value);
  }

 protected:
  static V Zero() {
    if constexpr (std::is_same_v<V, plat::Color>) return plat::Color::Clear();
    else return V{};
  }
  plat::MemberReference<V> main_;
};

class FloatReflectionTween final : public ReflectionTween<float> {
 public:
  plat::MemberReference<float>& valueFloat = main_;
};

class Vector2ReflectionTween final : public ReflectionTween<plat::Vec2> {
 public:
  plat::MemberReference<plat::Vec2>& valueVector2 = main_;
  std::array<bool, 2> toggle{};  // kept for scene data; not read
};

class Vector3ReflectionTween final : public ReflectionTween<plat::Vec3> {
 public:
  plat::MemberReference<plat::Vec3>& valueVector3 = main_;
  std::array<bool, 3> toggle{};  // kept for scene data; not read
};

class ColorReflectionTween final : public ReflectionTween<plat::Color> {
 public:
  plat::MemberReference<plat::Color>& valueColor = main_;
  std::array<bool, 2> toggle{};  // kept for scene data; not read
};

}  // namespace VeltoEngine::UI
