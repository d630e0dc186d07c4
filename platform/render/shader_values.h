#pragma once
// Values for shader properties, keyed by property id: what a material holds
// and what a property block overrides. A texture's offset and scale live in
// the vector "<texture>_ST" as (scale x, scale y, offset x, offset y).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {

// Values of one kind sorted by property id. A material or block holds a
// handful, so a flat list beats a tree, and copying a block onto a renderer
// that holds the same ids allocates nothing.
template <typename T> using ShaderValueList = std::vector<std::pair<int32_t, T>>;

class ShaderValues {
 public:
  void SetColor(int32_t id, Color value) { Set(colors_, id, value); }
  void SetFloat(int32_t id, float value) { Set(floats_, id, value); }
  void SetVector(int32_t id, Vec4 value) { Set(vectors_, id, value); }
  void SetTexture(int32_t id, std::string texture) { Set(textures_, id, std::move(texture)); }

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

  const ShaderValueList<Color>& colors() const { return colors_; }
  const ShaderValueList<float>& floats() const { return floats_; }
  const ShaderValueList<Vec4>& vectors() const { return vectors_; }
  const ShaderValueList<std::string>& textures() const { return textures_; }

  // Id of the "<texture>_ST" vector that carries a texture's scale and offset.
  static int32_t ScaleOffsetId(std::string_view texture);

 private:
  template <typename T> static auto LowerBound(const ShaderValueList<T>& list, int32_t id) {
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const auto& entry, int32_t key) { return entry.first < key; });
  }
  template <typename T, typename V> static void Set(ShaderValueList<T>& list, int32_t id, V&& value) {
    auto it = list.begin() + (LowerBound(list, id) - list.cbegin());
    if (it != list.end() && it->first == id) it->second = std::forward<V>(value);
    else list.emplace(it, id, std::forward<V>(value));
  }
  template <typename T> static std::optional<T> Find(const ShaderValueList<T>& list, int32_t id) {
    if (auto it = LowerBound(list, id); it != list.end() && it->first == id) return it->second;
    return std::nullopt;
  }

  ShaderValueList<Color> colors_;
  ShaderValueList<float> floats_;
  ShaderValueList<Vec4> vectors_;
  ShaderValueList<std::string> textures_;
};

}  // namespace plat
