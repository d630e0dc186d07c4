/*
 * Derives a texture's scale-and-offset property from its name: "_MainTex" gives the id of
 * "_MainTex_ST".
 */
#include "platform/render/shader_values.h"

#include "platform/render/shader_property.h"

namespace plat {

int32_t ShaderValues::ScaleOffsetId(std::string_view texture) {
  std::string name(texture);
  name += "_ST";
  return Shader::PropertyToID(name);
}

}  // namespace plat
