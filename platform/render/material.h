#pragma once
// A material asset: a shader name and values for its properties. Many
// renderers can share one; a renderer's material() makes its own copy.
// Reading a property that was never set gives white, 0, a zero vector or an
// empty texture name.
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/shader_values.h"

namespace plat {

class Material : public Asset {
 public:
  explicit Material(std::string shader = "Standard") : shader_(std::move(shader)) {}
  // A copy of another material's shader and values (the engine's "new Material(m)").
  Material(const Material& other) = default;
  Material& operator=(const Material&) = delete;

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // The main colour, "_Color".
  Color color() const { return GetColor(MainColorId()); }
  void SetColor(Color value) { SetColor(MainColorId(), value); }

  void SetColor(std::string_view name, Color value);
  void SetColor(int32_t id, Color value) { values_.SetColor(id, value); }
  Color GetColor(std::string_view name) const;
  Color GetColor(int32_t id) const { return values_.FindColor(id).value_or(Color::White()); }

  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t id, float value) { values_.SetFloat(id, value); }
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const { return values_.FindFloat(id).value_or(0.0f); }

  void SetVector(std::string_view name, Vec4 value);
  Vec4 GetVector(std::string_view name) const;

  void SetTexture(std::string_view name, std::string texture);
  std::string GetTexture(std::string_view name) const;

  // Offset and scale of a texture property ("_MainTex").
  void SetTextureOffset(std::string_view texture, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view texture) const;
  void SetTextureScale(std::string_view texture, Vec2 scale);
  Vec2 GetTextureScale(std::string_view texture) const;
  Vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vec2 offset) { SetTextureOffset("_MainTex", offset); }

  bool HasProperty(std::string_view name) const;
  const ShaderValues& values() const { return values_; }

 private:
  static int32_t MainColorId();
  Vec4 ScaleOffset(std::string_view texture) const;

  std::string shader_;
  ShaderValues values_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace plat
