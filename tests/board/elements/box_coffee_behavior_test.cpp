// The box piece from its template: cover test and demand, hidden look,
// look swap, cup places and the full-box check.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/board_events.h"
#include "board/level_data/box_info.h"
#include "board/level_manager.h"
#include "board/level_scene/board_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "framework/fx/color_control.h"
#include "platform/events/event_bus.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/raycast_hit.h"
#include "platform/pool/object_pool.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_component.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Boxes notice being covered or freed on a timed step, not on the frame a neighbour moves, so
// tests run this many frames before they read IsActive. 13 / 60 is about 0.217 s, one frame past
// the 0.2 s mark.
constexpr int kCoverStepFrames = 13;  // a little over 0.2 s at 60 frames per second

// Builds a world with a disabled LevelManager and spawns real pieces from the pool's templates, so
// each test places boxes by hand, advances a fixed number of frames and reads the state. Time
// passes only through RunFrames; whatever is checked before the first call must already hold right
// after the spawn.
class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPieceTemplates();
    board = world.CreateGameObject("Board")->AddComponent<LevelManager>();
    board->SetEnabled(false);  // no level start: the test sets the board up
    board->currentCombo = std::make_shared<plat::IntVariable>();
    board->coloringInfo = {{.colorID = 1}, {.colorID = 2}, {.colorID = 5}};
    // The end flag and the swap pair are static and outlive the world of the test before, so both
    // are reset here.
    LevelManager::SetIsEndGame(false);
    LevelManager::swapColor = {};
  }
  void TearDown() override { LevelManager::swapColor = {}; }

  // The type indexes kBoxTemplateNames unchecked, and the tests pass 0 to 2. The pool hands out
  // the object, so the reference stays meaningful only until the box is despawned.
  BoxCoffeeBehavior& SpawnBox(int32_t type, int32_t colour, plat::Vec3 position) {
    plat::GameObject* object = plat::ObjectPool::Get("Main").Spawn(plat::TemplateLibrary::Find(kBoxTemplateNames[type]));
    object->transform().SetPosition(position);
    auto* box = object->GetComponent<BoxCoffeeBehavior>();
    box->SetID(colour);
    return *box;
  }
  CoffeeItem& SpawnCup(int32_t colour) {
    plat::GameObject* object = plat::ObjectPool::Get("Main").Spawn(plat::TemplateLibrary::Find(kCupTemplate));
    auto* cup = object->GetComponent<CoffeeItem>();
    cup->SetID(colour);
    return *cup;
  }
  // Dereferences the result of FindColor directly, so the colour has to be one that SetUp lists:
  // 1, 2 or 5.
  int32_t Require(int32_t colour) { return board->FindColor(colour)->require; }

  plat::World world;
  LevelManager* board = nullptr;
};

TEST_F(BoxTest, TemplatesCarryTheirPlaces) {
  for (int32_t type = 0; type < 3; ++type) {
    BoxCoffeeBehavior& box = SpawnBox(type, 1, {static_cast<float>(type) * 5, 0, 0});
    EXPECT_EQ(box.Capacity(), CupPlaces(type));
    EXPECT_EQ(box.typeBox, type);
    EXPECT_NE(box.transform().Find("Pivot"), nullptr);
    EXPECT_EQ(box.logos.size(), static_cast<size_t>(kLookCount));
  }
}

// Follows the demand of colour 1 through 4, 0 and 4 again as a four-place box is counted, covered
// and freed. The upper box has colour 2, so nothing it does can mix into that number.
TEST_F(BoxTest, CoveredBoxGivesBackItsDemandUntilFreed) {
  BoxCoffeeBehavior& lower = SpawnBox(0, 1, {0, 0, 0});
  lower.Init();
  EXPECT_EQ(Require(1), 4);
  world.RunFrames(1);
  BoxCoffeeBehavior& upper = SpawnBox(0, 2, {0, 1.2f, 0});

  world.RunFrames(kCoverStepFrames);
  EXPECT_FALSE(lower.IsActive);
  EXPECT_FALSE(lower.addedSlot);
  EXPECT_EQ(Require(1), 0);
  EXPECT_TRUE(upper.IsActive);

  upper.transform().SetPosition({10, 1.2f, 0});
  world.RunFrames(kCoverStepFrames);
  EXPECT_TRUE(lower.IsActive);
  EXPECT_EQ(Require(1), 4) << "freed, the box counts in its colour's demand again";
}

