#pragma once
// What draws an object: its materials (shared assets, or this renderer's own
// copies once material() is asked for), an optional property block that
// overrides their values, and the component's enabled flag as show/hide.
// The desktop backend reads Resolve*() to know what to draw.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/scene/component.h"

namespace plat {

class Renderer : public Component {
 public:
  // Drawn brighter (an outline of edit modes, a hover): the window's look of a selection.
  bool highlighted = false;

  // The first material slot; nothing when the renderer has none.
  const MaterialRef& sharedMaterial() const;
  void SetSharedMaterial(MaterialRef material);
  const std::vector<MaterialRef>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialRef> materials);

  // This renderer's own copy of its first material, made on first use and
  // then kept in the slot (so sharedMaterial() returns it too). A renderer
  // without materials gets a new default material.
  Material& material();
  // Own copies of every slot.
  const std::vector<MaterialRef>& materials();

  // Copies the block in; an empty block removes the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  // Copies the current overrides out (empty when none).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  // The value drawn for a property of material slot `index`: the block's when
  // it has one, else the material's; nothing when neither sets it.
  std::optional<Color> ResolveColor(int32_t id, size_t index = 0) const;
  std::optional<Color> ResolveColor(std::string_view name, size_t index = 0) const;
  std::optional<float> ResolveFloat(int32_t id, size_t index = 0) const;
  std::optional<float> ResolveFloat(std::string_view name, size_t index = 0) const;
  std::optional<Vec4> ResolveVector(int32_t id, size_t index = 0) const;

  // World-space box around what it draws: the mesh of the object's mesh
  // filter, else an empty box at the object's position.
  Bounds bounds() const;

  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

 protected:
  Renderer() = default;

 private:
  const Material* MaterialAt(size_t index) const;
  void Instance(size_t index);

  std::vector<MaterialRef> materials_;
  std::vector<bool> instanced_;  // slot holds this renderer's own copy
  MaterialPropertyBlock block_;
  int sorting_order_ = 0;
};

class MeshRenderer final : public Renderer {};

}  // namespace plat
