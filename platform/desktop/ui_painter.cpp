/*
 * Turns a list of UI draw items into Dear ImGui shapes and text on the background draw list, in
 * list order, so a later item covers an earlier one. Paint stores the drawable height and scale,
 * pushes an item's clip and picks the painter for its shape; the quad and label painters read
 * those stored values to flip y and turn pixels into points, so they depend on Paint having set
 * them. Labels are skipped while no font is loaded.
 */
#include "platform/desktop/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/log/log.h"

namespace plat::desktop {
namespace {

// Clamping first keeps a channel above 1 from spilling into its neighbour's bits; 0.5 becomes
// 127.5 and rounds to 128.
ImU32 ToImColor(Color c) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The fan of a radial fill: its centre as a share of the rect, the angle it
// starts from when filling clockwise (degrees, 0 = right, counter-clockwise
// positive) and the angle it covers when full.
struct RadialFan {
  Vec2 centre;
  float clockwise_start;
  float total;
};

RadialFan FanOf(FillMethod method, int origin) {
  // Wraps any origin into 0 to 3, since % keeps the sign: -1 stays -1, then becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Radial90: {
      // Corners run clockwise from the bottom-left. Origin 0 sweeps clockwise from 90 (up) to 0
      // (right), which covers the whole rect from that corner.
      constexpr RadialFan fans[] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
      return fans[o];
    }
    case FillMethod::Radial180: {
      constexpr RadialFan fans[] = {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180},
                                    {{1, 0.5f}, -90, 180}};
      return fans[o];
    }
    default: {
      constexpr RadialFan fans[] = {{{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360},
                                    {{0.5f, 0.5f}, 180, 360}};
      return fans[o];
    }
  }
}

// Where a ray from `from` (inside the unit square) at `degrees` leaves it.
Vec2 ExitOfUnitSquare(Vec2 from, float degrees) {
  // Stops at the nearest side: from the middle at 45 degrees both are 0.707 away, giving (1, 1).
  // The threshold matters along an edge: the float cosine of 90 degrees is slightly negative, and
  // from x = 0 it would give t = 0 and end the ray where it starts.
  const Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return from + d * t;
}

}  // namespace

void UiPainter::LoadFont(const std::string& path) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error))
    // Latin with the Vietnamese letters, since the game ships a Vietnamese locale.
    font_ = io.Fonts->AddFontFromFileTTF(path.c_str(), kFontRasterSize, nullptr, io.Fonts->GetGlyphRangesVietnamese());
  if (!font_) {
    Log::Warning("Desktop UI: cannot read the font " + path + "; using the built-in one");
    ImFontConfig config;
    config.SizePixels = kFontRasterSize * 0.5f;
    font_ = io.Fonts->AddFontDefault(&config);
  }
}

void UiPainter::Paint(const std::vector<UiDrawItem>& items, float drawable_height, float scale) const {
  drawable_height_ = drawable_height;
  scale_ = scale > 0 ? scale : 1;
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const UiDrawItem& item : items) {
    if (item.clip) {
      const Rect& c = *item.clip;
      // The flip makes the rect's top the smaller ImGui y: with height 1080 and scale 0.5, y =
      // 1000 lands at 40. The last argument intersects with the clip already in force.
      list.PushClipRect({c.xMin() * scale_, (drawable_height_ - c.yMax()) * scale_},
                        {c.xMax() * scale_, (drawable_height_ - c.yMin()) * scale_}, true);
    }
    switch (item.shape) {
      case UiShape::Quad: PaintQuad(list, item); break;
      case UiShape::Label: PaintLabel(list, item); break;
      case UiShape::Dot:
        list.AddCircleFilled({item.corners[0].x * scale_, (drawable_height_ - item.corners[0].y) * scale_},
                             item.pixelSize * scale_, ToImColor(item.color));
        break;
    }
    if (item.clip) list.PopClipRect();
  }
}