// A fade of 0 is the free look with dark at 1.0, and a fade of 1 is the covered look with dark at
// 0.6. The second wait is longer, 13 + 16 = 29 frames, because the cover has to be noticed before
// the fade can start.
TEST_F(BoxTest, CoveredShadingFadesBothWays) {
  BoxCoffeeBehavior& lower = SpawnBox(0, 1, {0, 0, 0});
  world.RunFrames(16);
  EXPECT_EQ(lower.currentFade, 0.0f) << "a new box fades in from the covered shading within 0.25 s";
  EXPECT_EQ(lower.colorControl->dark, 1.0f);
  SpawnBox(0, 2, {0, 1.2f, 0});
  world.RunFrames(kCoverStepFrames + 16);
  EXPECT_EQ(lower.currentFade, 1.0f);
  EXPECT_NEAR(lower.colorControl->dark, 0.6f, 1e-6f);
}

TEST_F(BoxTest, EndOfLevelOrBarSlotCountsAsFree) {
  BoxCoffeeBehavior& lower = SpawnBox(0, 1, {0, 0, 0});
  SpawnBox(0, 2, {0, 1.2f, 0});
  world.RunFrames(kCoverStepFrames);
  ASSERT_FALSE(lower.IsActive);
  // The upper box stays where it is, so the end flag alone frees the lower one, and the test
  // allows it a full cover step to react.
  LevelManager::SetIsEndGame(true);
  world.RunFrames(kCoverStepFrames);
  EXPECT_TRUE(lower.IsActive);
  LevelManager::SetIsEndGame(false);
}

// Separates a box's own collider from a cover. With the rays lowered to start beneath the box, one
// hit on itself must still count as free, while its own hit plus a second box counts as covered.
TEST_F(BoxTest, OneHitOnItselfIsFreeAnyOtherHitCovers) {
  BoxCoffeeBehavior& box = SpawnBox(0, 1, {0, 0, 0});
  // A ray from below passes through the box's own collider first.
  for (const auto& ray : box.rays) ray->transform().SetLocalPosition({0, -0.5f, 0});
  world.RunFrames(kCoverStepFrames);
  std::vector<plat::RaycastHit> hits;
  // Checks the premise first: ray 0 really hits exactly one collider, the box's own. Without this,
  // the free result below could come from a ray that hits nothing.
  plat::PhysicsSystem::Get().RaycastAll(plat::Ray(box.rays[0]->transform().position(), plat::Vec3::Up()), 5,
                                        box.mask, plat::QueryTriggers::Collide, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject(), &box.gameObject());
  EXPECT_TRUE(box.IsActive);
  EXPECT_FALSE(box.ComputeCovered());

  SpawnBox(0, 2, {0, 1.2f, 0});
  world.RunFrames(kCoverStepFrames);
  EXPECT_FALSE(box.IsActive) << "its own hit and one more";
}

// Both halves are needed: the hidden look has to be off as well, so a box showing the two looks
// together does not pass.
bool ShowsNormalLook(const BoxCoffeeBehavior& box) {
  return box.animator->gameObject().activeSelf() && !box.randomBox->gameObject().activeSelf();
}

// Being free is not enough to reveal a box; it must have been covered and then freed. The three
// waits check it free from the start, then under cover, then uncovered, and only the last shows
// the normal look.
TEST_F(BoxTest, HiddenBoxRevealsWhenFreedAfterCover) {
  BoxCoffeeBehavior& lower = SpawnBox(0, 1, {0, 0, 0});
  lower.Hide();
  lower.Init();
  world.RunFrames(kCoverStepFrames);
  EXPECT_TRUE(lower.IsHiding) << "never covered: it keeps its hidden look";
  EXPECT_FALSE(ShowsNormalLook(lower));

  BoxCoffeeBehavior& upper = SpawnBox(0, 2, {0, 1.2f, 0});
  world.RunFrames(kCoverStepFrames);
  EXPECT_FALSE(ShowsNormalLook(lower));
  upper.transform().SetPosition({10, 0, 0});
  world.RunFrames(kCoverStepFrames);
  EXPECT_TRUE(ShowsNormalLook(lower));
}

