/*
 * Turns a mesh that is only a name, bounds and a colour into a detailed model of about the same
 * size. ModelShapes checks its cache first; when an entry is new or stale it parses the name, and
 * BuildModelShape passes the bounds, wrapped in a Fit, to the builder for that kind. The builders
 * place their solids as shares of the box's width, height and footprint, so a model scales with
 * its bounds. A mesh whose name does not parse comes back unchanged.
 */
#include "platform/desktop/model_shapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/mesh_builder.h"

namespace plat::desktop {
namespace {

// Fixed tints for details that keep their colour whatever colour the described mesh has.
constexpr Color kRecess{0.45f, 0.45f, 0.45f, 1};
constexpr Color kPlaceRim{0.72f, 0.72f, 0.72f, 1};
constexpr Color kBadge{0.97f, 0.96f, 0.92f, 1};
constexpr Color kLidRim{0.96f, 0.95f, 0.92f, 1};
constexpr Color kSipHole{0.15f, 0.12f, 0.10f, 1};
constexpr Color kMark{0.88f, 0.88f, 0.90f, 1};
constexpr Color kPadlock{0.96f, 0.76f, 0.20f, 1};

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The box a shape fills.
struct Fit {
  Vec3 min, size;
  float cx, cz, footprint;  // centre in x and z; the smaller of width and depth
  explicit Fit(Vec3 lo, Vec3 hi)
      : min(lo), size(hi - lo), cx((lo.x + hi.x) * 0.5f), cz((lo.z + hi.z) * 0.5f),
        footprint(std::min(hi.x - lo.x, hi.z - lo.z)) {}
  // The middle of the box at a share of its height. RoundedSlab takes its centre, so a slab of 0.5
  // h standing on the floor needs Base(0.25); Frustum and Plate take their underside.
  Vec3 Base(float y_share = 0) const { return {cx, min.y + size.y * y_share, cz}; }
};

// The angle falls from the start, so points run clockwise with x to the right and z up the page,
// the order the other outlines here keep too. Few segments give polygons: 4 from 90 degrees is a
// diamond.
std::vector<Vec2> Circle(float radius, int segments, float start_degrees = 90) {
  std::vector<Vec2> points;
  for (int i = 0; i < segments; ++i) {
    const float a = (start_degrees - 360.0f * static_cast<float>(i) / static_cast<float>(segments)) * kDeg2Rad;
    points.push_back({std::cos(a) * radius, std::sin(a) * radius});
  }
  return points;
}

// One outline per look, each covering its centre, so a colour also reads by its shape.
std::vector<Vec2> EmblemOutline(int look, float r) {
  // The second modulo brings negative looks into 0 to 7: -1 % 8 is -1, and adding 8 gives 7, the
  // heart. Look 8 wraps to 0.
  switch (((look % 8) + 8) % 8) {
    case 0: return Circle(r, 24);
    case 1: return Circle(r, 4);                  // diamond
    case 2: return Circle(r * 1.15f, 3);          // triangle
    case 3: {                                     // star
      std::vector<Vec2> star;
      for (int i = 0; i < 10; ++i) {
        const float a = (90.0f - 36.0f * static_cast<float>(i)) * kDeg2Rad;
        const float radius = i % 2 == 0 ? r * 1.1f : r * 0.45f;
        star.push_back({std::cos(a) * radius, std::sin(a) * radius});
      }
      return star;
    }
    case 4: return Circle(r, 6);                  // hexagon
    // Starting at 45 degrees puts the corners on the diagonals, so the sides lie along x and z,
    // each 1.1 r * 0.707 = 0.78 r from the centre.
    case 5: return Circle(r * 1.1f, 4, 45);       // square
    case 6: {                                     // plus
      const float a = r, b = r * 0.36f;
      return {{-b, a}, {b, a}, {b, b}, {a, b}, {a, -b}, {b, -b}, {b, -a}, {-b, -a}, {-b, -b}, {-a, -b}, {-a, b}, {-b, b}};
    }
    default: {                                    // heart
      std::vector<Vec2> heart;
      for (int i = 0; i < 32; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 32.0f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve spans -16 to 16 in x, hence the division. Its notch is at y = 5 and its tip at
        // -17; adding 2 gives 7 and -15, which keeps the centre well inside, as Plate needs.
        heart.push_back({x * r / 16.0f, (y + 2) * r / 16.0f});
      }
      return heart;
    }
  }
}

// A thin bar from a to b (x, z) lying on a surface at height y.
void Stroke(MeshBuilder& b, float y, Vec2 from, Vec2 to, float width, float height, Color color) {
  const Vec2 along = (to - from).Normalized();
  // The direction turned a quarter and scaled to half the width, so the four corners go clockwise
  // like the other outlines.
  const Vec2 side{-along.y * width * 0.5f, along.x * width * 0.5f};
  const Vec2 mid = (from + to) * 0.5f;
  b.Plate({mid.x, y, mid.y}, {from - mid + side, to - mid + side, to - mid - side, from - mid - side}, height, color);
}

void BuildBoxBody(MeshBuilder& b, const Fit& f, int type, Color color) {
  const float w = f.size.x, d = f.size.z, h = f.size.y;
  const float radius = 0.08f * f.footprint;
  b.RoundedSlab(f.Base(0.25f), {w, 0.5f * h, d}, radius, color);
  // The rim: four walls standing inside the rounded corners.
  const float inset = 0.3f * radius, thick = 0.06f * f.footprint, wall = 0.22f * h;
  const float y = f.min.y + 0.5f * h + wall * 0.5f;
  // An inset of 0.3 radius is just enough for the walls' square corners to stay within the rounded
  // ones: the arc cuts a diagonal corner at 1 - 0.707 = 0.293 of the radius. A smaller share would
  // let them stick out.
  const float x0 = f.min.x + inset, x1 = f.min.x + w - inset, z0 = f.min.z + inset, z1 = f.min.z + d - inset;
  b.Box({f.cx, y, z0 + thick * 0.5f}, {x1 - x0, wall, thick}, color);
  b.Box({f.cx, y, z1 - thick * 0.5f}, {x1 - x0, wall, thick}, color);
  // The side walls are shorter by two thicknesses, so they meet the front and back walls without
  // overlapping.
  b.Box({x0 + thick * 0.5f, y, f.cz}, {thick, wall, z1 - z0 - 2 * thick}, color);
  b.Box({x1 - thick * 0.5f, y, f.cz}, {thick, wall, z1 - z0 - 2 * thick}, color);
  // The cup places on the floor, in rows of the grid's columns, front row first.
  const PlaceGrid grid = PlaceGridOfBoxType(type);
  // Rounds up, so a partly filled last row still counts: 10 places in 5 columns give (10 + 4) / 5
  // = 2 rows.
  const int rows = (grid.places + grid.columns - 1) / grid.columns;
  const float place = std::min(w / static_cast<float>(grid.columns), d / static_cast<float>(rows)) * 0.36f;
  // Lifted slightly off the slab's top, or the flat rings and discs would flicker against it at
  // equal depth.
  const float floor = f.min.y + 0.5f * h + 0.003f;
  for (int i = 0; i < grid.places; ++i) {
    const int column = i % grid.columns, row = i / grid.columns;
    // The centre of the column's cell, measured from the middle of the box: with 3 columns the
    // offsets are -w/3, 0 and w/3.
    const float x = f.cx + ((static_cast<float>(column) + 0.5f) / static_cast<float>(grid.columns) - 0.5f) * w;
    const float z = rows == 1 ? f.cz : f.cz + ((static_cast<float>(row) + 0.5f) / static_cast<float>(rows) - 0.5f) * d;
    b.Ring({x, floor, z}, place * 0.75f, place, kPlaceRim);
    b.Disc({x, floor, z}, place * 0.75f, kRecess);
  }
}

void BuildBoxHidden(MeshBuilder& b, const Fit& f, Color color) {
  const float h = f.size.y;
  b.RoundedSlab(f.Base(0.36f), {f.size.x, 0.72f * h, f.size.z}, 0.08f * f.footprint, color);
  // The lid's seam, and a question mark on top: this box keeps its colour to itself.
  b.RoundedSlab(f.Base(0.62f), {f.size.x * 1.02f, 0.05f * h, f.size.z * 1.02f}, 0.08f * f.footprint, Scaled(color, 0.7f));
  // The mark lies flat and reads with z up. Its hook runs clockwise from 160 to -90 degrees,
  // ending at the bottom of the arc on the centre line; one more point extends it straight down as
  // the stem, and the dot sits below that.
  const float top = f.min.y + 0.72f * h, s = 0.28f * f.footprint, line = 0.09f * f.footprint, raise = 0.01f;
  std::vector<Vec2> hook;
  for (int i = 0; i <= 8; ++i) {
    const float a = (160.0f - 250.0f * static_cast<float>(i) / 8.0f) * kDeg2Rad;
    hook.push_back({f.cx + std::cos(a) * s * 0.5f, f.cz + s * 0.45f + std::sin(a) * s * 0.5f});
  }
  hook.push_back({f.cx, f.cz - s * 0.35f});
  for (size_t i = 0; i + 1 < hook.size(); ++i) Stroke(b, top, hook[i], hook[i + 1], line, raise, kMark);
  b.Frustum({f.cx, top, f.cz - s * 0.75f}, line * 0.7f, line * 0.7f, raise, kMark, false, true, 12);
}

void BuildLogo(MeshBuilder& b, const Fit& f, int look, Color color) {
  const float r = 0.34f * f.footprint;
  // Flat bounds still give a badge with some thickness.
  const float thick = std::max(f.size.y, 0.01f);
  // The badge's 1.18 r leaves a margin round the widest outline, the triangle at 1.15 r. Badge and
  // emblem each take half the thickness.
  b.Frustum(f.Base(), r * 1.18f, r * 1.18f, thick * 0.5f, kBadge, true, true, 28);
  b.Plate(f.Base() + Vec3{0, thick * 0.5f, 0}, EmblemOutline(look, r), thick * 0.5f, color);
}

void BuildCup(MeshBuilder& b, const Fit& f, Color color) {
  const float w = f.footprint, h = f.size.y;
  const Vec3 base = f.Base();
  // No top cap, because the lid's rim covers the opening.
  b.Frustum(base, 0.34f * w, 0.44f * w, 0.78f * h, color, true, false);
  // The sleeve: a darker band round the middle of the cup.
  const auto radius_at = [&](float share) { return (0.34f + (0.44f - 0.34f) * share / 0.78f) * w; };
  // The sleeve follows the cup's slope, 0.015 w outside it. The wall widens from 0.34 w to 0.44 w
  // over 0.78 h, so at 0.30 h its radius is about 0.378 w and at 0.58 h about 0.414 w.
  b.Frustum(base + Vec3{0, 0.30f * h, 0}, radius_at(0.30f) + 0.015f * w, radius_at(0.58f) + 0.015f * w, 0.28f * h,
            Scaled(color, 0.78f), false, false);
  b.Frustum(base + Vec3{0, 0.78f * h, 0}, 0.47f * w, 0.47f * w, 0.08f * h, kLidRim);
  b.Frustum(base + Vec3{0, 0.86f * h, 0}, 0.45f * w, 0.36f * w, 0.12f * h, color);
  b.Disc(base + Vec3{0, 0.98f * h + 0.002f, -0.2f * w}, 0.07f * w, kSipHole, true, 12);
}

void BuildBarSlot(MeshBuilder& b, const Fit& f, Color color) {
  const float h = f.size.y;
  b.RoundedSlab(f.Base(0.375f), {f.size.x, 0.75f * h, f.size.z}, 0.12f * f.footprint, color);
  // A lighter mat where the box lands.
  b.RoundedSlab(f.Base(0.8f), {f.size.x * 0.8f, 0.1f * h, f.size.z * 0.8f}, 0.1f * f.footprint,
                Color::Lerp(color, Color::White(), 0.35f));
}

void BuildBarLock(MeshBuilder& b, const Fit& f, Color color) {
  const float h = f.size.y;
  b.RoundedSlab(f.Base(0.35f), {f.size.x, 0.7f * h, f.size.z}, 0.12f * f.footprint, color);
  // A padlock on the cover: the body, and the shackle as an arch of strokes.
  const float top = f.min.y + 0.7f * h, s = 0.35f * f.footprint;
  // The cover ends at 0.7 h, so a cap of 0.25 h keeps the padlock inside the bounds even when the
  // box is very flat.
  const float raise = std::min(0.04f * f.footprint, 0.25f * h);
  b.Box({f.cx, top + raise * 0.5f, f.cz - s * 0.2f}, {s, raise, s * 0.7f}, kPadlock);
  std::vector<Vec2> arch;
  for (int i = 0; i <= 8; ++i) {
    // The half circle is centred on the body's back edge, since -0.2 s + 0.35 s = 0.15 s, so both
    // ends of the shackle meet the body.
    const float a = (180.0f - 180.0f * static_cast<float>(i) / 8.0f) * kDeg2Rad;
    arch.push_back({f.cx + std::cos(a) * s * 0.32f, f.cz + s * 0.15f + std::sin(a) * s * 0.32f});
  }
  for (size_t i = 0; i + 1 < arch.size(); ++i) Stroke(b, top, arch[i], arch[i + 1], s * 0.12f, raise, kPadlock);
}

void BuildTunnel(MeshBuilder& b, const Fit& f, Color color) {
  // An arch over its opening, which faces the viewer (-z): two piers and a roof.
  const float w = f.size.x, h = f.size.y, d = f.size.z;
  const float pier = 0.18f * w;
  b.Box({f.min.x + pier * 0.5f, f.min.y + 0.4f * h, f.cz}, {pier, 0.8f * h, d}, color);
  b.Box({f.min.x + w - pier * 0.5f, f.min.y + 0.4f * h, f.cz}, {pier, 0.8f * h, d}, color);
  b.RoundedSlab(f.Base(0.9f), {w, 0.2f * h, d}, 0.1f * f.footprint, Scaled(color, 0.85f));
  b.Box({f.cx, f.min.y + 0.01f, f.cz}, {w - 2 * pier, 0.02f, d}, Scaled(color, 0.35f));  // the dark inside
}

}  // namespace

std::optional<ModelName> ParseModelName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ModelKind>, 7> kPrefixes{{
      {"BoxBody", ModelKind::BoxBody},
      {"BoxHidden", ModelKind::BoxHidden},
      {"Logo", ModelKind::Logo},
      {"Cup", ModelKind::Cup},
      {"BarSlotLock", ModelKind::BarLock},  // before "BarSlot", which it starts with
      {"BarSlot", ModelKind::BarSlot},
      {"Tunnel", ModelKind::Tunnel},
  }};
  for (const auto& [prefix, kind] : kPrefixes) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    ModelName parsed{kind, 0};
    if (digits.empty()) return parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.number);
    // The rest of the name must be one whole non-negative number. "Cup3x", "Cup-1" and a number
    // too big for int fail here and go on to the next prefix, ending as no model.
    if (error == std::errc() && end == digits.data() + digits.size() && parsed.number >= 0) return parsed;
  }
  return std::nullopt;
}

