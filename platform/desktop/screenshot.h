#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat::desktop {

// RGBA pixels of the current framebuffer, top row first.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

FrameImage ReadFramebuffer(int width, int height);
bool WritePng(const FrameImage& image, const std::string& path);

}  // namespace plat::desktop
