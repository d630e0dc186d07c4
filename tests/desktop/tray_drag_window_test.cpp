// Dragging trays in the window with the mouse, through SDL's event queue: a
// one-pack tray's pack lands on the aimed cell, the cells a drop would take
// light up while the tray hovers over them, and level 1 is won by a player's
// own presses, moves and releases.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/support/desktop_fixture.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/camera/camera.h"
#include "platform/input/input_event.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/world/world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/support/tray_drag_policy.h"
#include "sibling_game/tray_board_dump.h"

namespace plat::desktop::testing {
namespace {

using Qorv::Loftra::LevelManager;

class TrayDragWindowTest : public DesktopFixture {
 protected:
  void Start(int32_t level) {
    Qorv::Loftra::LoadTrayData(std::string(TAZZLE_SOURCE_DIR) + "/data");
    Qorv::Loftra::RegisterSampleScene(*world);
    AssetDatabase::GetOrCreate<IntVariable>(Qorv::Loftra::kTrayCurrentLevelAsset)->SetRawValue(level);
    world->scenes().LoadScene(Qorv::Loftra::kSampleScene);
    ASSERT_TRUE(RunFrames(60));
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    AssetDatabase::Unload(Qorv::Loftra::kTrayCurrentLevelAsset);
  }
  static LevelManager& Board() { return *LevelManager::InstanceRaw(); }
  Color CellPixel(int32_t col, int32_t row) const {
    const auto* cell = Board().GetGrid({col, row});
    return PixelAt(Project(cell->transform().position() + Vec3{0.4f, 0.16f, -0.45f}));
  }
  void Drag(const std::string& what, double seconds = 0.5) {
    const std::string line = std::to_string(world->time().unscaled_time + 0.05) + " drag " + what + " " +
                             std::to_string(seconds) + "\n";
    const InputScript script = ParseInputScript(line);
    ASSERT_TRUE(script.ok());
    app->PlayScript(script.events);
  }

