#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include <array>
#include <random>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world/world.h"

namespace plat {
namespace {

using test::ExpectNear;

class RaycastTest : public ::testing::Test {
 protected:
  template <typename C>
  C& Add(const std::string& name, Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3::One()) {
    GameObject* g = world_.CreateGameObject(name);
    g->transform().SetPosition(position);
    g->transform().SetEulerAngles(euler);
    g->transform().SetLocalScale(scale);
    return *g->AddComponent<C>();
  }
  static std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit && hit->gameObject() ? hit->gameObject()->name() : "<none>";
  }

  World world_;
};

TEST_F(RaycastTest, RotatedBoxIsHitOnItsTurnedFace) {
  // A unit cube turned 45 degrees about y: its edge points at a ray along +z.
  Add<BoxCollider>("box", {0, 0, 5}, {0, 45, 0});
  const auto hit = Physics::Raycast(Ray({0, 0, 0}, Vec3::Forward()), 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(0.5f), 1e-4f);
  ExpectNear(hit->point, {0, 0, 5 - std::sqrt(0.5f)});
  // Off the edge line the ray meets the face whose normal points back-left.
  const auto side = Physics::Raycast(Ray({-0.2f, 0, 0}, Vec3::Forward()), 100);
  ASSERT_TRUE(side);
  ExpectNear(side->normal, Vec3{-1, 0, -1}.Normalized());
  EXPECT_FALSE(side->IsCapsule());
  // Beyond the half diagonal the turned cube is missed, though its unturned footprint would be hit.
  EXPECT_FALSE(Physics::Raycast(Ray({0.72f, 0, 0}, Vec3::Forward()), 100));
}

TEST_F(RaycastTest, ScaledHierarchyScalesTheBoxAndItsCentre) {
  GameObject* parent = world_.CreateGameObject("parent");
  parent->transform().SetLocalScale({2, 1, 1});
  parent->transform().SetPosition({0, 0, 10});
  GameObject* child = world_.CreateGameObject("child", &parent->transform());
  auto* box = child->AddComponent<BoxCollider>();
  box->SetCenter({1, 0, 0});  // at world x = 2 under the parent's scale
  box->SetSize({1, 1, 1});    // 2 wide in the world
  EXPECT_TRUE(Physics::Raycast(Ray({2.9f, 0, 0}, Vec3::Forward()), 100));
  EXPECT_FALSE(Physics::Raycast(Ray({3.1f, 0, 0}, Vec3::Forward()), 100));
  const Bounds b = box->bounds();
  ExpectNear(b.min(), {1, -0.5f, 9.5f});
  ExpectNear(b.max(), {3, 0.5f, 10.5f});
}

TEST_F(RaycastTest, CapsuleUnderRotationAndScaleReportsCapsuleHits) {
  // Lying along world x (y axis turned by 90 about z), 4 long and radius 0.5 before a scale of 2 on x.
  auto& capsule = Add<CapsuleCollider>("capsule", {0, 0, 10}, {0, 0, 90}, {1, 2, 1});
  capsule.SetHeight(4);
  capsule.SetRadius(0.5f);
  // Local y is scaled by 2 (total height 8, ends at world x = +-4); radius takes the larger of x and z scale: 0.5.
  const auto middle = Physics::Raycast(Ray({3, 0, 0}, Vec3::Forward()), 100);
  ASSERT_TRUE(middle);
  EXPECT_TRUE(middle->IsCapsule());
  EXPECT_NEAR(middle->distance, 9.5f, 1e-4f);
  ExpectNear(middle->normal, Vec3::Back());
  // Into the rounded end: centre of the cap at x = 3.5, hit where the sphere bulges.
  const auto cap = Physics::Raycast(Ray({3.8f, 0, 0}, Vec3::Forward()), 100);
  ASSERT_TRUE(cap);
  EXPECT_NEAR(cap->distance, 10 - std::sqrt(0.25f - 0.09f), 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({4.05f, 0, 0}, Vec3::Forward()), 100));
  // From the side along the axis, the ray meets the end cap first.
  const auto end = Physics::Raycast(Ray({-10, 0, 10}, Vec3::Right()), 100);
  ASSERT_TRUE(end);
  EXPECT_NEAR(end->distance, 6, 1e-4f);
  ExpectNear(end->normal, Vec3::Left());
}

