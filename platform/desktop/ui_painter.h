#pragma once
// Paints the UI draw list with Dear ImGui over the 3D frame. ImGui serves
// only as a 2D painter here: it gets no input, so the engine's own UI system
// alone decides what a press hits.
#include <string>
#include <vector>

#include "platform/desktop/ui_draw_list.h"

struct ImDrawList;
struct ImFont;

namespace plat::desktop {

class UiPainter {
 public:
  // Text is drawn from a TrueType font rasterised at this size and scaled.
  static constexpr float kFontRasterSize = 48;
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Adds the font to the current ImGui context (ImGui's built-in font,
  // with a warning, when the file cannot be read). Call before the first frame.
  void LoadFont(const std::string& path = kDefaultFontPath);

  // Paints into the current ImGui frame. `drawable_height` and `scale`
  // (window points per drawable pixel) turn the engine's bottom-left pixel
  // coordinates into ImGui's top-left points.
  void Paint(const std::vector<UiDrawItem>& items, float drawable_height, float scale) const;

 private:
  void PaintQuad(ImDrawList& list, const UiDrawItem& item) const;
  void PaintLabel(ImDrawList& list, const UiDrawItem& item) const;

  ImFont* font_ = nullptr;
  mutable float drawable_height_ = 0;
  mutable float scale_ = 1;
};

}  // namespace plat::desktop