  // One pointer event as the mouse makes it, onto SDL's queue.
  void Mouse(const InputEvent& event) {
    const Window& w = app->window();
    const WindowMetrics metrics{w.pointWidth(), w.pointHeight(), w.width(), w.height()};
    for (SDL_Event e : ScriptedWindowInput::ToSdlEvents(event, metrics, SDL_GetWindowID(w.handle())))
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  // A player's drag: press on the tray, slide the mouse in a straight line to
  // where the tray must be for `pack` to cover `cell`, hold until the tray,
  // which trails the pointer at a capped speed, is there, and let go.
  void MouseDrag(Qorv::Loftra::TrayBehavior& tray, const GameObject& pack, const GameObject& cell) {
    // A fresh deal's packs are still sliding into their trays: wait until the pack sits still in its tray.
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = pack.transform().position() - tray.transform().position();
      ASSERT_TRUE(RunFrames(1));
      if ((pack.transform().position() - tray.transform().position() - before).Length() < 1e-4f) break;
    }
    Vec3 grab = tray.transform().position();
    for (Collider* c : tray.gameObject().GetComponentsInChildren<Collider>())
      if (c->IsActiveAndEnabled()) grab = c->bounds().center;
    const Vec2 press = Project(grab);
    // While the board still holds the trays (a deal in progress) a press does nothing: press again, as a player would.
    for (int attempt = 0; attempt < 10 && !tray.IsDragging; ++attempt) {
      if (attempt > 0) {
        Mouse(InputEvent::PointerUp(press));
        ASSERT_TRUE(RunFrames(10));
      }
      Mouse(InputEvent::PointerDown(press));
      ASSERT_TRUE(RunFrames(2));
    }
    ASSERT_TRUE(tray.IsDragging) << "the press picks " << tray.gameObject().name() << " up; block count "
                                 << LevelManager::GetBlockCount();
    // The pointer's point on the drop plane puts the tray at that point plus its drag offset.
    const Vec3 lift = tray.transform().position() - pack.transform().position();
    const Vec3 wanted{cell.transform().position().x + lift.x, 0, cell.transform().position().z + lift.z};
    const Vec3 onPlane{wanted.x - tray.offsetDrag.x, tray.destination.y - tray.offsetDrag.y, wanted.z - tray.offsetDrag.z};
    const Vec2 end = Project(onPlane);
    constexpr int kSteps = 20;
    for (int i = 1; i <= kSteps; ++i) {
      Mouse(InputEvent::PointerMove(press + (end - press) * (static_cast<float>(i) / kSteps)));
      ASSERT_TRUE(RunFrames(1));
    }
    const auto over = [&] {
      const Vec3 at = pack.transform().position(), goal = cell.transform().position();
      return std::abs(at.x - goal.x) < 0.1f && std::abs(at.z - goal.z) < 0.1f;
    };
    for (int frame = 0; frame < 90 && !over(); ++frame) ASSERT_TRUE(RunFrames(1));
    EXPECT_TRUE(over()) << pack.name() << " above " << cell.name();
    Mouse(InputEvent::PointerUp(end));
    ASSERT_TRUE(RunFrames(2));
  }
};

TEST_F(TrayDragWindowTest, AMouseDragPutsAOnePackTraysPackOnTheAimedCell) {
  Start(1);
  if (HasFatalFailure()) return;
  Qorv::Loftra::TrayBehavior& tray = *Board().tray[0];
  ASSERT_EQ(tray.PackObjects.size(), 1u);
  const Ref<Qorv::Loftra::PackObject> pack = tray.PackObjects[0];
  // Long enough that the tray, capped at 50 units a second, is over the cell
  // when the button comes up, however the window's events fall into frames.
  Drag("Tray_1 Cell_1_2", 1.2);
  ASSERT_TRUE(RunFrames(120));
  EXPECT_EQ(Board().GetGrid({1, 2})->CurrentPack, pack);
  EXPECT_FALSE(tray.HasPacks());
}

TEST_F(TrayDragWindowTest, TheCellsOfAValidDropLightUpWhileTheTrayHovers) {
  Start(1);
  if (HasFatalFailure()) return;
  const Color before = CellPixel(2, 3);
  Drag("Tray_2 Cell_2_3", 1.2);
  ASSERT_TRUE(RunFrames(55));  // over the cell, not yet released
  ASSERT_TRUE(Board().tray[1]->IsDragging);
  EXPECT_TRUE(Board().GetGrid({2, 3})->IsSelected);
  EXPECT_GT(ColorDistance(CellPixel(2, 3), before), 25) << "the target cell is highlighted";
  EXPECT_LE(ColorDistance(CellPixel(0, 0), before), 12) << "other cells keep their look";
}

// The policy of the headless games picks each move from the board dump; the
// mouse makes it.
TEST_F(TrayDragWindowTest, LevelOneIsWonByMouseDrags) {
  Start(1);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunFrames(60));  // the trays have slid in
  int completes = 0, fails = 0;
  const auto won = EventBus::Listen<Qorv::Loftra::CompleteEvent>([&](const auto&) { ++completes; });
  const auto lost = EventBus::Listen<Qorv::Loftra::FailEvent>([&](const auto&) { ++fails; });
  for (int move = 0; move < 40 && completes + fails == 0; ++move) {
    const auto drag = Qorv::Loftra::testing::NextDrag(Qorv::Loftra::DumpTrayBoard(&Board(), {}));
    if (!drag) {  // the next deal is on its way
      ASSERT_TRUE(RunFrames(60));
      continue;
    }
    // "drag Tray_2/Pack_1 Cell_1_3" or "drag Tray_1 Cell_0_0".
    std::istringstream words(*drag);
    std::string verb, path, cellName;
    words >> verb >> path >> cellName;
    const std::string trayName = path.substr(0, path.find('/'));
    auto* tray = world->Find(trayName)->GetComponent<Qorv::Loftra::TrayBehavior>();
    ASSERT_NE(tray, nullptr) << trayName;
    ASSERT_FALSE(tray->PackObjects.empty());
    const GameObject& pack = tray->PackObjects.front()->gameObject();
    const GameObject* cell = world->Find(cellName);
    ASSERT_NE(cell, nullptr) << cellName;
    const size_t packs = tray->PackObjects.size();
    MouseDrag(*tray, pack, *cell);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tray->PackObjects.empty()) << "move " << move << ": " << packs << " pack(s) dropped on " << cellName;
    // On to the next move once the board is at rest.
    for (int frame = 0; frame < 600 && LevelManager::InstanceRaw() && Board().DirtyCheckSave() > 0; ++frame)
      ASSERT_TRUE(RunFrames(1));
    ASSERT_TRUE(RunFrames(15));
  }
  ASSERT_TRUE(RunFrames(240));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(fails, 0);
  ASSERT_NE(LevelManager::InstanceRaw(), nullptr);
  EXPECT_TRUE(Board().IsEndGame());
}

}  // namespace
}  // namespace plat::desktop::testing
