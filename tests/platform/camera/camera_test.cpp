/*
 * Checks the mapping between world, viewport and screen points, the rays and matrices that go with
 * it, and which camera counts as the main one. The parameterised tests put the same turned camera
 * through perspective and orthographic mode; the plain ones cover screen shape, camera order, bad
 * settings and picking. Expected pixels rest on a 540 by 960 screen. That size is static, so the
 * test that changes it also sets it back.
 */
#include "platform/camera/camera.h"

#include <gtest/gtest.h>

#include "platform/camera/screen.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/world/world.h"

namespace plat {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera& MakeCamera(World& world, const char* name, bool main = true) {
  GameObject* g = world.CreateGameObject(name);
  if (main) g->SetTag(Camera::kMainCameraTag);
  return *g->AddComponent<Camera>();
}

struct Projection {
  const char* name;
  bool orthographic;
};

class CameraProjection : public ::testing::TestWithParam<Projection> {
 protected:
  CameraProjection() : camera_(MakeCamera(world_, "Main Camera")) {
    camera_.SetOrthographic(GetParam().orthographic);
    camera_.SetOrthographicSize(8);
    camera_.SetFieldOfView(40);
    // Looking down at the board from above and behind, turned a little.
    camera_.transform().SetPosition({1, 20, -15});
    camera_.transform().SetEulerAngles({50, 10, 0});
  }

  // Must stay declared before camera_: members are initialised in this order, and camera_ is
  // created in this World.
  World world_;
  Camera& camera_;
};

TEST_P(CameraProjection, WorldToScreenToWorldRoundTrips) {
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 1, 2}, Vec3{-4, 0, 6}, Vec3{2, -2, -3}}) {
    const Vec3 screen = camera_.WorldToScreenPoint(p);
    // Screen z is the depth along the view axis, so a positive value puts the point in front of
    // the camera.
    EXPECT_GT(screen.z, 0);
    ExpectNear(camera_.ScreenToWorldPoint(screen), p, 1e-3f);
  }
  for (Vec3 s : {Vec3{0, 0, 10}, Vec3{270, 480, 25}, Vec3{540, 960, 1}, Vec3{100, 800, 60}})
    ExpectNear(camera_.WorldToScreenPoint(camera_.ScreenToWorldPoint(s)), s, 2e-3f);
}

TEST_P(CameraProjection, ScreenCentreLooksAlongTheForwardAxis) {
  const Vec3 ahead = camera_.transform().position() + camera_.transform().forward() * 12;
  // Half of 540 by 960 is (270, 480), and 12 units ahead comes back as depth 12.
  ExpectNear(camera_.WorldToScreenPoint(ahead), {270, 480, 12}, 1e-3f);
  // Screen y grows upwards: a point above the view axis is in the top half.
  EXPECT_GT(camera_.WorldToScreenPoint(ahead + camera_.transform().up()).y, 480);
  EXPECT_GT(camera_.WorldToScreenPoint(ahead + camera_.transform().right()).x, 270);
}

TEST_P(CameraProjection, RayThroughAProjectedPointPassesThroughIt) {
  const Vec3 target{2, 0.5f, 3};
  const Ray ray = camera_.ScreenPointToRay(camera_.WorldToScreenPoint(target));
  // The ray starts on the near plane.
  EXPECT_NEAR(Vec3::Dot(ray.origin - camera_.transform().position(), camera_.transform().forward()),
              camera_.nearClipPlane(), 1e-4f);
  // With a direction of unit length the dot product is the distance to the ray's point nearest the
  // target. If the ray is right, that point is the target itself.
  const float along = Vec3::Dot(target - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), target, 1e-3f);
  // Orthographic rays run parallel, while perspective rays fan out, so only the first kind must
  // match the forward axis.
  if (GetParam().orthographic) ExpectNear(ray.direction, camera_.transform().forward(), 1e-5f);
}

