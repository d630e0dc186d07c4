#pragma once
// Builds meshes out of simple solids (boxes, rounded slabs, cylinders, discs)
// for the models that the game's templates name. Every solid gets its own
// vertices with flat or smooth normals as fits its shape, a vertex colour
// (the material colour multiplies it), and triangles wound clockwise seen
// from outside, as the engine's meshes are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace plat::desktop {

class MeshBuilder {
 public:
  // A flat quad; a, b, c, d go clockwise seen from the side `normal` points to.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color = Color::White());
  // An axis-aligned box.
  void Box(Vec3 center, Vec3 size, Color color = Color::White());
  // A slab whose four vertical edges are rounded with `radius` (the top and
  // bottom faces are rounded rectangles).
  void RoundedSlab(Vec3 center, Vec3 size, float radius, Color color = Color::White(), int corner_segments = 4);
  // A vertical frustum standing on `base`: radii at the bottom and top,
  // optionally capped.
  void Frustum(Vec3 base, float bottom_radius, float top_radius, float height, Color color = Color::White(),
               bool cap_bottom = true, bool cap_top = true, int segments = 24);
  // A horizontal disc facing up (or down).
  void Disc(Vec3 center, float radius, Color color = Color::White(), bool facing_up = true, int segments = 24);
  // A flat horizontal plate with the outline of `points` (x, z around
  // `center`, in order round the centre, every point seen from the centre),
  // `height` thick, its base at center.y.
  void Plate(Vec3 center, const std::vector<Vec2>& points, float height, Color color = Color::White());
  // A horizontal ring between two radii, facing up.
  void Ring(Vec3 center, float inner_radius, float outer_radius, Color color = Color::White(), int segments = 24);

  bool empty() const { return vertices_.empty(); }
  MeshRef Build(std::string name) const;

 private:
  int32_t AddVertex(Vec3 position, Vec3 normal, Color color);
  void Triangle(int32_t a, int32_t b, int32_t c);

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<int32_t> triangles_;
};

}  // namespace plat::desktop
