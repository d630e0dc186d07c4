// The 3D frame as a player sees it: the colours the engine describes land
// at the places the camera projects them to, and nothing else is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"
#include "desktop/support/desktop_fixture.h"
#include "desktop/support/test_meshes.h"

namespace plat::desktop::testing {
namespace {

// Each test puts objects into the world, runs frames and reads pixels back. Expected places come
// from Project, which goes through the main camera added here, so the checks follow the camera
// instead of relying on fixed pixel positions.
class SceneRendererTest : public DesktopFixture {
 protected:
  // The base SetUp comes first because it creates the world that the camera is added to.
  void SetUp() override {
    DesktopFixture::SetUp();
    AddMainCamera(*world, {0, 12, -9}, {0, 0, 0});
  }

  // A box body of type 0 standing at `position`, coloured through a property block.
  MeshRenderer* AddBox(const std::string& name, Vec3 position, Color body, Color shadow, float dark = 1) {
    GameObject* object = world->CreateGameObject(name);
    object->transform().SetPosition(position);
    // The mesh name picks the drawn shape: "BoxBody0" reads as a box body with number 0, and the
    // block's size gives the bounds the shape has to fill.
    object->AddComponent<MeshFilter>()->SetSharedMesh(BlockMesh("BoxBody0", {1.6f, 1.0f, 1.2f}));
    auto* renderer = object->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", body);
    block.SetColor("_ColorShadow", shadow);
    block.SetFloat("_Dark", dark);
    renderer->SetPropertyBlock(block);
    return renderer;
  }

