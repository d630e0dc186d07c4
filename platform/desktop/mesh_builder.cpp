/*
 * Builds simple coloured solids by appending to shared vertex and index arrays. The shape methods
 * add vertices with their normals first and then join them through Triangle, which settles the
 * winding, so shapes can list corners in either direction. Calls accumulate: several shapes end up
 * in one mesh when Build copies the arrays out.
 */
#include "platform/desktop/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace plat::desktop {
namespace {

// A unit direction in the xz plane: angle 0 points along +x and a quarter turn along +z.
Vec3 Around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

}  // namespace

// The three arrays grow together, so one index serves position, normal and colour. The index
// returned stays valid, as vertices are only appended.
int32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color color) {
  vertices_.push_back(position);
  normals_.push_back(normal);
  colors_.push_back(color);
  return static_cast<int32_t>(vertices_.size() - 1);
}

// The engine's front faces have cross(b - a, c - a) along their normal; the
// order is fixed here from the vertex normals so no caller has to get it right.
void MeshBuilder::Triangle(int32_t a, int32_t b, int32_t c) {
  const auto at = [&](int32_t i) { return vertices_[static_cast<size_t>(i)]; };
  // With a at the origin, b at (1, 0, 0) and c at (0, 0, 1), the cross product is (0, -1, 0). Up
  // normals sum to (0, 3, 0), the dot product is -3, and b and c are swapped. A zero-area triangle
  // gives 0 and is kept as passed.
  const Vec3 face = Vec3::Cross(at(b) - at(a), at(c) - at(a));
  const Vec3 normal = normals_[static_cast<size_t>(a)] + normals_[static_cast<size_t>(b)] +
                      normals_[static_cast<size_t>(c)];
  if (Vec3::Dot(face, normal) < 0) std::swap(b, c);
  triangles_.insert(triangles_.end(), {a, b, c});
}

// The corners must follow the outline, since the quad is split along the diagonal from a to c. Its
// four vertices are its own, so neighbouring quads keep a hard edge between them.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color) {
  const int32_t ia = AddVertex(a, normal, color), ib = AddVertex(b, normal, color);
  const int32_t ic = AddVertex(c, normal, color), id = AddVertex(d, normal, color);
  Triangle(ia, ib, ic);
  Triangle(ia, ic, id);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
  const Vec3 h = size * 0.5f;
  // Maps signs to a corner: for size (2, 4, 6), p(-1, 1, -1) is the centre plus (-1, 2, -3). The
  // six faces share no vertices, which makes 24 in all.
  const auto p = [&](float x, float y, float z) { return center + Vec3{x * h.x, y * h.y, z * h.z}; };
  Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), Vec3::Up(), color);
  Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), Vec3::Down(), color);
  Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), Vec3::Back(), color);
  Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), Vec3::Forward(), color);
  Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), Vec3::Left(), color);
  Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), Vec3::Right(), color);
}

void MeshBuilder::RoundedSlab(Vec3 center, Vec3 size, float radius, Color color, int corner_segments) {
  const Vec3 h = size * 0.5f;
  // A radius above half the shorter side would push the corner centres past each other: size (4,
  // 1, 2) with radius 3 is cut to 1, which rounds the short ends fully.
  const float r = std::clamp(radius, 0.0f, std::min(h.x, h.z));
  const int steps = std::max(1, corner_segments);
  // The outline in xz, going round once; each point with its outward direction.
  struct Edge {
    Vec3 point, out;
  };
  std::vector<Edge> outline;
  // Listed by quadrant from +x +z onward, to match the quarter turn each corner sweeps in the loop
  // below.
  const Vec3 corners[4] = {{h.x - r, 0, h.z - r}, {-(h.x - r), 0, h.z - r}, {-(h.x - r), 0, -(h.z - r)},
                           {h.x - r, 0, -(h.z - r)}};
  for (int corner = 0; corner < 4; ++corner)
    for (int s = 0; s <= steps; ++s) {
      // Corner 1 at step 2 of 4 gives 1.5 quarter turns, or 135 degrees. Both ends of each sweep
      // are included, so one corner ends and the next begins with the same direction, which keeps
      // the straight wall between them flat.
      const float angle = (static_cast<float>(corner) + static_cast<float>(s) / static_cast<float>(steps)) * kPi * 0.5f;
      const Vec3 out = Around(angle);
      outline.push_back({corners[corner] + out * r, out});
    }
  const Vec3 top = center + Vec3{0, h.y, 0}, bottom = center - Vec3{0, h.y, 0};
  const int32_t top_centre = AddVertex(top, Vec3::Up(), color);
  const int32_t bottom_centre = AddVertex(bottom, Vec3::Down(), color);
  const size_t n = outline.size();
  std::vector<int32_t> top_ring, bottom_ring;
  for (const Edge& e : outline) {
    top_ring.push_back(AddVertex(top + e.point, Vec3::Up(), color));
    bottom_ring.push_back(AddVertex(bottom + e.point, Vec3::Down(), color));
  }
  for (size_t i = 0; i < n; ++i) {
    // Wraps the last point to the first, closing the caps and the wall.
    const size_t j = (i + 1) % n;
    Triangle(top_centre, top_ring[i], top_ring[j]);
    Triangle(bottom_centre, bottom_ring[i], bottom_ring[j]);
    const Edge& a = outline[i];
    const Edge& b = outline[j];
    // The wall gets its own vertices with outward normals. Sharing those of the caps, which point
    // up or down, would smear the light over the rim.
    const int32_t a_low = AddVertex(bottom + a.point, a.out, color), a_high = AddVertex(top + a.point, a.out, color);
    const int32_t b_low = AddVertex(bottom + b.point, b.out, color), b_high = AddVertex(top + b.point, b.out, color);
    Triangle(a_low, a_high, b_high);
    Triangle(a_low, b_high, b_low);
  }
}