// No frame runs here, so Show has to switch the looks at once and without any cover before it.
TEST_F(BoxTest, ShowRevealsTheNormalLookAndPutsTheHiddenOneAway) {
  BoxCoffeeBehavior& box = SpawnBox(0, 1, {0, 0, 0});
  box.Hide();
  EXPECT_TRUE(box.IsHiding);
  box.Show();
  EXPECT_FALSE(box.IsHiding);
  EXPECT_TRUE(ShowsNormalLook(box));
}

// The pair {2, 5} works in both directions: a box with ID 2 shows look 5 and a cup with ID 5 shows
// mesh 2. IDs and the colour counts ignore the swap, so the cup still counts under colour 5.
TEST_F(BoxTest, LookSwapChangesLooksNotIds) {
  LevelManager::swapColor = {2, 5};
  BoxCoffeeBehavior& box = SpawnBox(0, 2, {0, 0, 0});
  for (int32_t look = 0; look < kLookCount; ++look)
    EXPECT_EQ(box.logos[static_cast<size_t>(look)]->activeSelf(), look == 5) << look;
  EXPECT_EQ(box.colorControl->bodyColor, box.color1[5]);
  EXPECT_EQ(box.colorControl->shadowColor, box.color2[5]);
  EXPECT_EQ(box.GetID(), 2);

  CoffeeItem& cup = SpawnCup(5);
  EXPECT_EQ(cup.meshFilters[0]->sharedMesh(), cup.meshCollection[2]);
  EXPECT_EQ(cup.GetID(), 5);
  EXPECT_EQ(board->FindColor(5)->currentCount, 1);
}

TEST_F(BoxTest, FullCheckRunsOnceAfterTheLastCupLands) {
  int collected = 0;
  int quantity = 0;
  // The lambda captures the counters by reference, so the subscription is declared after them and
  // is destroyed first.
  plat::Subscription listen = plat::EventBus::Listen<CollectCoffeeEvent>([&](const CollectCoffeeEvent& e) {
    ++collected;
    quantity = e.quantity;
  });
  BoxCoffeeBehavior& box = SpawnBox(0, 1, {0, 0, 0});
  world.RunFrames(1);
  for (int i = 0; i < 4; ++i) {
    box.AddCoffee(&SpawnCup(1));
    EXPECT_EQ(box.CountEmpty(), 3 - i) << "a place is taken at once";
  }
  // A fifth cup for four places: it finds no empty place, and it must neither raise a second event
  // nor change the reported quantity of 4.
  box.AddCoffee(&SpawnCup(1));
  EXPECT_EQ(box.FindEmpty(), -1);
  // 25 frames are about 0.42 s, with the last cup still in the air; 10 more make about 0.58 s, by
  // which time it has landed and the check has run.
  world.RunFrames(25);
  EXPECT_EQ(collected, 0) << "the last cup is still jumping";
  world.RunFrames(10);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(quantity, 4);
  world.RunFrames(120);
  EXPECT_EQ(collected, 1);
}

TEST_F(BoxTest, TenPlaceBoxReportsTenCups) {
  int quantity = 0;
  plat::Subscription listen =
      plat::EventBus::Listen<CollectCoffeeEvent>([&](const CollectCoffeeEvent& e) { quantity = e.quantity; });
  BoxCoffeeBehavior& box = SpawnBox(2, 1, {0, 0, 0});
  world.RunFrames(1);
  // No cup was added, so the reported 10 follows the box's places and not the cups found in them.
  box.Collect();
  EXPECT_EQ(quantity, 10);
}

