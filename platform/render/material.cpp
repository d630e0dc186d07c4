/*
 * Keeps a material's property values in one table keyed by integer id, and turns property names
 * into ids on the way in and out. A texture's scale and offset share one vector, scale in x and y
 * and offset in z and w, so setting one half reads the vector first and writes it back whole.
 */
#include "platform/render/material.h"

#include "platform/render/shader_property.h"

namespace plat {

int32_t Material::MainColorId() {
  // Looked up once, on the first call; later calls reuse the id.
  static const int32_t id = Shader::PropertyToID("_Color");
  return id;
}

void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

void Material::SetVector(std::string_view name, Vec4 value) { values_.SetVector(Shader::PropertyToID(name), value); }
Vec4 Material::GetVector(std::string_view name) const {
  return values_.FindVector(Shader::PropertyToID(name)).value_or(Vec4{});
}

void Material::SetTexture(std::string_view name, std::string texture) {
  values_.SetTexture(Shader::PropertyToID(name), std::move(texture));
}
std::string Material::GetTexture(std::string_view name) const {
  return values_.FindTexture(Shader::PropertyToID(name)).value_or(std::string());
}

Vec4 Material::ScaleOffset(std::string_view texture) const {
  // With nothing stored the texture is unscaled and unshifted, so setting only an offset of (0.5,
  // 0) stores (1, 1, 0.5, 0).
  return values_.FindVector(ShaderValues::ScaleOffsetId(texture)).value_or(Vec4{1, 1, 0, 0});
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
  Vec4 st = ScaleOffset(texture);
  st.z = offset.x;
  st.w = offset.y;
  values_.SetVector(ShaderValues::ScaleOffsetId(texture), st);
}

Vec2 Material::GetTextureOffset(std::string_view texture) const {
  const Vec4 st = ScaleOffset(texture);
  return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view texture, Vec2 scale) {
  Vec4 st = ScaleOffset(texture);
  st.x = scale.x;
  st.y = scale.y;
  values_.SetVector(ShaderValues::ScaleOffsetId(texture), st);
}

Vec2 Material::GetTextureScale(std::string_view texture) const {
  const Vec4 st = ScaleOffset(texture);
  return {st.x, st.y};
}

bool Material::HasProperty(std::string_view name) const {
  const int32_t id = Shader::PropertyToID(name);
  // The kind of value does not matter: a float or a texture under this name counts alike. The
  // getters' defaults do not count.
  return values_.FindColor(id) || values_.FindFloat(id) || values_.FindVector(id) || values_.FindTexture(id);
}

}  // namespace plat