TEST_P(CameraProjection, MatricesAgreeWithTheProjection) {
  // The right-hand matrix applies first: world to camera, then projection. The result runs from -1
  // to 1 and viewport points from 0 to 1, hence (x + 1) / 2 below; an x of 0 gives 0.5, the
  // middle.
  const Mat4 clip = camera_.projectionMatrix() * camera_.worldToCameraMatrix();
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 1, 2}, Vec3{-4, 0, 6}}) {
    const Vec3 ndc = clip.MultiplyPoint(p);
    const Vec3 viewport = camera_.WorldToViewportPoint(p);
    EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    // Camera space has z growing forwards, so its z equals the viewport depth with no change of
    // sign.
    EXPECT_NEAR(camera_.worldToCameraMatrix().MultiplyPoint3x4(p).z, viewport.z, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraProjection,
                         ::testing::Values(Projection{"Perspective", false}, Projection{"Orthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, ScreenSizeSetsAspectAndTheVisibleExtent) {
  World world;
  Camera& camera = MakeCamera(world, "Main Camera");
  EXPECT_EQ(camera.pixelWidth(), 540);
  EXPECT_EQ(camera.pixelHeight(), 960);
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
  // Orthographic size is half the view height: the top edge at depth 1 is 5 units up.
  camera.SetOrthographic(true);
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 1}), {0, 5, 1}, 1e-5f);
  // Half the width follows from the aspect: 5 * 0.5625 is 2.8125 units.
  ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 1}), {5 * 540.0f / 960.0f, 0, 1}, 1e-5f);
  Screen::SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  camera.SetAspect(2);
  EXPECT_FLOAT_EQ(camera.aspect(), 2);
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  // Zero and negative sizes become 1, which keeps the height usable as a divisor for the aspect.
  Screen::SetSize(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
  // Perspective: the vertical field of view spans the screen height at any depth.
  camera.SetOrthographic(false);
  camera.SetFieldOfView(90);
  Screen::SetSize(540, 960);
  // Half of 90 degrees has a tangent of 1, so at depth 4 the top edge is 4 units up.
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 4}), {0, 4, 4}, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& overlay = MakeCamera(world, "UI Camera", /*main=*/false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera(world, "Main Camera");
  Camera& second = MakeCamera(world, "Other Main");
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  first.SetEnabled(true);  // enabled again: it now comes after the other one
  EXPECT_EQ(Camera::main(), &second);
  // The order is now UI Camera, Other Main, Main Camera. With Other Main inactive, the first
  // tagged camera left is Main Camera, and the list below leaves the inactive one out.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);

  std::vector<std::string> names;
  for (Camera* c : Camera::allCameras()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"UI Camera", "Main Camera"}));
  world.DestroyImmediate(&overlay.gameObject());
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(Camera, BadSettingsAreRefusedOrKeptSafe) {
  World world;
  Camera& camera = MakeCamera(world, "Main Camera");
  // Not-a-number is refused and the default of 60 stays, while 500 is a real number and is clamped
  // to 179.
  camera.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(camera.fieldOfView(), 60);
  camera.SetFieldOfView(500);
  EXPECT_EQ(camera.fieldOfView(), 179);
  camera.SetNearClipPlane(0);
  camera.SetFarClipPlane(0);
  // Near and far planes on top of each other still give finite results.
  const Vec3 screen = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
  const Mat4 p = camera.projectionMatrix();
  for (const auto& column : p.m)
    for (float v : column) EXPECT_TRUE(std::isfinite(v));
  // A negative aspect does not take hold: the screen's 0.5625 is still reported.
  camera.SetAspect(-1);
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
}

// The path a tap takes: screen point of an object, camera ray, physics hit.
TEST(Camera, RayThroughAnObjectsScreenPointHitsItsCollider) {
  World world;
  Camera& camera = MakeCamera(world, "Main Camera");
  camera.transform().SetPosition({0, 30, -20});
  camera.transform().LookAt({0, 0, 0});
  for (int i = 0; i < 5; ++i) {
    GameObject* box = world.CreateGameObject("Box_" + std::to_string(i));
    // The boxes stand at x = -4, -2, 0, 2 and 4, turned by 0 to 120 degrees. Turning leaves the
    // centre in place and the ray is aimed at the centre, so each box must be hit whatever its
    // angle.
    box->transform().SetPosition({-4.0f + 2 * i, 0, 0});
    box->transform().SetEulerAngles({0, 30.0f * i, 0});
    box->AddComponent<BoxCollider>();
  }
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Box_" + std::to_string(i);
    const Vec3 screen = camera.WorldToScreenPoint(world.Find(name)->transform().position());
    // The camera is about 36 units from the row, well inside the 150 the ray may travel.
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screen), 150);
    ASSERT_TRUE(hit) << name;
    EXPECT_EQ(hit->gameObject()->name(), name);
  }
}

}  // namespace
}  // namespace plat
