#include "platform/desktop/texture_cache.h"

#include "platform/log/log.h"

namespace plat::desktop {
namespace {

// The conveyor belt: dark rubber with light cross ribs. The ribs run across
// the belt (texture u goes along it), so a scrolling offset shows the motion.
TextureImage BeltTexture() {
  TextureImage image{64, 8, {}};
  image.rgba.reserve(64 * 8 * 4);
  for (int v = 0; v < image.height; ++v)
    for (int u = 0; u < image.width; ++u) {
      const bool rib = (u % 32) < 6;
      const uint8_t shade = rib ? 150 : 70;
      image.rgba.insert(image.rgba.end(), {shade, shade, static_cast<uint8_t>(shade + 8), 255});
    }
  return image;
}

// The chain tunnel's chain: steel links along the chain (u), each a light
// ring with a dark hole, so its motion shows as the links travel.
TextureImage ChainTexture() {
  TextureImage image{32, 16, {}};
  image.rgba.reserve(32 * 16 * 4);
  for (int v = 0; v < image.height; ++v)
    for (int u = 0; u < image.width; ++u) {
      const float du = (static_cast<float>(u) + 0.5f - 16.0f) / 14.0f, dv = (static_cast<float>(v) + 0.5f - 8.0f) / 6.5f;
      const float r = du * du + dv * dv;
      const uint8_t shade = r > 1.0f ? 60 : r > 0.35f ? 185 : 45;
      image.rgba.insert(image.rgba.end(), {shade, shade, static_cast<uint8_t>(shade + 10), 255});
    }
  return image;
}

// The tray table's skins: five tiles side by side, each a colour with a
// lighter grain stripe; a material's offset of k / 5 selects tile k.
TextureImage TraySkinsTexture() {
  constexpr int kTile = 16;
  constexpr uint8_t kColors[5][3] = {{176, 120, 72}, {84, 150, 104}, {128, 104, 176}, {206, 112, 78}, {92, 112, 138}};
  TextureImage image{kTile * 5, kTile, {}};
  image.rgba.reserve(static_cast<size_t>(image.width * image.height * 4));
  for (int v = 0; v < image.height; ++v)
    for (int u = 0; u < image.width; ++u) {
      const uint8_t* c = kColors[u / kTile];
      const int lift = (v % 8) < 2 ? 24 : 0;
      auto channel = [lift](uint8_t x) { return static_cast<uint8_t>(x + lift > 255 ? 255 : x + lift); };
      image.rgba.insert(image.rgba.end(), {channel(c[0]), channel(c[1]), channel(c[2]), 255});
    }
  return image;
}

}  // namespace

std::optional<TextureImage> MakeTexture(std::string_view name) {
  if (name == "Belt") return BeltTexture();
  if (name == "Chain") return ChainTexture();
  if (name == "TraySkins") return TraySkinsTexture();
  return std::nullopt;
}

TextureCache::~TextureCache() {
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
}

GLuint TextureCache::Get(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (missing_.contains(name)) return 0;
  const auto image = MakeTexture(name);
  if (!image) {
    Log::Warning("Desktop renderer: no texture named " + name + "; drawing untextured");
    missing_.insert(name);
    return 0;
  }
  return Upload(name, *image);
}

GLuint TextureCache::ShaderDefault(const std::string& shader) {
  if (auto it = textures_.find(shader); it != textures_.end()) return it->second;
  if (shader.empty() || missing_.contains(shader)) return 0;
  const auto image = MakeTexture(shader);
  if (!image) {
    missing_.insert(shader);
    return 0;
  }
  return Upload(shader, *image);
}

GLuint TextureCache::Upload(const std::string& name, const TextureImage& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  textures_.emplace(name, texture);
  return texture;
}

}  // namespace plat::desktop