// Walks one departure along a timeline counted in frames from Collect: 7 for the queue release, 30
// for the end of the rise, 60 for mid-flight, and 88 and 91 on either side of the removal at 1.5 s
// (frame 90).
TEST_F(BoxTest, LeavingBoxRisesFliesItsExitPathAndGoesBackAfterOneAndAHalfSeconds) {
  int collected = 0;
  int completed = 0;
  plat::Subscription listenCollect =
      plat::EventBus::Listen<CollectCoffeeEvent>([&](const CollectCoffeeEvent&) { ++collected; });
  plat::Subscription listenComplete = plat::EventBus::Listen<CompleteEvent>([&](const CompleteEvent&) { ++completed; });

  auto* slot = world.CreateGameObject("SlotBar")->AddComponent<SlotBar>();
  auto* path = world.CreateGameObject("Exit")->AddComponent<plat::SplineComponent>();
  path->SetPoints({{0, 2, 0}, {30, 2, 0}});  // 30 units: two seconds of flight, cut short by the removal
  slot->spline = path;
  BoxCoffeeBehavior& box = SpawnBox(0, 1, {0, 0, 0});
  box.SetSlotBar(slot);
  BoxCoffeeBehavior& waiting = SpawnBox(0, 2, {5, 0, 0});
  world.RunFrames(1);
  board->queueBox = {&box, &waiting};

  box.Collect();
  EXPECT_EQ(collected, 1) << "the collected-cups event is raised at once";
  EXPECT_TRUE(box.animator->IsTriggerSet("Close"));
  // 5 frames are 0.083 s, just short of the 0.1 s release; the next 2 reach 0.117 s, just past it.
  world.RunFrames(5);
  EXPECT_EQ(collected, 1);
  world.RunFrames(2);
  EXPECT_EQ(collected, 2) << "the waiting full box is released 0.1 s in";

  world.RunFrames(23);  // 0.5 s
  EXPECT_NEAR(box.transform().position().y, 1.0f, 1e-3f) << "risen by one unit";
  // The offset is the risen box less the start of the path: 1 - 2 = -1. Keeping it through the
  // flight holds the box at y = 1 although the path runs at y = 2.
  EXPECT_NEAR(box.offsetPos().y, -1.0f, 1e-3f);
  world.RunFrames(30);  // 1.0 s: half a second of flight at 15 units per second
  // Flight starts at 0.5 s, so at 1.0 s it has covered 0.5 * 15 = 7.5 of the 30 units, a quarter
  // of the path.
  EXPECT_NEAR(box.CurrentMove(), 7.5f / 30.0f, 0.01f);
  EXPECT_NEAR(box.transform().position().x, 7.5f, 0.2f);
  EXPECT_NEAR(box.transform().position().y, 1.0f, 1e-3f) << "the offset taken after the rise is kept";

  world.RunFrames(28);  // 1.467 s
  EXPECT_TRUE(box.gameObject().activeSelf());
  EXPECT_EQ(completed, 0);
  world.RunFrames(3);  // 1.517 s
  EXPECT_FALSE(box.gameObject().activeSelf()) << "back in the pool before the end of a long path";
  EXPECT_EQ(completed, 1) << "the win check runs as the box is removed";
  LevelManager::SetIsEndGame(false);
}

// Dirties the box in as many ways as it can, returns it to the pool and takes it out again, since
// a reused box must not carry state over from its last use.
TEST_F(BoxTest, BoxFromThePoolStartsClean) {
  BoxCoffeeBehavior& box = SpawnBox(0, 1, {0, 0, 0});
  world.RunFrames(1);
  box.Hide();
  box.Show();
  box.Active(false);
  box.IsMoving = true;
  box.IsBoosterBox = true;
  box.IsMegaBoosterBox = true;
  box.SetCurrentMove(0.5f);
  box.AddCoffee(&SpawnCup(1));
  box.Collect();
  // 5 frames leave the box in the middle of its departure, so the despawn has running tweens to
  // deal with.
  world.RunFrames(5);
  plat::ObjectPool::Get("Main").Despawn(&box.gameObject());

  BoxCoffeeBehavior& again = SpawnBox(0, 1, {0, 0, 0});
  // If the pool gave out a different box, the checks below would pass without proving anything, so
  // the test stops here.
  ASSERT_EQ(&again, &box) << "the pool hands the same box out again";
  EXPECT_FALSE(again.IsMoving);
  EXPECT_FALSE(again.IsBoosterBox);
  EXPECT_FALSE(again.IsMegaBoosterBox);
  EXPECT_EQ(again.CurrentMove(), 0.0f);
  EXPECT_EQ(again.SlotBar(), nullptr);
  EXPECT_EQ(again.CountEmpty(), 4);
  EXPECT_TRUE(again.GetComponent<plat::Collider>()->enabled());
  EXPECT_TRUE(again.IsActive);
  EXPECT_FALSE(again.IsHiding);
  EXPECT_TRUE(again.logos[0]->ParentObject()->activeSelf()) << "the logos show again";
  const plat::Vec3 at = again.transform().position();
  // 120 frames are 2 s, longer than the whole 1.5 s departure, so a surviving tween would have
  // moved or removed the box by then.
  world.RunFrames(120);
  EXPECT_EQ(again.transform().position(), at) << "no leaving tween is left running";
}

}  // namespace
}  // namespace Qorv::Tazzle
