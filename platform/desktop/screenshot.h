#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat::desktop {

// RGBA pixels of the current framebuffer, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

Image ReadFramebuffer(int width, int height);
bool WritePng(const Image& image, const std::string& path);

}  // namespace plat::desktop
