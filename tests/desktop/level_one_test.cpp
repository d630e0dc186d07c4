// Level 1 in the window, as a player meets it: after the start every free
// box shows its colour (with the level's look swap) where the camera puts
// it, the line's cups show theirs at their slots, the background is the
// background; and a click on a box, sent through SDL's event queue, sends
// that box to the bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_events.h"
#include "board/level_data/game_config.h"
#include "board/level_data/level_data_loader.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/look_swap.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/desktop/model_shapes.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_graph.h"
#include "desktop/support/desktop_fixture.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Tazzle::BoxCoffeeBehavior;
using Qorv::Tazzle::GameConfig;
using Qorv::Tazzle::LevelManager;

// Past the start: the pop-in has run and input is released after 2 s.
constexpr int kFramesAfterStart = 150;

class LevelOneTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    if (HasFatalFailure()) return;
    auto data = std::make_shared<const Qorv::Tazzle::LevelDataSet>(
        Qorv::Tazzle::LoadLevelData(std::string(TAZZLE_SOURCE_DIR) + "/data"));
    Qorv::Tazzle::RegisterMugvaleScene(*world, data);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Tazzle::kCurrentLevelAsset)->SetValue(1);
    world->scenes().LoadScene(Qorv::Tazzle::kMugvaleScene);
  }

  static Color Palette(int32_t colorId) {
    const auto config = GameConfig::Instance();
    const int32_t look = Qorv::Tazzle::LookIndex(colorId, LevelManager::swapColor);
    return config->PaletteColor(look);
  }

  static LevelManager& Board() { return *LevelManager::InstanceRaw(); }

  // Where a click on the box lands: the middle of its collider, on screen.
  Vec2 ClickPointOf(const BoxCoffeeBehavior& box) const {
    Vec3 aim = box.transform().position();
    for (Collider* c : box.gameObject().GetComponentsInChildren<Collider>()) aim = c->bounds().center;
    return Project(aim);
  }

  // A script line clicking `point` `delay` seconds from now.
  std::string ClickLine(Vec2 point, double delay) const {
    return std::to_string(world->time().unscaled_time + delay) + " click " + std::to_string(point.x) + " " +
           std::to_string(point.y) + "\n";
  }
};

TEST_F(LevelOneTest, FreeBoxesAndTheLinesCupsShowTheirColours) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  ASSERT_NE(LevelManager::InstanceRaw(), nullptr);
  const auto swap = LevelManager::swapColor;
  ASSERT_NE(swap.x, swap.y) << "the level start drew a look swap";

  int boxes_checked = 0;
  for (const auto& ref : Board().spawnedBox) {
    BoxCoffeeBehavior* box = ref.Get();
    ASSERT_NE(box, nullptr);
    if (!box->IsActive || box->IsHiding) continue;  // covered boxes may lie under others
    const Color expected = Palette(box->GetID());
    const int look = Qorv::Tazzle::LookIndex(box->GetID(), swap);
    // The emblem in the middle of the box, and the floor between its first two places.
    const Transform& logo = box->logos.at(static_cast<size_t>(look))->transform();
    EXPECT_LE(ColorDistance(PixelAt(Project(logo.TransformPoint({0, 0.02f, 0}))), expected), 12)
        << "emblem of box " << boxes_checked << " colour " << box->GetID();
    const Transform& body = box->colorParent->transform();
    const PlaceGrid grid = PlaceGridOfBoxType(box->typeBox);
    const MeshRef mesh = body.gameObject().GetComponent<MeshFilter>()->sharedMesh();
    const Vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    const float gap_x = lo.x + (hi.x - lo.x) / static_cast<float>(grid.columns);
    const float front_z = lo.z + (hi.z - lo.z) * 0.25f;
    EXPECT_LE(ColorDistance(PixelAt(Project(body.TransformPoint({gap_x, lo.y + (hi.y - lo.y) * 0.5f, front_z}))),
                            expected),
              12)
        << "floor of box " << boxes_checked << " colour " << box->GetID();
    ++boxes_checked;
  }
  EXPECT_GT(boxes_checked, 0);

  int cups_checked = 0;
  for (const auto& ref : Board().SlotConveyor) {
    const auto* slot = ref.Get();
    const auto* cup = slot ? slot->CoffeeItem() : nullptr;
    if (!cup || cup->IsMoving) continue;
    // The middle of the lid's top.
    const auto* filter = cup->meshFilters.front().Get();
    const MeshRef mesh = filter->sharedMesh();
    const Vec3 top{0, mesh->boundsMin().y + (mesh->boundsMax().y - mesh->boundsMin().y) * 0.97f, 0};
    EXPECT_LE(ColorDistance(PixelAt(Project(filter->transform().TransformPoint(top))), Palette(cup->GetID())), 16)
        << "cup " << cups_checked << " colour " << cup->GetID();
    ++cups_checked;
  }
  EXPECT_GT(cups_checked, 0);

  EXPECT_LE(ColorDistance(PixelAt({3, 3}), SceneRenderer::kBackground), 1);
}

TEST_F(LevelOneTest, AClickThroughTheWindowSendsTheBoxToTheBar) {
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  BoxCoffeeBehavior* box = Board().activeBox.front().Get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->IsActive);
  const InputScript script = ParseInputScript(ClickLine(ClickPointOf(*box), 0.1));
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  ASSERT_TRUE(RunFrames(90));

  Qorv::Tazzle::SlotBar* slot = box->SlotBar();
  ASSERT_NE(slot, nullptr) << "the box was sent to the bar";
  EXPECT_EQ(slot, Board().posSlot.front().Get()) << "the first free slot";
  EXPECT_FALSE(box->IsMoving) << "its jump has ended";
  // It stands in line with its slot, at the slot's landing spot.
  const Vec3 at = box->transform().position(), place = slot->transform().position();
  EXPECT_NEAR(at.x, place.x, 0.05f);
  EXPECT_LT(Vec3::Distance(at, place), 1.5f);
}

TEST_F(LevelOneTest, ClickingEveryBoxThroughTheWindowWinsTheLevel) {
  bool won = false;
  const Subscription on_win = EventBus::Listen<Qorv::Tazzle::CompleteEvent>([&](const auto&) { won = true; });
  ASSERT_TRUE(RunFrames(kFramesAfterStart));
  std::string lines;
  double delay = 0.1;
  for (const auto& ref : Board().activeBox) {
    ASSERT_TRUE(ref);
    lines += ClickLine(ClickPointOf(*ref), delay);
    delay += 0.5;
  }
  const InputScript script = ParseInputScript(lines);
  ASSERT_TRUE(script.ok());
  app->PlayScript(script.events);
  for (int frame = 0; frame < 60 * 15 && !won; ++frame) ASSERT_TRUE(app->RunFrame());
  EXPECT_TRUE(won) << "every cup found its box and the level completed";
}

}  // namespace
}  // namespace plat::desktop::testing
