/*
 * Checks where a renderer's values come from: the shared material, the renderer's own copy of it,
 * or a property block laid over either. Two renderers start with the same Material; a test changes
 * one, then reads the other and the shared asset to see that the change did not spread. The last
 * tests cover texture offsets, default values and world bounds.
 */
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_property.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class MaterialSharing : public ::testing::Test {
 protected:
  MaterialSharing() {
    shared->SetName("BoxBody");
    shared->SetColor("_Color", {1, 0, 0, 1});
    // A second colour that the block leaves out, so that falling back to the material can be seen.
    shared->SetColor("_ColorShadow", {0.5f, 0, 0, 1});
    a = world.CreateGameObject("A")->AddComponent<MeshRenderer>();
    b = world.CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  }
  World world;
  MaterialRef shared = std::make_shared<Material>();
  MeshRenderer* a;
  MeshRenderer* b;
};

TEST_F(MaterialSharing, PropertyBlockOverridesTheSharedMaterialForOneRenderer) {
  MaterialPropertyBlock block;
  block.SetColor("_Color", {0, 0, 1, 1});
  // Set by id here and read by name below; both lead to the same property. The shared material has
  // no such value, so b resolves to nothing.
  block.SetFloat(Shader::PropertyToID("_Dark"), 0.6f);
  a->SetPropertyBlock(block);

  EXPECT_EQ(a->ResolveColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(a->ResolveColor("_ColorShadow"), (Color{0.5f, 0, 0, 1})) << "what the block leaves alone comes from the material";
  EXPECT_EQ(a->ResolveFloat("_Dark"), 0.6f);
  EXPECT_EQ(b->ResolveColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(b->ResolveFloat("_Dark"));
  EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0, 1})) << "the shared asset is untouched";
  EXPECT_EQ(a->sharedMaterial(), shared);

  block.SetColor("_Color", {0, 1, 0, 1});
  EXPECT_EQ(a->ResolveColor("_Color"), (Color{0, 0, 1, 1})) << "the renderer keeps a copy of the block";
  MaterialPropertyBlock read;
  a->GetPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.GetFloat("_Dark"), 0.6f);

  // Setting an empty block counts as removing it, and the material's values show again.
  a->SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(a->HasPropertyBlock());
  EXPECT_EQ(a->ResolveColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(MaterialSharing, MaterialMakesAnOwnCopyOnce) {
  // The first call copies the shared material and puts the copy in its place on this renderer, so
  // sharedMaterial() returns the copy from then on.
  Material& own = a->material();
  own.SetColor("_BaseColor", {0.2f, 0.2f, 0.2f, 1});
  EXPECT_EQ(&a->material(), &own) << "later reads return the same copy";
  EXPECT_NE(a->sharedMaterial(), shared);
  EXPECT_EQ(a->sharedMaterial()->Name(), "BoxBody (Instance)");
  EXPECT_EQ(a->ResolveColor("_Color"), (Color{1, 0, 0, 1})) << "the copy starts with the shared values";
  // Tests whether a value was found at all, not which colour it is.
  EXPECT_TRUE(a->ResolveColor("_BaseColor"));
  EXPECT_FALSE(b->ResolveColor("_BaseColor"));
  EXPECT_FALSE(shared->HasProperty("_BaseColor"));

  auto copy = std::make_shared<Material>(*shared);
  copy->SetColor("_Color", Color::White());
  EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1}));
}

TEST_F(MaterialSharing, TextureOffsetsAndDefaults) {
  Material& m = a->material();
  m.SetMainTextureOffset({0.25f, 0.5f});
  EXPECT_EQ(m.mainTextureOffset(), (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vec2{1, 1}));
  // Scale and offset travel as one vector, scale first: the default scale (1, 1), then the offset
  // (0.25, 0.5).
  EXPECT_EQ(a->ResolveVector(ShaderValues::ScaleOffsetId("_MainTex")), (Vec4{1, 1, 0.25f, 0.5f}));
  // A material's own getters answer a missing property with a default, white or 0, where the
  // renderer's Resolve calls return nothing.
  EXPECT_EQ(m.GetColor("_Missing"), Color::White());
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0);
  EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Dark")), "_Dark");
}

TEST_F(MaterialSharing, BoundsFollowTheMeshAndTheTransform) {
  auto mesh = std::make_shared<Mesh>("Cube");
  // Two opposite corners are enough for bounds. In x, -0.5 to 0.5 doubles to -1 to 1 and moves by
  // 3 to give 2 to 4; y and z stay at half a unit each way.
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  a->gameObject().AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  a->transform().SetPosition({3, 0, 0});
  a->transform().SetLocalScale({2, 1, 1});
  const Bounds box = a->bounds();
  EXPECT_EQ(box.min(), (Vec3{2, -0.5f, -0.5f}));
  EXPECT_EQ(box.max(), (Vec3{4, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace plat
