/*
 * Builds small levels for tests and arranges packs on their cells and trays. FixtureLevel and
 * FixtureStages both end in FixtureBoard, which does not build a board itself: it returns options
 * whose edit callback swaps the level table when a TraySceneRun is constructed. The other helpers
 * need that run's live board, and they change its cells and trays directly, except DragTray, which
 * goes through scripted pointer input and runs frames.
 */
#include "sibling_game/support/tray_board_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/support/tray_drag_driver.h"

namespace Qorv::Loftra::testing {

TraySceneRun::Options FixtureLevel(int32_t cols, int32_t rows, std::vector<RequireData> goals) {
  return FixtureStages(cols, rows, {std::move(goals)});
}

TraySceneRun::Options FixtureStages(int32_t cols, int32_t rows, std::vector<std::vector<RequireData>> stages) {
  return FixtureBoard(std::vector<std::vector<int32_t>>(static_cast<size_t>(rows), std::vector<int32_t>(static_cast<size_t>(cols), 0)),
                      std::move(stages));
}

TraySceneRun::Options FixtureBoard(std::vector<std::vector<int32_t>> cellTypes,
                                   std::vector<std::vector<RequireData>> stages) {
  TraySceneRun::Options options;
  // Captured by copy, because the callback runs later, inside the TraySceneRun constructor, when
  // these parameters are gone.
  options.edit = [cellTypes, stages](TrayDataSet& data) {
    LevelData level;
    for (const auto& goals : stages) {
      Stage stage;
      stage.types = {0, 1, 2};
      stage.require = goals;
      level.stages.push_back(stage);
    }
    for (const auto& types : cellTypes) {
      TileRow row;
      for (int32_t type : types) row.tiles.push_back({type});
      level.tiles.push_back(row);
    }
    // The table is replaced, not extended, so this is the only level left in it.
    data.levelTable->levels = {level};
  };
  return options;
}

PackObject* PlacePack(LevelManager& board, plat::Vec2Int at, const std::vector<int32_t>& types) {
  GridComponent* cell = board.GetGrid(at);
  if (!cell) return nullptr;
  PackObject* pack = board.SpawnPackWithID(types);
  if (!pack) return nullptr;
  // Drop takes no argument, so the target cell has to be set on the pack first.
  pack->SelectGrid = cell;
  if (!pack->Drop()) return nullptr;
  // Sets the resting offset directly, so a test can check the board without running frames for the
  // landing.
  pack->transform().SetLocalPosition({0, 0.1f, -0.08f});
  return pack;
}

std::vector<int32_t> CellTypes(const LevelManager& board, plat::Vec2Int at) {
  const GridComponent* cell = board.GetGrid(at);
  const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
  return pack ? pack->SlotTypes() : std::vector<int32_t>{};
}

void CompleteDrop(LevelManager& board, const std::vector<plat::Vec2Int>& cells) {
  for (const plat::Vec2Int at : cells) {
    GridComponent* cell = board.GetGrid(at);
    // One call per cell, in list order: merges made for an earlier cell are already on the board
    // when a later one is checked.
    GridComponent* one[] = {cell};
    board.CheckGrid(one);
  }
}

void SetTrays(LevelManager& board, const std::vector<std::vector<std::vector<int32_t>>>& trays) {
  // Recounted from zero as trays that hold packs, not as packs: lists of one, none and two packs
  // give 2.
  board.CountSpawned = 0;
  for (size_t t = 0; t < board.tray.size(); ++t) {
    TrayBehavior* holder = board.tray[t].Get();
    for (const auto& ref : holder->PackObjects)
      if (PackObject* pack = ref.Get()) pack->DestroyPackImmediately();
    holder->PackObjects.clear();
    // Trays past the end of the list stay emptied. Entries beyond the board's trays are ignored.
    if (t >= trays.size()) continue;
    for (const auto& types : trays[t]) {
      PackObject* pack = board.SpawnPackWithID(types);
      pack->gameObject().SetName("Pack_" + std::to_string(holder->PackObjects.size() + 1));  // as scripts name it
      pack->transform().SetParent(&holder->attachment->transform(), false);
      pack->CurrentParent = &holder->gameObject();
      holder->PackObjects.emplace_back(pack);
    }
    if (!holder->PackObjects.empty()) ++board.CountSpawned;
  }
}

// A dropped pack's slide onto its cell.
constexpr float kLandingSlide = 0.3f;

void DragTray(TraySceneRun& run, int32_t t, plat::Vec2Int cell) {
  TrayBehavior& holder = *run.board().tray[static_cast<size_t>(t)].Get();
  // Names are 1-based and a pair is dragged by its first pack: t = 2 gives "Tray_3" with one pack
  // and "Tray_3/Pack_1" with two.
  const std::string name = "Tray_" + std::to_string(t + 1) + (holder.PackObjects.size() > 1 ? "/Pack_1" : "");
  PlayScript("0.0 drag " + name + " Cell_" + std::to_string(cell.x) + "_" + std::to_string(cell.y) + " 0.3\n");
  // Stops as soon as the tray gives up its packs, and after 60 frames at the latest, so a refused
  // drop cannot hang the test.
  for (int frame = 0; frame < 60 && !holder.PackObjects.empty(); ++frame) run.Frames(1);
  // A fatal assertion only leaves this function. The calling test goes on, already marked as
  // failed.
  ASSERT_TRUE(holder.PackObjects.empty()) << name << " was not dropped on its cell";
  run.Seconds(kLandingSlide);
  run.Frames(1);
}

}  // namespace Qorv::Loftra::testing
