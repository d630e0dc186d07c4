// Physics places again only what moved: these cases move colliders in the
// ways a cache could miss (through an ancestor, a shape setting, a layer, a
// new parent) and check that queries still see the world as it is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world/world.h"

namespace plat {
namespace {

std::string HitName(const std::optional<RaycastHit>& hit) {
  return hit && hit->gameObject() ? hit->gameObject()->name() : "<none>";
}

std::string Down(Vec3 above) { return HitName(Physics::Raycast(Ray(above, Vec3::Down()), 100)); }

// Casts a ray straight down at `at` during its Update: after the fixed step of the frame.
class DownProbe : public Component {
 public:
  Vec3 at;
  std::string seen;

 protected:
  void Update() override { seen = Down(at); }
};

class IncrementalSync : public ::testing::Test {
 protected:
  IncrementalSync() {
    grand_ = world_.CreateGameObject("grand");
    parent_ = world_.CreateGameObject("parent", &grand_->transform());
    box_ = world_.CreateGameObject("box", &parent_->transform());
    collider_ = box_->AddComponent<BoxCollider>();
    for (int i = 0; i < 40; ++i)
      world_.CreateGameObject("still", nullptr)->AddComponent<SphereCollider>()->transform().SetPosition(
          {100.0f + 3.0f * static_cast<float>(i), 0, 0});
    probe_ = world_.CreateGameObject("probe")->AddComponent<DownProbe>();
    world_.Step();
  }

  World world_;
  GameObject* grand_;
  GameObject* parent_;
  GameObject* box_;
  BoxCollider* collider_;
  DownProbe* probe_;
};

TEST_F(IncrementalSync, AColliderMovedByAnAncestorIsFoundInTheSameStep) {
  EXPECT_EQ(Down({0, 10, 0}), "box");
  grand_->transform().SetPosition({20, 0, 0});
  probe_->at = {20, 10, 0};
  world_.Step();
  EXPECT_EQ(probe_->seen, "box");
  EXPECT_EQ(Down({0, 10, 0}), "<none>");
  // A turn and a scale up the chain count too.
  parent_->transform().SetLocalScale({10, 1, 1});
  probe_->at = {24, 10, 0};
  world_.Step();
  EXPECT_EQ(probe_->seen, "box");
  grand_->transform().SetEulerAngles({0, 90, 0});
  probe_->at = {20, 10, -4};
  world_.Step();
  EXPECT_EQ(probe_->seen, "box");
  // The still colliders are where they were all along.
  EXPECT_EQ(Down({100, 10, 0}), "still");
  EXPECT_EQ(Down({217, 10, 0}), "still");
}

TEST_F(IncrementalSync, ShapeLayerAndParentChangesReachQueries) {
  collider_->SetSize({1, 1, 30});
  EXPECT_EQ(Down({0, 10, 12}), "box");
  box_->SetLayer(5);
  world_.Step();
  EXPECT_EQ(HitName(Physics::Raycast(Ray({0, 10, 0}, Vec3::Down()), 100, LayerMask::OfLayer(0))), "<none>");
  box_->SetLayer(0);
  // Reparented under an object elsewhere, keeping its local place.
  GameObject* far = world_.CreateGameObject("far");
  far->transform().SetPosition({-50, 0, 0});
  box_->transform().SetParent(&far->transform(), false);
  world_.Step();
  EXPECT_EQ(Down({-50, 10, 0}), "box");
  EXPECT_EQ(Down({0, 10, 0}), "<none>");
}

TEST_F(IncrementalSync, AColliderLeftOutForANonFinitePlaceComesBackWhenFinite) {
  grand_->transform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
  world_.Step();
  EXPECT_EQ(Down({0, 10, 0}), "<none>");
  grand_->transform().SetPosition({0, 0, 0});
  world_.Step();
  EXPECT_EQ(Down({0, 10, 0}), "box");
}

TEST_F(IncrementalSync, TheAttachedBodyFollowsTheHierarchy) {
  EXPECT_EQ(collider_->attachedRigidbody(), nullptr);
  GameObject* carrier = world_.CreateGameObject("carrier");
  auto* body = carrier->AddComponent<Rigidbody>();
  box_->transform().SetParent(&carrier->transform());
  EXPECT_EQ(collider_->attachedRigidbody(), body);
  // A body added nearer wins; removing it falls back to the outer one.
  auto* own = box_->AddComponent<Rigidbody>();
  EXPECT_EQ(collider_->attachedRigidbody(), own);
  world_.DestroyImmediate(own);
  EXPECT_EQ(collider_->attachedRigidbody(), body);
  box_->transform().SetParent(&parent_->transform());
  EXPECT_EQ(collider_->attachedRigidbody(), nullptr);
  // A body on an ancestor destroyed with its object.
  box_->transform().SetParent(&carrier->transform());
  world_.DestroyImmediate(body);
  EXPECT_EQ(collider_->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace plat
