// The draw list holds what the scene describes and nothing else, with the
// values a renderer's material and property block resolve to.
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_graph.h"
#include "platform/world/world.h"
#include "desktop/support/test_meshes.h"

namespace plat::desktop {
namespace {

// Builds small scenes of one-block objects and checks the list CollectDrawList makes of them under
// one fixed view. Add gives each object's mesh the object's own name, so a test can tell which
// object an item came from. Collect is run after the scene is fully set up, and the tests then
// check which items are listed, in what order and with what resolved colours, floats and texture
// offsets. No window or drawing is involved.
class DrawListTest : public ::testing::Test {
 protected:
  // A null material leaves the renderer without one set by the test. Passing the same pointer to
  // two calls makes both renderers share one material, which the property block test relies on.
  MeshRenderer* Add(const char* name, Vec3 position, MaterialRef material = nullptr) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(testing::BlockMesh(name, {1, 1, 1}));
    auto* renderer = object->AddComponent<MeshRenderer>();
    if (material) renderer->SetSharedMaterial(std::move(material));
    return renderer;
  }
  std::vector<DrawItem> Collect() const { return CollectDrawList(world, view); }

  World world;
  // From z -10 looking along +z, an object at z 1 is 11 away and one at z 8 is 18 away, so a
  // larger z means farther.
  CameraView view{Mat4::Identity(), Mat4::Identity(), {0, 0, -10}, {0, 0, 1}};
};

TEST_F(DrawListTest, OnlyShownRenderersWithTrianglesAreListed) {
  Add("Shown", {});
  Add("Disabled", {})->SetEnabled(false);
  Add("Inactive", {})->gameObject().SetActive(false);
  GameObject* parent = world.CreateGameObject("HiddenParent");
  // The child stays active itself and is hidden only through its parent, so this case fails if
  // just the object's own flag is looked at.
  Add("UnderHiddenParent", {})->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  world.CreateGameObject("NoFilter")->AddComponent<MeshRenderer>();
  GameObject* empty = world.CreateGameObject("EmptyMesh");
  // This object has both a filter and a renderer, but its mesh was given no triangles.
  empty->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>("Empty"));
  empty->AddComponent<MeshRenderer>();

  const auto items = Collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].mesh->name(), "Shown");
}

// The material's tints multiply to (1, 0, 0) * 0.5 = (0.5, 0, 0). The block replaces only _Color,
// so the material's _BaseColor still halves it: (0, 1, 0) * 0.5 = (0, 0.5, 0).
TEST_F(DrawListTest, ThePropertyBlockWinsOverTheMaterialAndBothTintsMultiply) {
  auto material = std::make_shared<Material>("Standard");
  material->SetColor("_Color", {1, 0, 0, 1});
  material->SetColor("_BaseColor", {0.5f, 0.5f, 0.5f, 1});
  material->SetFloat("_Dark", 0.3f);
  Add("Plain", {}, material);
  MeshRenderer* blocked = Add("Blocked", {}, material);
  MaterialPropertyBlock block;
  block.SetColor("_Color", {0, 1, 0, 1});
  block.SetColor("_ColorShadow", {0, 0.4f, 0, 1});
  block.SetFloat("_Dark", 0.6f);
  blocked->SetPropertyBlock(block);

  const auto items = Collect();
  ASSERT_EQ(items.size(), 2u);
  // The items are paired by mesh name, since the order of two opaque items is not part of what
  // this test checks.
  const DrawItem& a = items[0].mesh->name() == "Plain" ? items[0] : items[1];
  const DrawItem& b = items[0].mesh->name() == "Plain" ? items[1] : items[0];
  EXPECT_EQ(a.color, (Color{0.5f, 0, 0, 1}));
  EXPECT_FALSE(a.hasShadowColor);
  EXPECT_FLOAT_EQ(a.dark, 0.3f);
  EXPECT_EQ(b.color, (Color{0, 0.5f, 0, 1}));
  EXPECT_TRUE(b.hasShadowColor);
  EXPECT_EQ(b.shadowColor, (Color{0, 0.4f, 0, 1}));
  EXPECT_FLOAT_EQ(b.dark, 0.6f);
}

// Each colour channel moves 0.4 of the way to 1: 0.5 becomes 0.5 + 0.5 * 0.4 = 0.7, and 0 becomes
// 0.4. The shadow colour is lifted in the same way.
TEST_F(DrawListTest, AHighlightedRendererIsDrawnPartWayToWhite) {
  auto material = std::make_shared<Material>("Standard");
  material->SetColor("_Color", {0.5f, 0, 0, 0.5f});
  material->SetColor("_ColorShadow", {0, 0, 0.5f, 1});
  Add("Highlighted", {}, material)->highlighted = true;
  const auto items = Collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].color.r, 0.7f);
  EXPECT_FLOAT_EQ(items[0].color.g, 0.4f);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f) << "the alpha is kept";
  EXPECT_FLOAT_EQ(items[0].shadowColor.b, 0.7f);
}

TEST_F(DrawListTest, TextureOffsetsAndShadersComeFromTheRenderersOwnMaterial) {
  MeshRenderer* belt = Add("Belt", {}, std::make_shared<Material>("Belt"));
  belt->material().SetMainTextureOffset({0.75f, 0});
  Add("Sprite", {}, std::make_shared<Material>("Sprites/Default"));
  const auto items = Collect();
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem& item : items) {
    if (item.mesh->name() == "Belt") {
      EXPECT_EQ(item.shader, "Belt");
      // The scale stays 1, 1 in the first two components and the offset fills the last two.
      EXPECT_EQ(item.textureScaleOffset, (Vec4{1, 1, 0.75f, 0}));
      EXPECT_TRUE(item.lit);
    } else {
      EXPECT_FALSE(item.lit) << "sprites are not lit";
    }
  }
}

TEST_F(DrawListTest, TransparentItemsFollowTheOpaqueOnesFromFarToNear) {
  auto glass = std::make_shared<Material>();
  glass->SetColor("_Color", {1, 1, 1, 0.5f});
  // Added in the order near, solid, far, so neither insertion order nor a plain sort by distance
  // gives the expected result.
  Add("NearGlass", {0, 0, 1}, glass);
  Add("Solid", {0, 0, 5});
  Add("FarGlass", {0, 0, 8}, glass);
  const auto items = Collect();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].mesh->name(), "Solid");
  EXPECT_EQ(items[1].mesh->name(), "FarGlass");
  EXPECT_EQ(items[2].mesh->name(), "NearGlass");
}

}  // namespace
}  // namespace plat::desktop
