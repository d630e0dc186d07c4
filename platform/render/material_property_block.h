#pragma once
// Per-renderer overrides of material values. A renderer keeps a copy of the
// block it was given; values in it win over its materials' values, so one
// shared material can show a different colour on every renderer.
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/shader_values.h"

namespace plat {

class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, Color value);
  void SetColor(int32_t id, Color value) { values_.SetColor(id, value); }
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t id, float value) { values_.SetFloat(id, value); }
  void SetVector(std::string_view name, Vec4 value);
  void SetVector(int32_t id, Vec4 value) { values_.SetVector(id, value); }

  // Unset values read as white, 0 and a zero vector, as a material's do.
  Color GetColor(std::string_view name) const;
  Color GetColor(int32_t id) const { return values_.FindColor(id).value_or(Color::White()); }
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const { return values_.FindFloat(id).value_or(0.0f); }
  Vec4 GetVector(std::string_view name) const;

  bool isEmpty() const { return values_.empty(); }
  void Clear() { values_.Clear(); }
  const ShaderValues& values() const { return values_; }

 private:
  ShaderValues values_;
};

}  // namespace plat
