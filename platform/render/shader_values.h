#pragma once
// Values for shader properties, keyed by property id: what a material holds
// and what a property block overrides. A texture's offset and scale live in
// the vector "<texture>_ST" as (scale x, scale y, offset x, offset y).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {

class ShaderValues {
 public:
  void SetColor(int32_t id, Color value) { colors_[id] = value; }
  void SetFloat(int32_t id, float value) { floats_[id] = value; }
  void SetVector(int32_t id, Vec4 value) { vectors_[id] = value; }
  void SetTexture(int32_t id, std::string texture) { textures_[id] = std::move(texture); }

  std::optional<Color> FindColor(int32_t id) const { return Find(colors_, id); }
  std::optional<float> FindFloat(int32_t id) const { return Find(floats_, id); }
  std::optional<Vec4> FindVector(int32_t id) const { return Find(vectors_, id); }
  std::optional<std::string> FindTexture(int32_t id) const { return Find(textures_, id); }

  bool empty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
  }

  const std::map<int32_t, Color>& colors() const { return colors_; }
  const std::map<int32_t, float>& floats() const { return floats_; }
  const std::map<int32_t, Vec4>& vectors() const { return vectors_; }
  const std::map<int32_t, std::string>& textures() const { return textures_; }

  // Id of the "<texture>_ST" vector that carries a texture's scale and offset.
  static int32_t ScaleOffsetId(std::string_view texture);

 private:
  template <typename Map>
  static std::optional<typename Map::mapped_type> Find(const Map& map, int32_t id) {
    if (auto it = map.find(id); it != map.end()) return it->second;
    return std::nullopt;
  }

  std::map<int32_t, Color> colors_;
  std::map<int32_t, float> floats_;
  std::map<int32_t, Vec4> vectors_;
  std::map<int32_t, std::string> textures_;
};

}  // namespace plat
