// The cup's slides along the conveyor and the counts it keeps for the board.
#include <gtest/gtest.h>

#include <memory>

#include "board/level_manager.h"
#include "board/level_scene/board_templates.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_spawner.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Sets up a board with a straight path 4 units long and two slots on it, then slides pooled cups
// between them. Each slide is counted on the board while it runs, and the tests interrupt slides
// by a new target, a despawn, a respawn or a box to see that every count is given back exactly
// once.
class CupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPieceTemplates();
    // The counter is static, and ExpectCounts compares it with absolute values, so a remainder
    // from an earlier test would fail this one.
    LevelManager::countMove = 0;
    board = world.CreateGameObject("Board")->AddComponent<LevelManager>();
    board->SetEnabled(false);
    LevelManager::countMove = 0;
    board->coloringInfo = {{.colorID = 3}};
    plat::GameObject* path = world.CreateGameObject("Path");
    auto* spline = path->AddComponent<plat::SplineComponent>();
    spline->SetPoints({{0, 0, 0}, {4, 0, 0}});
    auto* spawner = world.CreateGameObject("Spawner")->AddComponent<plat::SplineSpawner>();
    spawner->SetSpline(spline);
    board->splinePath = spawner;
    slotA = MakeSlot(0.25f);
    slotB = MakeSlot(0.75f);
  }

  // The distance is a fraction of the path, not a length: 0.25 on the 4-unit path is x = 1, and
  // 0.75 is x = 3.
  SlotConveyor* MakeSlot(float distance) {
    auto* slot = world.CreateGameObject("Slot")->AddComponent<SlotConveyor>();
    slot->SetCurrentDistance(distance);
    return slot;
  }
  // Links both ways, cup to slot and slot to cup. The cup's slides head for its parent slot, so
  // the parent has to be set before BackHome or BackHomeNext.
  CoffeeItem& SpawnCup(SlotConveyor* slot) {
    plat::GameObject* object = plat::ObjectPool::Get("Main").Spawn(plat::TemplateLibrary::Find(kCupTemplate));
    auto* cup = object->GetComponent<CoffeeItem>();
    cup->SetID(3);
    cup->SetParent(&slot->gameObject());
    slot->SetCoffeeItem(cup);
    return *cup;
  }
  // One slide is counted in three places, and they must agree; a value left above zero would keep
  // the board counted as moving.
  void ExpectCounts(int32_t value) {
    EXPECT_EQ(board->DirtyCheck(), value);
    EXPECT_EQ(LevelManager::countMove, value);
    EXPECT_EQ(board->IsMoving, value);
  }

  plat::World world;
  LevelManager* board = nullptr;
  SlotConveyor* slotA = nullptr;
  SlotConveyor* slotB = nullptr;
};

TEST_F(CupTest, BackHomeWaitsThenSlidesAtOnePathPerSecond) {
  CoffeeItem& cup = SpawnCup(slotA);
  int done = 0;
  cup.BackHome(0.5f, [&] { ++done; });
  world.RunFrames(30);
  EXPECT_LT(cup.move, 0.02f) << "still waiting";
  // 44 frames are 0.733 s, just short of the 0.75 s total, and the next 3 reach 0.783 s, just past
  // it.
  world.RunFrames(14);
  EXPECT_EQ(done, 0);
  world.RunFrames(3);
  EXPECT_EQ(done, 1) << "0.5 s of delay and 0.25 s of slide";
  EXPECT_FLOAT_EQ(cup.CurrentDistance, 0.25f);
  EXPECT_NEAR(cup.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(cup.transform().position().y, CoffeeItem::kPathOffset.y, 1e-4f);
}

// A second BackHomeNext replaces the running slide, so the counts stay at 1 instead of reaching 2.
// At least half the path is left, yet it ends within 12 frames (0.2 s), so this slide is quicker
// than BackHome's one path per second.
TEST_F(CupTest, RetargetedSlideCountsOnce) {
  CoffeeItem& cup = SpawnCup(slotA);
  cup.BackHomeNext();
  ExpectCounts(1);
  world.RunFrames(4);
  cup.SetParent(&slotB->gameObject());
  cup.BackHomeNext();
  ExpectCounts(1);
  world.RunFrames(12);
  ExpectCounts(0);
  EXPECT_FALSE(cup.IsMoving);
  EXPECT_FLOAT_EQ(cup.CurrentDistance, 0.75f);
}

// The cup leaves its colour's count at once, but its slide still has to end and give the board's
// counts back.
TEST_F(CupTest, SlideOfACupBackInThePoolStillEnds) {
  CoffeeItem& cup = SpawnCup(slotA);
  cup.BackHomeNext();
  plat::ObjectPool::Get("Main").Despawn(&cup.gameObject());
  EXPECT_EQ(board->FindColor(3)->currentCount, 0);
  world.RunFrames(12);
  ExpectCounts(0);
}

TEST_F(CupTest, CupTakenAgainMidSlideDropsItsSlide) {
  CoffeeItem& cup = SpawnCup(slotA);
  cup.BackHomeNext();
  plat::ObjectPool::Get("Main").Despawn(&cup.gameObject());
  CoffeeItem& again = SpawnCup(slotB);
  ASSERT_EQ(&again, &cup);
  // Reuse has to settle the old slide before any frame runs. The later check catches an ending
  // that fires a second time, which would take the counts below zero.
  ExpectCounts(0);
  EXPECT_FALSE(again.IsMoving);
  EXPECT_EQ(again.transform().localScale(), plat::Vec3::One() * CoffeeItem::kScaleOnLine);
  world.RunFrames(20);
  ExpectCounts(0);
}

TEST_F(CupTest, CupFromThePoolHasNoSlot) {
  CoffeeItem& cup = SpawnCup(slotA);
  plat::ObjectPool::Get("Main").Despawn(&cup.gameObject());
  // Spawns directly because SpawnCup would give the cup a parent and hide a leftover one.
  plat::GameObject* object = plat::ObjectPool::Get("Main").Spawn(plat::TemplateLibrary::Find(kCupTemplate));
  EXPECT_EQ(object->GetComponent<CoffeeItem>()->parent(), nullptr);
}

TEST_F(CupTest, CupCollectedMidBackHomeStopsAndRunsItsStepOnce) {
  CoffeeItem& cup = SpawnCup(slotA);
  int done = 0;
  cup.BackHome(0.1f, [&] { ++done; });
  // The delay of 0.1 s is 6 frames, so after 8 the cup is already sliding, with most of its 0.25 s
  // still to go.
  world.RunFrames(8);
  plat::GameObject* boxObject = plat::ObjectPool::Get("Main").Spawn(plat::TemplateLibrary::Find(kBoxTemplateNames[0]));
  boxObject->transform().SetPosition({0, 0, 5});
  world.RunFrames(1);
  auto* box = boxObject->GetComponent<BoxCoffeeBehavior>();
  box->AddCoffee(&cup);
  // Collecting the cup runs the pending step immediately. The 40 frames after it pass the time the
  // slide would have ended, so a second run would show up.
  EXPECT_EQ(done, 1);
  const float moved = cup.move;
  world.RunFrames(40);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(cup.move, moved) << "the slide stopped";
  EXPECT_NEAR((cup.transform().position() - box->slots[0]->transform().position()).Length(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Qorv::Tazzle
