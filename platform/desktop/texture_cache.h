#pragma once
// Textures that materials name, made in code (the models ship no image
// files) and uploaded once. A name nobody makes draws untextured, with one
// warning line.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl.h"

namespace plat::desktop {

// Pixels of a generated texture, rows from v = 0 up.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// The generated texture of that name; nothing for a name no generator has.
std::optional<TextureImage> MakeTexture(std::string_view name);

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture for `name`, 0 when there is none (draw untextured).
  GLuint Get(const std::string& name);
  // The texture a shader draws when its material names none: the one of the
  // shader's own name ("Belt"), 0 when there is no such texture.
  GLuint ShaderDefault(const std::string& shader);

 private:
  GLuint Upload(const std::string& name, const TextureImage& image);

  std::unordered_map<std::string, GLuint> textures_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace plat::desktop
