#pragma once
// What the UI shows, read from the World's widgets in the order the UI
// system hits them in reverse (lower canvas sorting order first, then
// hierarchy order): rects from the same world corners the hit test uses, so
// what a player sees is what a press lands on. Labels, images and particles
// under no canvas stand in the 3D scene and are placed through the main
// camera; the platform's toast message comes last, over everything.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace plat {
class Camera;
class World;
}  // namespace plat

namespace plat::desktop {

enum class UiShape { Quad, Label, Dot };

struct UiDrawItem {
  UiShape shape = UiShape::Quad;
  // Screen pixels from the bottom-left: bottom-left, top-left, top-right,
  // bottom-right (a dot: its centre first).
  std::array<Vec2, 4> corners{};
  Color color = Color::White();
  std::optional<Rect> clip;  // screen pixels; from the masks above

  // Quads: how much of the image shows.
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool rounded = false;  // a sprite: drawn with rounded corners to read as a picture

  // Labels: visible text without its tags.
  std::string text;
  float pixelSize = 0;  // labels: the line height; dots: the radius
  TextAlignment alignment = TextAlignment::TopLeft;
  bool inWorld = false;  // placed at its projected pivot, not laid out in a rect
};

// World units per point of font size for labels that stand in the scene:
// a size of 36 is one unit tall.
inline constexpr float kWorldUnitsPerFontPoint = 1.0f / 36.0f;

// Every active and enabled image and label, each after its outline when it
// has one; a toggle's check mark only while the toggle is on; selectable
// graphics tinted by their state; alpha from the canvas groups; the live
// particles of every playing system. `camera` places what stands in the
// scene (none of it without a camera).
std::vector<UiDrawItem> CollectUiDrawList(const World& world, const Camera* camera);

}  // namespace plat::desktop