void MeshBuilder::Frustum(Vec3 base, float bottom_radius, float top_radius, float height, Color color,
                          bool cap_bottom, bool cap_top, int segments) {
  const int n = std::max(3, segments);
  // The side's normal leans by the slope of the wall.
  const float slope = height > 0 ? (bottom_radius - top_radius) / height : 0;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
    const Vec3 d0 = Around(a0), d1 = Around(a1);
    const Vec3 n0 = (d0 + Vec3{0, slope, 0}).Normalized(), n1 = (d1 + Vec3{0, slope, 0}).Normalized();
    const int32_t low0 = AddVertex(base + d0 * bottom_radius, n0, color);
    const int32_t high0 = AddVertex(base + d0 * top_radius + Vec3{0, height, 0}, n0, color);
    const int32_t low1 = AddVertex(base + d1 * bottom_radius, n1, color);
    const int32_t high1 = AddVertex(base + d1 * top_radius + Vec3{0, height, 0}, n1, color);
    Triangle(low0, high0, high1);
    // With a top radius of 0 both high points coincide: the triangle before this one has no area,
    // and this one alone forms the cone's side.
    Triangle(low0, high1, low1);
  }
  // The caps take the clamped n, so their rim points line up with the wall.
  if (cap_bottom) Disc(base, bottom_radius, color, false, n);
  if (cap_top) Disc(base + Vec3{0, height, 0}, top_radius, color, true, n);
}

void MeshBuilder::Disc(Vec3 center, float radius, Color color, bool facing_up, int segments) {
  const int n = std::max(3, segments);
  const Vec3 normal = facing_up ? Vec3::Up() : Vec3::Down();
  const int32_t middle = AddVertex(center, normal, color);
  std::vector<int32_t> rim;
  for (int i = 0; i < n; ++i)
    rim.push_back(AddVertex(center + Around(2 * kPi * static_cast<float>(i) / static_cast<float>(n)) * radius,
                            normal, color));
  // The same loop serves both facings, because Triangle turns each one to match the normal. The
  // modulo joins the last rim point to the first.
  for (int i = 0; i < n; ++i) Triangle(middle, rim[static_cast<size_t>(i)], rim[static_cast<size_t>((i + 1) % n)]);
}

void MeshBuilder::Plate(Vec3 center, const std::vector<Vec2>& points, float height, Color color) {
  const size_t n = points.size();
  // Fewer than three points enclose no area, so nothing is added.
  if (n < 3) return;
  const Vec3 top = center + Vec3{0, height, 0};
  const int32_t top_middle = AddVertex(top, Vec3::Up(), color);
  const int32_t bottom_middle = AddVertex(center, Vec3::Down(), color);
  std::vector<int32_t> top_rim, bottom_rim;
  // Points are offsets from the centre, their y used as z. Both faces are fans around the centre,
  // so the outline must be such that straight lines from there to its edges stay inside.
  for (const Vec2& p : points) {
    top_rim.push_back(AddVertex(top + Vec3{p.x, 0, p.y}, Vec3::Up(), color));
    bottom_rim.push_back(AddVertex(center + Vec3{p.x, 0, p.y}, Vec3::Down(), color));
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    Triangle(top_middle, top_rim[i], top_rim[j]);
    Triangle(bottom_middle, bottom_rim[i], bottom_rim[j]);
    const Vec3 a{points[i].x, 0, points[i].y}, b{points[j].x, 0, points[j].y};
    // For a = (1, 0, 1) and b = (1, 0, -1) this gives (-1, 0, 0). The sum a + b is (2, 0, 0), the
    // dot product is negative, and the normal is flipped to +x.
    const Vec3 out = Vec3::Cross(Vec3::Up(), b - a).Normalized();
    // Outward is away from the centre whichever way the points go round.
    const Vec3 side = Vec3::Dot(out, a + b) < 0 ? -out : out;
    Quad(center + a, top + a, top + b, center + b, side, color);
  }
}

// A flat band with upward normals and no underside or thickness. Each segment is a separate quad,
// which costs 4 vertices per segment.
void MeshBuilder::Ring(Vec3 center, float inner_radius, float outer_radius, Color color, int segments) {
  const int n = std::max(3, segments);
  for (int i = 0; i < n; ++i) {
    const Vec3 d0 = Around(2 * kPi * static_cast<float>(i) / static_cast<float>(n));
    const Vec3 d1 = Around(2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n));
    Quad(center + d0 * inner_radius, center + d0 * outer_radius, center + d1 * outer_radius,
         center + d1 * inner_radius, Vec3::Up(), color);
  }
}

// Copies the arrays, so the builder can go on adding shapes or build again without changing a mesh
// already handed out.
MeshRef MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetColors(colors_);
  mesh->SetTriangles(triangles_);
  return mesh;
}

}  // namespace plat::desktop
