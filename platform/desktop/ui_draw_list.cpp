/*
 * Flattens the images, labels and particles of a World into one list of items in screen pixels,
 * ordered back to front. What sits under a canvas uses its coordinates as pixels and is sorted by
 * canvas order, then hierarchy. Everything else is projected through the camera and sorted by
 * depth, and is left out when there is no camera. World items come first in the result, then
 * canvas items, then the toast, so the UI covers the scene.
 */
#include "platform/desktop/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toast.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_particle.h"
#include "platform/world/world.h"

namespace plat::desktop {
namespace {

// The UI system's hit order, reversed: the root's creation, then sibling
// indices down to the object; a greater key draws later, on top.
std::vector<int> HierarchyKey(const GameObject& object) {
  // Collected from the object up to the root, then reversed. A root with id 7, its child at index
  // 2 and that child's first child give {7, 2, 0}. Vectors compare element by element and a prefix
  // is smaller, so a parent {7, 2} draws before its children.
  std::vector<int> key;
  const Transform* t = &object.transform();
  for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
  key.push_back(t->gameObject().GetInstanceID());
  std::reverse(key.begin(), key.end());
  return key;
}

// The smallest upright box around the four corners, so a rotated mask clips to its bounding box
// and not to its tilted shape.
Rect ScreenBounds(const RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// An empty `a` means no clip yet, so `b` is taken whole. Rectangles that do not meet give a zero
// size, not a negative one: x ranges 0 to 10 and 20 to 30 become 20 to 20. That is still a clip,
// unlike an empty optional.
std::optional<Rect> Intersect(std::optional<Rect> a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The walk starts at the parent, so a mask does not clip a graphic on its own object. Nested masks
// narrow the clip step by step.
std::optional<Rect> MaskClip(const GameObject& object) {
  std::optional<Rect> clip;
  for (const GameObject* g = object.ParentObject(); g; g = g->ParentObject()) {
    const auto* mask = g->GetComponent<RectMask2D>();
    const auto* rt = g->GetComponent<RectTransform>();
    if (mask && mask->IsActiveAndEnabled() && rt) clip = Intersect(clip, ScreenBounds(*rt));
  }
  return clip;
}

// Fills in what does not depend on position; the caller sets corners, pixel size and clip. For an
// image, the sprite only decides whether the quad is rounded.
void Describe(const Graphic& graphic, UiDrawItem& item) {
  item.color = graphic.DrawColor();
  if (const auto* image = dynamic_cast<const plat::Image*>(&graphic)) {
    item.shape = UiShape::Quad;
    item.imageType = image->type();
    item.fillMethod = image->fillMethod();
    item.fillAmount = image->fillAmount();
    item.fillOrigin = image->fillOrigin();
    item.fillClockwise = image->fillClockwise();
    item.rounded = image->sprite() != nullptr;
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    item.shape = UiShape::Label;
    item.text = text->richText() ? RichText::StripTags(text->VisibleText()) : text->VisibleText();
    item.alignment = text->alignment();
  }
}

// A canvas item with its sort keys: `sorting` decides first, `key` breaks ties.
struct Ordered {
  int sorting;
  std::vector<int> key;
  UiDrawItem item;
};

// The outline behind a graphic: a label in the outline colour at the four
// diagonal offsets, or an image grown by the offset on every side.
std::vector<UiDrawItem> OutlineOf(const GameObject& object, const UiDrawItem& item) {
  const auto* outline = object.GetComponent<Outline>();
  if (!outline || !outline->IsActiveAndEnabled()) return {};
  // Copies spread to both sides, so the sign of the distance does not matter: (2, -2) acts like
  // (2, 2).
  const Vec2 d{std::fabs(outline->effectDistance().x), std::fabs(outline->effectDistance().y)};
  Color color = outline->effectColor();
  // The outline fades with its graphic: alpha 0.5 on both gives 0.25.
  color.a *= item.color.a;
  std::vector<UiDrawItem> copies;
  if (item.shape == UiShape::Label) {
    for (const Vec2 offset : {Vec2{-d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{d.x, d.y}, Vec2{d.x, -d.y}}) {
      UiDrawItem copy = item;
      copy.color = color;
      for (Vec2& c : copy.corners) c += offset;
      copies.push_back(std::move(copy));
    }
  } else if (item.shape == UiShape::Quad) {
    UiDrawItem copy = item;
    copy.color = color;
    // Listed in the order of the corners, bottom-left, top-left, top-right, bottom-right, so each
    // one moves outwards. A distance of 2 makes the quad 4 pixels wider and taller.
    const Vec2 grow[4] = {{-d.x, -d.y}, {-d.x, d.y}, {d.x, d.y}, {d.x, -d.y}};
    for (size_t i = 0; i < 4; ++i) copy.corners[i] += grow[i];
    copies.push_back(std::move(copy));
  }
  return copies;
}

// The dots of a particle system's live particles. `place` turns a point of
// the system's world into screen pixels (nothing behind the eye) and says
// how many pixels a unit spans there.
template <typename Place>
void AddParticles(const ParticleSystem& system, float scale, Place&& place, std::vector<UiDrawItem>& out) {
  // Local positions are scaled and then pass through the system's transform. World positions are
  // used as they are, so there `scale` changes only the dot size.
  const bool local = system.main().simulationSpace == ParticleSimulationSpace::Local;
  const Transform& t = system.transform();
  for (const Particle& p : system.particles()) {
    const Vec3 world = local ? t.TransformPoint(p.position * scale) : p.position;
    float pixels_per_unit = 0;
    const auto screen = place(world, pixels_per_unit);
    if (!screen) continue;
    UiDrawItem dot;
    dot.shape = UiShape::Dot;
    dot.color = p.startColor;
    // A dot has no quad: all four corners hold its centre, and its extent is in pixelSize.
    dot.corners.fill(*screen);
    // Half the particle's size in pixels: size 0.5 at scale 1 and 40 pixels per unit gives 10.
    dot.pixelSize = p.startSize * scale * 0.5f * pixels_per_unit;
    if (dot.pixelSize > 0 && dot.color.a > 0) out.push_back(std::move(dot));
  }
}

void AddToast(std::vector<UiDrawItem>& items) {
  const auto toast = Toast::current();
  if (!toast || toast->text.empty()) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A band near the bottom, as y grows upwards. On a 1000 x 2000 screen it spans x 80 to 920 and y
  // 160 to 280, and the label below gets a pixel size of 60.
  const Rect box = Rect::MinMaxRect(w * 0.08f, h * 0.08f, w * 0.92f, h * 0.14f);
  UiDrawItem panel;
  panel.shape = UiShape::Quad;
  panel.rounded = true;
  panel.color = {0.1f, 0.1f, 0.12f, 0.85f};
  panel.corners = {box.min(), Vec2{box.xMin(), box.yMax()}, box.max(), Vec2{box.xMax(), box.yMin()}};
  UiDrawItem label = panel;
  label.shape = UiShape::Label;
  label.rounded = false;
  label.color = Color::White();
  label.text = toast->text;
  label.alignment = TextAlignment::Center;
  label.pixelSize = box.height * 0.5f;
  // The panel goes in first so that the label draws over it.
  items.push_back(std::move(panel));
  items.push_back(std::move(label));
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList(const World& world, const Camera* camera) {
  std::set<int32_t> hidden;  // check marks of toggles that are off
  // A graphic does not say which control uses it, so the controls are gone through first. A
  // disabled toggle hides nothing, even when it is off.
  for (const Toggle* toggle : world.FindObjectsOfType<Toggle>())
    if (toggle->IsActiveAndEnabled() && !toggle->isOn() && toggle->graphic())
      hidden.insert(toggle->graphic()->GetInstanceID());
  std::map<int32_t, Color> tints;
  // If several active controls share a target, the one visited last sets its tint.
  for (const Selectable* selectable : world.FindObjectsOfType<Selectable>())
    if (selectable->IsActiveAndEnabled())
      if (const Graphic* target = selectable->targetGraphic()) tints[target->GetInstanceID()] = selectable->CurrentTint();

  std::vector<std::pair<float, UiDrawItem>> in_world;  // with their depth
  std::vector<Ordered> on_screen;
  for (Graphic* graphic : world.FindObjectsOfType<Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || hidden.contains(graphic->GetInstanceID())) continue;
    if (!dynamic_cast<const plat::Image*>(graphic) && !dynamic_cast<const Text*>(graphic)) continue;
    UiDrawItem item;
    Describe(*graphic, item);
    if (auto tint = tints.find(graphic->GetInstanceID()); tint != tints.end()) item.color = item.color * tint->second;
    // Tested after the tint and the tag stripping, so a graphic made invisible by its tint, or a
    // label left with no text, is dropped too.
    if (item.color.a <= 0 || (item.shape == UiShape::Label && item.text.empty())) continue;
    const Transform& t = graphic->transform();
    const RectTransform* rt = graphic->GetComponent<RectTransform>();
    const auto* text = dynamic_cast<const Text*>(graphic);

    if (const Canvas* canvas = graphic->canvas()) {
      if (!rt) continue;
      const auto c = rt->GetWorldCorners();
      for (size_t i = 0; i < 4; ++i) item.corners[i] = c[i].xy();
      if (text) item.pixelSize = text->fontSize() * t.lossyScale().y;
      // Set before the outline copies are made, so they are clipped like the graphic itself.
      item.clip = MaskClip(graphic->gameObject());
      const int sorting = canvas->EffectiveSortingOrder();
      const std::vector<int> key = HierarchyKey(graphic->gameObject());
      for (UiDrawItem& copy : OutlineOf(graphic->gameObject(), item)) on_screen.push_back({sorting, key, std::move(copy)});
      on_screen.push_back({sorting, key, std::move(item)});
      continue;
    }
    if (!camera) continue;
    const Vec3 pivot = camera->WorldToScreenPoint(t.position());
    if (pivot.z <= camera->nearClipPlane()) continue;  // behind the eye
    item.inWorld = true;
    if (text) {
      const float height = text->fontSize() * kWorldUnitsPerFontPoint * t.lossyScale().y;
      // The label's height is projected along the camera's up direction and measured in pixels, so
      // it shrinks with distance. Pivot (100, 200) and top (100, 230) give 30.
      const Vec3 top = camera->WorldToScreenPoint(t.position() + camera->transform().up() * height);
      item.pixelSize = (top.xy() - pivot.xy()).Length();
      item.corners.fill(pivot.xy());
    } else if (rt) {
      const auto c = rt->GetWorldCorners();
      for (size_t i = 0; i < 4; ++i) item.corners[i] = camera->WorldToScreenPoint(c[i]).xy();
    }
    for (UiDrawItem& copy : OutlineOf(graphic->gameObject(), item)) in_world.emplace_back(pivot.z, std::move(copy));
    in_world.emplace_back(pivot.z, std::move(item));
  }

  for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (!system->IsActiveAndEnabled() || system->particles().empty()) continue;
    std::vector<UiDrawItem> dots;
    if (const Canvas* canvas = Canvas::Of(system->gameObject())) {
      // Under a canvas the world is screen pixels; a UI particle scales its systems.
      const auto* ui = system->GetComponentInParent<UIParticle>();
      AddParticles(*system, ui ? ui->scale() : 1.0f, [](Vec3 p, float& ppu) -> std::optional<Vec2> {
        // One unit is one pixel here, and no point is rejected, as no camera is involved.
        ppu = 1;
        return p.xy();
      }, dots);
      const int sorting = canvas->EffectiveSortingOrder();
      const std::vector<int> key = HierarchyKey(system->gameObject());
      for (UiDrawItem& dot : dots) {
        dot.clip = MaskClip(system->gameObject());
        on_screen.push_back({sorting, key, std::move(dot)});
      }
    } else if (camera) {
      const Vec3 up = camera->transform().up();
      AddParticles(*system, 1.0f, [&](Vec3 p, float& ppu) -> std::optional<Vec2> {
        const Vec3 s = camera->WorldToScreenPoint(p);
        if (s.z <= camera->nearClipPlane()) return std::nullopt;
        // The pixels that one unit along the camera's up direction covers at this particle, so
        // nearer dots come out larger.
        ppu = (camera->WorldToScreenPoint(p + up).xy() - s.xy()).Length();
        return s.xy();
      }, dots);
      // All dots of a system share one depth, taken from the system's own position, so they stay
      // together in the order.
      const float depth = Vec3::Dot(system->transform().position() - camera->transform().position(),
                                    camera->transform().forward());
      for (UiDrawItem& dot : dots) in_world.emplace_back(depth, std::move(dot));
    }
  }

  // Farthest first. The sorts must be stable: an outline is added just before its graphic with
  // equal keys, and only insertion order keeps it behind.
  std::stable_sort(in_world.begin(), in_world.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::stable_sort(on_screen.begin(), on_screen.end(), [](const Ordered& a, const Ordered& b) {
    if (a.sorting != b.sorting) return a.sorting < b.sorting;
    return a.key < b.key;
  });
  std::vector<UiDrawItem> items;
  items.reserve(in_world.size() + on_screen.size());
  for (auto& [depth, item] : in_world) items.push_back(std::move(item));
  for (Ordered& o : on_screen) items.push_back(std::move(o.item));
  // Added after sorting, so it stays on top whatever order a canvas has.
  AddToast(items);
  return items;
}

}  // namespace plat::desktop
