/*
 * Reads the GL framebuffer into memory as RGBA rows, top row first, and writes such an image to a
 * PNG file.
 */
#include "platform/desktop/screenshot.h"

#include <stb_image_write.h>

#include <cstring>

#include "platform/desktop/gl.h"
#include "platform/log/log.h"

namespace plat::desktop {

FrameImage ReadFramebuffer(int width, int height) {
  FrameImage image;
  // An image without pixels stands for failure, and WritePng refuses it.
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottom_up(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  image.rgba.resize(bottom_up.size());
  // GL gives the bottom row first, so rows are copied in reverse: with height 3, image row 0 comes
  // from read row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottom_up[static_cast<size_t>(height - 1 - y) * row], row);
  return image;
}

bool WritePng(const FrameImage& image, const std::string& path) {
  if (image.rgba.empty()) return false;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("Screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace plat::desktop
