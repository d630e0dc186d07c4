/*
 * Keeps a renderer's material slots and works out the values it draws with. instanced_ runs
 * parallel to materials_, so the two change size together; setting a shared material clears its
 * flag, and the next material() or materials() call copies it again. Property lookups ask the
 * block first and the slot's material second.
 */
#include "platform/render/renderer.h"

#include "platform/render/mesh_filter.h"
#include "platform/render/shader_property.h"
#include "platform/scene/transform.h"

namespace plat {

// Returns a reference, so an empty slot list needs a static null to refer to.
const MaterialRef& Renderer::sharedMaterial() const {
  static const MaterialRef none;
  return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialRef material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instanced_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  instanced_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
  materials_ = std::move(materials);
  instanced_.assign(materials_.size(), false);
}

// The index must be below the slot count. A null slot gets a new material named "Default-Material
// (Instance)", and the flag keeps a second call from copying the copy.
void Renderer::Instance(size_t index) {
  if (instanced_[index]) return;
  auto copy = materials_[index] ? std::make_shared<Material>(*materials_[index]) : std::make_shared<Material>();
  copy->SetName((materials_[index] ? materials_[index]->Name() : std::string("Default-Material")) + " (Instance)");
  materials_[index] = std::move(copy);
  instanced_[index] = true;
}

Material& Renderer::material() {
  if (materials_.empty()) SetSharedMaterial(nullptr);
  Instance(0);
  return *materials_.front();
}

const std::vector<MaterialRef>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) Instance(i);
  return materials_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }

const Material* Renderer::MaterialAt(size_t index) const {
  return index < materials_.size() ? materials_[index].get() : nullptr;
}

std::optional<Color> Renderer::ResolveColor(int32_t id, size_t index) const {
  // The block is not tied to a slot: its value is returned even for an index past the last one,
  // where MaterialAt gives null.
  if (auto v = block_.values().FindColor(id)) return v;
  if (const Material* m = MaterialAt(index)) return m->values().FindColor(id);
  return std::nullopt;
}

std::optional<Color> Renderer::ResolveColor(std::string_view name, size_t index) const {
  return ResolveColor(Shader::PropertyToID(name), index);
}

std::optional<float> Renderer::ResolveFloat(int32_t id, size_t index) const {
  if (auto v = block_.values().FindFloat(id)) return v;
  if (const Material* m = MaterialAt(index)) return m->values().FindFloat(id);
  return std::nullopt;
}

std::optional<float> Renderer::ResolveFloat(std::string_view name, size_t index) const {
  return ResolveFloat(Shader::PropertyToID(name), index);
}

std::optional<Vec4> Renderer::ResolveVector(int32_t id, size_t index) const {
  if (auto v = block_.values().FindVector(id)) return v;
  if (const Material* m = MaterialAt(index)) return m->values().FindVector(id);
  return std::nullopt;
}

}  // namespace plat

namespace plat {

Bounds Renderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh || mesh->vertexCount() == 0) return Bounds(transform().position(), Vec3::Zero());
  const Vec3 lo = mesh->boundsMin();
  const Vec3 hi = mesh->boundsMax();
  const Mat4 m = transform().localToWorldMatrix();
  Bounds box(m.MultiplyPoint3x4(lo), Vec3::Zero());
  // Bits 0, 1 and 2 of i pick the high x, y and z, so i = 5 gives (hi.x, lo.y, hi.z). Corner 0
  // already seeded the box. All eight are needed because rotation can make any corner the extreme
  // one.
  for (int i = 1; i < 8; ++i)
    box.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return box;
}

}  // namespace plat
