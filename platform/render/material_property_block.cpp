/*
 * Turns property names into ids, so that overrides set by name and by id land on the same entry.
 * The setters and the colour and float getters go through the id overloads, which hold the
 * defaults.
 */
#include "platform/render/material_property_block.h"

#include "platform/render/shader_property.h"

namespace plat {

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void MaterialPropertyBlock::SetVector(std::string_view name, Vec4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
Vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  // Reads the table directly, as GetVector has no id overload.
  return values_.FindVector(Shader::PropertyToID(name)).value_or(Vec4{});
}

}  // namespace plat