TEST_F(RaycastTest, MaskAndLengthLimitWhatIsHit) {
  ASSERT_TRUE(LayerMask::RegisterLayer(8, "RaycastTestBox"));
  auto& near = Add<BoxCollider>("near", {0, 0, 5});
  Add<BoxCollider>("far", {0, 0, 10}).gameObject().SetLayer(8);
  near.gameObject().SetLayer(LayerMask::kDefaultLayer);
  const Ray ray({0, 0, 0}, Vec3::Forward());
  const LayerMask boxes = LayerMask::GetMask("RaycastTestBox");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100)), "near");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100, boxes)), "far");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 9.49f, boxes)), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 9.5f, boxes)), "far");  // a hit at exactly the length counts
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 4.4f)), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, -1.0f)), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100, LayerMask::Nothing())), "<none>");
  // A direction set by hand is taken as unit length: distances stay in world units.
  Ray by_hand;
  by_hand.direction = {0, 0, 4};
  const auto scaled = Physics::Raycast(by_hand, 100);
  ASSERT_TRUE(scaled);
  EXPECT_FLOAT_EQ(scaled->distance, 4.5f);
  EXPECT_FLOAT_EQ(scaled->point.z, 4.5f);
  // "Ignore Raycast" is skipped by default and found on request.
  near.gameObject().SetLayer(LayerMask::kIgnoreRaycastLayer);
  Physics::SyncTransforms();
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100)), "far");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100, LayerMask::Everything())), "near");
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
  Add<BoxCollider>("box", {0, 0, 0}, {30, 20, 10}, {2, 2, 2});
  Add<SphereCollider>("sphere", {0, 0, 0});
  Add<CapsuleCollider>("capsule", {0, 0, 0}, {90, 0, 0});
  Add<BoxCollider>("beyond", {0, 0, 10});
  const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, Vec3::Forward()), 100);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject()->name(), "beyond");
  // A ray that starts on a face and points out leaves without a hit; pointing in, it hits at 0.
  EXPECT_EQ(NameOf(Physics::Raycast(Ray({0, 0, 9.5f}, Vec3::Back()), 1)), "<none>");
  const auto inward = Physics::Raycast(Ray({0, 0, 9.5f}, Vec3::Forward()), 100);
  ASSERT_TRUE(inward);
  EXPECT_EQ(inward->distance, 0);
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndTheBufferKeepsTheNearest) {
  // Created out of distance order on purpose.
  for (int z : {9, 3, 7, 5, 11}) Add<BoxCollider>("box" + std::to_string(z), {0, 0, static_cast<float>(z)});
  Add<SphereCollider>("sphere6", {0, 0, 6}).SetRadius(0.25f);
  const Ray ray({0, 0, 0}, Vec3::Forward());
  const auto all = Physics::RaycastAll(ray, 10);
  std::vector<std::string> names;
  for (const auto& h : all) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"box3", "box5", "sphere6", "box7", "box9"}));
  for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);

  std::array<RaycastHit, 2> buffer;
  ASSERT_EQ(Physics::RaycastNonAlloc(ray, buffer, 100), 2);
  EXPECT_EQ(buffer[0].gameObject()->name(), "box3");
  EXPECT_EQ(buffer[1].gameObject()->name(), "box5");
  std::array<RaycastHit, 8> roomy;
  EXPECT_EQ(Physics::RaycastNonAlloc(ray, roomy, 100), 6);
  EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>(), 100), 0);
}

TEST_F(RaycastTest, TriggersAreSkippedUnlessAsked) {
  Add<BoxCollider>("trigger", {0, 0, 3}).SetTrigger(true);
  Add<BoxCollider>("solid", {0, 0, 6});
  const Ray ray({0, 0, 0}, Vec3::Forward());
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "solid");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, 100, LayerMask::DefaultRaycastLayers(), QueryTriggers::Collide)), "trigger");
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsNeverHit) {
  auto& disabled = Add<BoxCollider>("disabled", {0, 0, 2});
  auto& inactive = Add<BoxCollider>("inactive", {0, 0, 4});
  GameObject* parent = world_.CreateGameObject("parent");
  GameObject* child = world_.CreateGameObject("child", &parent->transform());
  child->transform().SetPosition({0, 0, 6});
  child->AddComponent<SphereCollider>();
  Add<BoxCollider>("last", {0, 0, 8});
  const Ray ray({0, 0, 0}, Vec3::Forward());
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "disabled");

  disabled.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  parent->SetActive(false);
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "last");
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);

  parent->SetActive(true);
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "child");
  world_.DestroyImmediate(child);
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "last");
}