PlaceGrid PlaceGridOfBoxType(int type) {
  switch (type) {
    case 1: return {6, 3};
    case 2: return {10, 5};
    default: return {4, 2};
  }
}

MeshRef BuildModelShape(const ModelName& name, Vec3 min, Vec3 max, Color color) {
  MeshBuilder b;
  const Fit fit(min, max);
  switch (name.kind) {
    case ModelKind::BoxBody: BuildBoxBody(b, fit, name.number, color); break;
    case ModelKind::BoxHidden: BuildBoxHidden(b, fit, color); break;
    case ModelKind::Logo: BuildLogo(b, fit, name.number, color); break;
    case ModelKind::Cup: BuildCup(b, fit, color); break;
    case ModelKind::BarSlot: BuildBarSlot(b, fit, color); break;
    case ModelKind::BarLock: BuildBarLock(b, fit, color); break;
    case ModelKind::Tunnel: BuildTunnel(b, fit, color); break;
  }
  return b.Build("Shape");
}

MeshRef ModelShapes::ShapeFor(const MeshRef& described) {
  if (!described) return nullptr;
  Entry& entry = entries_[described.get()];
  // The key is a bare address, which a new mesh can reuse after the old one dies; comparing the
  // weak pointer catches that, and the version catches changes to a living mesh. A new entry has
  // an empty source, so it is always filled.
  if (entry.source.lock() != described || entry.version != described->version()) {
    entry.source = described;
    entry.version = described->version();
    entry.shape.reset();
    // Names without a shape and empty meshes leave the entry's shape null, so that answer is
    // cached as well. Only the first vertex's colour counts.
    if (auto name = ParseModelName(described->name()); name && described->vertexCount() > 0) {
      const Color color = described->colors().empty() ? Color::White() : described->colors().front();
      entry.shape = BuildModelShape(*name, described->boundsMin(), described->boundsMax(), color);
      entry.shape->SetName(described->name());
    }
  }
  return entry.shape ? entry.shape : described;
}

void ModelShapes::Prune() {
  // Also lets go of the shape built for the dead mesh.
  std::erase_if(entries_, [](const auto& e) { return e.second.source.expired(); });
}

}  // namespace plat::desktop