void UiPainter::PaintQuad(ImDrawList& list, const UiDrawItem& item) const {
  const auto to_im = [&](Vec2 p) { return ImVec2(p.x * scale_, (drawable_height_ - p.y) * scale_); };
  const ImU32 color = ToImColor(item.color);
  const Vec2 bl = item.corners[0], tl = item.corners[1], tr = item.corners[2], br = item.corners[3];
  if (item.imageType != ImageType::Filled || item.fillAmount >= 1) {
    if (item.rounded) {
      // A sprite reads as a picture, not a bare panel; its rect is axis-aligned in practice.
      const ImVec2 a = to_im(tl), b = to_im(br);
      const ImVec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
      list.AddRectFilled(lo, hi, color, std::min(hi.x - lo.x, hi.y - lo.y) * 0.2f);
    } else {
      list.AddQuadFilled(to_im(bl), to_im(tl), to_im(tr), to_im(br), color);
    }
    return;
  }
  const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  // Walks along the rect's own edges, so strips and fans follow a rotated rect as well.
  const auto at = [&](float u, float v) { return bl + (br - bl) * u + (tl - bl) * v; };  // share of the rect
  if (item.fillMethod == FillMethod::Horizontal || item.fillMethod == FillMethod::Vertical) {
    const bool from_far_end = item.fillOrigin == 1;
    // A fill of 0.25 covers 0 to 0.25, or 0.75 to 1 from the far end.
    const float lo = from_far_end ? 1 - fill : 0, hi = from_far_end ? 1 : fill;
    if (item.fillMethod == FillMethod::Horizontal)
      list.AddQuadFilled(to_im(at(lo, 0)), to_im(at(lo, 1)), to_im(at(hi, 1)), to_im(at(hi, 0)), color);
    else
      list.AddQuadFilled(to_im(at(0, lo)), to_im(at(0, hi)), to_im(at(1, hi)), to_im(at(1, lo)), color);
    return;
  }
  const RadialFan fan = FanOf(item.fillMethod, item.fillOrigin);
  const float sweep = fan.total * fill;
  // A counter-clockwise fill starts at the other end of the fan: for Radial90 with origin 0 and
  // half filled, clockwise runs from 90 to 45 and counter-clockwise from 0 to 45.
  const float begin = item.fillClockwise ? fan.clockwise_start : fan.clockwise_start - fan.total;
  const float direction = item.fillClockwise ? -1.0f : 1.0f;
  // A triangle spans at most 6 degrees, so a sweep of 90 takes 15; small sweeps still get two.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 6)));
  const ImVec2 centre = to_im(at(fan.centre.x, fan.centre.y));
  for (int i = 0; i < steps; ++i) {
    const float a0 = begin + direction * sweep * static_cast<float>(i) / static_cast<float>(steps);
    const float a1 = begin + direction * sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
    const Vec2 p0 = ExitOfUnitSquare(fan.centre, a0), p1 = ExitOfUnitSquare(fan.centre, a1);
    list.AddTriangleFilled(centre, to_im(at(p0.x, p0.y)), to_im(at(p1.x, p1.y)), color);
  }
}

void UiPainter::PaintLabel(ImDrawList& list, const UiDrawItem& item) const {
  if (!font_ || item.pixelSize <= 0) return;
  const float size = item.pixelSize * scale_;
  const ImU32 color = ToImColor(item.color);
  // The label's box in ImGui points; a label in the scene has only its pivot.
  float left = item.corners[0].x, right = item.corners[0].x, low = item.corners[0].y, high = item.corners[0].y;
  for (const Vec2& c : item.corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    low = std::min(low, c.y), high = std::max(high, c.y);
  }
  const float x0 = left * scale_, x1 = right * scale_;
  const float y0 = (drawable_height_ - high) * scale_, y1 = (drawable_height_ - low) * scale_;
  const float wrap = item.inWorld ? 0.0f : x1 - x0;

  // Lines after breaking at newlines and, within a rect, at its width.
  std::vector<std::string_view> lines;
  const std::string_view all(item.text);
  // The <= lets empty text and a closing newline each yield an empty line, so "a\n" counts as two
  // lines in the block height.
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find('\n', start), all.size());
    const char* cursor = all.data() + start;
    const char* const line_end = all.data() + end;
    do {
      const char* cut = wrap > 0 ? font_->CalcWordWrapPositionA(size / font_->FontSize, cursor, line_end, wrap)
                                 : line_end;
      // When nothing fits, the rest of the line is taken whole; otherwise the cursor would not
      // move and the loop would not end.
      if (cut == cursor) cut = line_end;
      lines.emplace_back(cursor, static_cast<size_t>(cut - cursor));
      cursor = cut;
      while (cursor < line_end && *cursor == ' ') ++cursor;
    } while (cursor < line_end);
    start = end + 1;
  }

  // Relies on the alignment values running row by row, three to a row: 5 gives column 2 and row 1,
  // the right of the middle row.
  const int a = static_cast<int>(item.alignment);
  const int column = a % 3;  // 0 left, 1 centre, 2 right
  const int row = a / 3;     // 0 top, 1 middle, 2 bottom
  const float block = size * static_cast<float>(lines.size());
  // A scene label is centred on its pivot: three lines of 20 start 30 above it. In a rect, a block
  // taller than the rect simply overflows.
  float y = item.inWorld ? y0 - block * 0.5f : row == 0 ? y0 : row == 1 ? (y0 + y1 - block) * 0.5f : y1 - block;
  for (std::string_view line : lines) {
    // Measured with wrapping off, since the lines are already broken. The views are not
    // null-terminated, so their ends are passed along.
    const float width = font_->CalcTextSizeA(size, 1e9f, 0, line.data(), line.data() + line.size()).x;
    const float x = item.inWorld ? x0 - width * 0.5f
                    : column == 0 ? x0
                    : column == 1 ? (x0 + x1 - width) * 0.5f
                                  : x1 - width;
    list.AddText(font_, size, {x, y}, color, line.data(), line.data() + line.size());
    y += size;
  }
}

}  // namespace plat::desktop