  // Where a player looks at a box body: the middle of its floor, between the places.
  Vec2 BoxCentre(const MeshRenderer& box) const { return Project(box.transform().position() + Vec3{0, 0.5f, 0}); }
};

TEST_F(SceneRendererTest, EachBoxShowsItsOwnColourAtItsProjectedCentre) {
  struct Case {
    Vec3 position;
    Color body;
  };
  const Case cases[] = {{{-2.5f, 0, 0}, {0.90f, 0.28f, 0.30f, 1}},
                        {{0, 0, 0}, {0.24f, 0.56f, 0.97f, 1}},
                        {{2.5f, 0, 0}, {0.96f, 0.77f, 0.09f, 1}}};
  std::vector<MeshRenderer*> boxes;
  // The shadow is kept well apart from the body, so a sample that lands on a shaded side fails:
  // red 0.90 against 0.54 is about 92 steps, far over the 3 allowed.
  for (const Case& c : cases) boxes.push_back(AddBox("Box", c.position, c.body, c.body * 0.6f));
  ASSERT_TRUE(RunFrames(2));
  for (size_t i = 0; i < boxes.size(); ++i)
    EXPECT_LE(ColorDistance(PixelAt(BoxCentre(*boxes[i])), cases[i].body), 3) << "box " << i;
}

TEST_F(SceneRendererTest, BackgroundShowsWhereNothingStands) {
  AddBox("Box", {0, 0, 0}, Color::White(), Color::Black());
  ASSERT_TRUE(RunFrames(1));
  // Five pixels from the bottom-left corner is far from the box at the origin. A white body and
  // black shadow would stand out there if the box were drawn too large.
  EXPECT_LE(ColorDistance(PixelAt({5, 5}), SceneRenderer::kBackground), 1);
}

TEST_F(SceneRendererTest, DarknessDimsACoveredBox) {
  const Color body{0.24f, 0.56f, 0.97f, 1};
  MeshRenderer* box = AddBox("Box", {0, 0, 0}, body, body * 0.6f, 0.6f);
  ASSERT_TRUE(RunFrames(1));
  // _Dark scales the body colour: blue 0.97 at 0.6 should come out near 0.58, about 148 of 255.
  EXPECT_LE(ColorDistance(PixelAt(BoxCentre(*box)), body * 0.6f), 3);
}

TEST_F(SceneRendererTest, TheSideAwayFromTheLightTakesTheShadowColour) {
  const Color body{0.90f, 0.28f, 0.30f, 1}, shadow{0.2f, 0.1f, 0.5f, 1};
  AddBox("Box", {0, 0, 0}, body, shadow);
  // Seen from the right: the light comes from the left, so that side is all shadow.
  Camera::main()->transform().SetPosition({9, 6, 0});
  // The camera is moved before it is turned, since the direction to the target depends on where it
  // stands.
  Camera::main()->transform().LookAt({0, 0, 0});
  ASSERT_TRUE(RunFrames(1));
  // The box is 1.6 wide, so x = 0.8 lies on its right face, and y = 0.25 is low on that side, well
  // below the top.
  EXPECT_LE(ColorDistance(PixelAt(Project({0.8f, 0.25f, 0})), shadow), 3);
  EXPECT_LE(ColorDistance(PixelAt(Project({0, 0.5f, 0})), body), 3) << "the top is in full light";
}

TEST_F(SceneRendererTest, HiddenRenderersAndObjectsDrawNothing) {
  MeshRenderer* disabled = AddBox("Disabled", {-2.5f, 0, 0}, {1, 0, 0, 1}, {1, 0, 0, 1});
  MeshRenderer* inactive = AddBox("Inactive", {0, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 1});
  // Without a MeshFilter the renderer has no mesh, and the frame has to pass over it.
  GameObject* unfiltered = world->CreateGameObject("NoFilter");
  unfiltered->transform().SetPosition({2.5f, 0, 0});
  unfiltered->AddComponent<MeshRenderer>();
  // Two ways of hiding are covered: the first box loses only its renderer, the second its whole
  // object.
  disabled->SetEnabled(false);
  inactive->gameObject().SetActive(false);
  ASSERT_TRUE(RunFrames(1));
  // The points match the three objects from left to right: disabled, inactive, without a filter.
  for (Vec3 p : {Vec3{-2.5f, 0.5f, 0}, Vec3{0, 0.5f, 0}, Vec3{2.5f, 0.5f, 0}})
    EXPECT_LE(ColorDistance(PixelAt(Project(p)), SceneRenderer::kBackground), 1);
}

TEST_F(SceneRendererTest, WithoutAMainCameraOnlyTheBackgroundIsDrawn) {
  AddBox("Box", {0, 0, 0}, {1, 0, 0, 1}, {1, 0, 0, 1});
  // The point is projected while the camera is still active, because Project needs a main camera.
  const Vec2 centre = Project({0, 0.5f, 0});
  Camera::main()->gameObject().SetActive(false);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_LE(ColorDistance(PixelAt(centre), SceneRenderer::kBackground), 1);
}

TEST_F(SceneRendererTest, TheBeltScrollsWithItsTextureOffset) {
  GameObject* conveyor = world->CreateGameObject("Conveyor");
  auto* path = conveyor->AddComponent<SplineComponent>();
  // A straight path from x = -3 to 3 leaves one unit of belt beyond the samples at either end.
  path->SetPoints({{-3, 0, 0}, {3, 0, 0}});
  GameObject* belt = world->CreateGameObject("Belt", &conveyor->transform());
  belt->AddComponent<MeshFilter>();
  belt->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Belt"));
  auto* strip = belt->AddComponent<SplineMesh>();
  strip->width = 1.5f;
  strip->SetSpline(path);
  strip->Rebuild();
  ASSERT_TRUE(RunFrames(1));
  // Samples along the belt: the ribs sit somewhere else once the offset moved by a share of a rib gap.
  std::vector<Color> before, after;
  // Steps of 0.125 are exact in binary, so both loops visit the same 33 places and before[i] pairs
  // with after[i].
  for (float x = -2; x <= 2; x += 0.125f) before.push_back(PixelAt(Project({x, 0, 0})));
  // Only the offset changes here, with no second Rebuild, so the next frame has to pick it up by
  // itself.
  strip->SetTextureOffset({0.25f, 0});
  ASSERT_TRUE(RunFrames(1));
  for (float x = -2; x <= 2; x += 0.125f) after.push_back(PixelAt(Project({x, 0, 0})));
  int changed = 0;
  // A sample counts as changed only past 20 steps in some channel, which keeps slight shading
  // differences out of the count.
  for (size_t i = 0; i < before.size(); ++i) changed += ColorDistance(before[i], after[i]) > 20 ? 1 : 0;
  EXPECT_GT(changed, 3);
  EXPECT_GT(ColorDistance(before.front(), SceneRenderer::kBackground), 20) << "the samples lie on the belt";
}

TEST_F(SceneRendererTest, TheScreenAndTheCameraAspectFollowTheWindow) {
  SDL_SetWindowSize(app->window().handle(), 700, 500);
  ASSERT_TRUE(RunFrames(2));
  // The sizes are compared with what the window reports, not with 700 x 500, since a window
  // manager may grant another size.
  EXPECT_EQ(Screen::width(), app->window().width());
  EXPECT_EQ(Screen::height(), app->window().height());
  // Both sides are cast before dividing: 700 / 500 has to give 1.4, where whole numbers would give
  // 1.
  EXPECT_FLOAT_EQ(Camera::main()->aspect(),
                  static_cast<float>(app->window().width()) / static_cast<float>(app->window().height()));
}

}  // namespace
}  // namespace plat::desktop::testing