TEST_F(RaycastTest, TransformChangesReachQueriesAtTheNextStepOrSync) {
  auto& box = Add<BoxCollider>("box", {0, 0, 5});
  const Ray ray({0, 0, 0}, Vec3::Forward());
  ASSERT_TRUE(Physics::Raycast(ray));
  box.transform().SetPosition({10, 0, 5});
  EXPECT_TRUE(Physics::Raycast(ray)) << "queries between steps see the last synced placement";
  world_.Step();
  EXPECT_FALSE(Physics::Raycast(ray));
  box.transform().SetPosition({0, 0, 5});
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::Raycast(ray));
  // Shape changes count at once.
  box.SetSize({1, 1, 1});
  box.SetCenter({5, 0, 0});
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(RaycastTest, EqualDistancesResolveToTheEarlierEnabledCollider) {
  auto& first = Add<BoxCollider>("first", {0, 0, 5});
  Add<BoxCollider>("second", {0, 0, 5});
  const Ray ray({0, 0, 0}, Vec3::Forward());
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "first");
  first.SetEnabled(false);
  first.SetEnabled(true);  // enabled again: now the later one
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "second");
}

TEST_F(RaycastTest, NonFiniteInputsHitNothing) {
  Add<BoxCollider>("box", {0, 0, 5});
  auto& broken = Add<BoxCollider>("broken", {0, 0, 3});
  broken.transform().SetPosition({std::nanf(""), 0, 3});
  Physics::SyncTransforms();
  const Ray ray({0, 0, 0}, Vec3::Forward());
  EXPECT_EQ(NameOf(Physics::Raycast(ray)), "box");
  EXPECT_EQ(NameOf(Physics::Raycast(ray, std::nanf(""))), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(Ray({std::nanf(""), 0, 0}, Vec3::Forward()))), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(Ray({0, 0, 0}, Vec3::Zero()))), "<none>");
  EXPECT_EQ(NameOf(Physics::Raycast(Ray({0, 0, 0}, {std::nanf(""), 0, 1}))), "<none>");
}

// The broadphase must never change an answer: compare against testing every collider.
TEST_F(RaycastTest, TreeAgreesWithTestingEveryColliderInARandomScene) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-20, 20), angle(0, 360), size(0.2f, 3);
  std::vector<Collider*> colliders;
  for (int i = 0; i < 300; ++i) {
    const Vec3 p{pos(rng), pos(rng), pos(rng)};
    const Vec3 e{angle(rng), angle(rng), angle(rng)};
    const Vec3 s{size(rng), size(rng), size(rng)};
    const std::string name = "c" + std::to_string(i);
    switch (i % 3) {
      case 0: colliders.push_back(&Add<BoxCollider>(name, p, e, s)); break;
      case 1: colliders.push_back(&Add<SphereCollider>(name, p, e, s)); break;
      default: colliders.push_back(&Add<CapsuleCollider>(name, p, e, s)); break;
    }
  }
  for (int i = 0; i < 500; ++i) {
    const Ray ray({pos(rng), pos(rng), pos(rng)}, Vec3{pos(rng), pos(rng), pos(rng)});
    const float length = 10 + size(rng) * 10;
    float best = std::numeric_limits<float>::infinity();
    size_t expected_count = 0;
    for (Collider* c : colliders)
      if (auto h = RaycastShape(c->ComputeWorldShape(), ray.origin, ray.direction, length)) {
        best = std::min(best, h->distance);
        ++expected_count;
      }
    const auto hit = Physics::Raycast(ray, length);
    ASSERT_EQ(hit.has_value(), expected_count > 0) << "ray " << i;
    if (hit) {
      EXPECT_EQ(hit->distance, best) << "ray " << i;
    }
    EXPECT_EQ(Physics::RaycastAll(ray, length).size(), expected_count) << "ray " << i;
  }
}

}  // namespace
}  // namespace plat
