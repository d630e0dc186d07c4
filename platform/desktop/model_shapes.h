#pragma once
// The models the game's templates name, built as procedural shapes. A
// template describes a model by a named mesh ("BoxBody1", "Cup3", "Logo5")
// whose bounds give its size and whose vertex colour gives its colour; the
// backend draws the shape of that name fitted into those bounds in that
// colour, so the scene keeps its sizes, colours and colliders and the
// screen gets boxes with cup places, cups with lids, emblems and covers.
// A mesh with a name no shape has is drawn as it is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace plat::desktop {

enum class ModelKind { BoxBody, BoxHidden, Logo, Cup, BarSlot, BarLock, Tunnel };

struct ModelName {
  ModelKind kind;
  int number = 0;  // the box type, the look index: the digits after the name, 0 without
};

// "BoxBody2" -> box body of type 2; nothing for a name no shape has. The
// names: BoxBody<type>, BoxHidden<type>, Logo<look>, Cup<look>, BarSlot,
// BarSlotLock (a locked slot's cover), Tunnel<n> (an arch open along z).
std::optional<ModelName> ParseModelName(std::string_view mesh_name);

// Cup places of a box type and the columns they stand in, as the box templates lay them out.
struct PlaceGrid {
  int places;
  int columns;
};
PlaceGrid PlaceGridOfBoxType(int type);

// The shape of `name` filling the box from `min` to `max`, in `color`.
MeshRef BuildModelShape(const ModelName& name, Vec3 min, Vec3 max, Color color);

// Shapes made so far, one per described mesh, rebuilt when that mesh changes.
class ModelShapes {
 public:
  // The shape to draw for `described`: itself when no shape has its name.
  MeshRef ShapeFor(const MeshRef& described);
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;
    uint64_t version = 0;
    MeshRef shape;  // none when no shape has the mesh's name
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace plat::desktop
