#pragma once
// What the UI shows, read from the World's widgets in the order the UI
// system hits them in reverse (lower canvas sorting order first, then
// hierarchy order): rects from the same world corners the hit test uses, so
// what a player sees is what a press lands on. Labels and images under no
// canvas stand in the 3D scene and are placed through the main camera.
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

enum class UiShape { Quad, Label };

struct UiDrawItem {
  UiShape shape = UiShape::Quad;
  // Screen pixels from the bottom-left: bottom-left, top-left, top-right, bottom-right.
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
  float pixelSize = 0;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool inWorld = false;  // placed at its projected pivot, not laid out in a rect
};

// World units per point of font size for labels that stand in the scene:
// a size of 36 is one unit tall.
inline constexpr float kWorldUnitsPerFontPoint = 1.0f / 36.0f;

// Every active and enabled image and label; a toggle's check mark only
// while the toggle is on; selectable graphics tinted by their state; alpha
// from the canvas groups. `camera` places the scene's labels (none without it).
std::vector<UiDrawItem> CollectUiDrawList(const World& world, const Camera* camera);

}  // namespace plat::desktop
