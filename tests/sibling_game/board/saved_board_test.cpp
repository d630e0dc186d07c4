// The board in progress through the store: what a save writes, what the
// next start restores (cells, tile-item damage, packs, trays, stage and
// goals), and what it does with a record it cannot trust.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/save/table_store.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "support/json_mutator.h"

namespace Qorv::Loftra::testing {
namespace {

// `_` stands for an empty place in the lists compared with CellTypes: a pack of A and B in a cell
// reads {A, B, _, _, _, _}, six places in all.
constexpr int32_t A = 0, B = 1, C = 2, _ = -1;
constexpr int32_t kPlain = 0, kHole = 1, kGrass = 2, kToast = 4;
// A fragment of the log line that goes with a refused record. TrayDamagedRecord expects it exactly
// once for a refused record and not at all for a lenient reading.
constexpr const char* kDiscarded = "the saved board is discarded";

// Row 1 holds a toast (cell 3) and grass (cell 5); cell 8 is a hole.
TraySceneRun::Options SavedFixture() {
  // Cells are numbered row by row, three to a row, so row 1 is cells 3 to 5. The level has two
  // stages, 0 and 1, the first with two goals; the damaged records below rely on both counts.
  TraySceneRun::Options options = FixtureBoard({{kPlain, kPlain, kPlain}, {kToast, kPlain, kGrass}, {kPlain, kPlain, kHole}},
                                               {{ItemGoal(A, 30), ItemGoal(B, 30)}, {ItemGoal(C, 30)}});
  // The run uses the folder its test has opened, so a later run in the same test finds what an
  // earlier one stored.
  options.ownDataFolder = false;
  // Lets a test count "level_track", which tells a fresh start (1) from a resumed board (0).
  options.readyAnalytics = true;
  return options;
}

// Gives the number of items in each pack, tray by tray, and not their types: trays {{A}, {B, C}},
// {} and {{C, C}} read as {{1, 2}, {}, {2}}.
std::vector<std::vector<int32_t>> TrayTypes(const LevelManager& board) {
  std::vector<std::vector<int32_t>> trays;
  for (const auto& tray : board.tray) {
    std::vector<int32_t> packs;
    for (const auto& pack : tray->PackObjects) packs.push_back(static_cast<int32_t>(pack->ItemCount()));
    trays.push_back(packs);
  }
  return trays;
}

// A board of every kind of entry, saved by the first run.
void PlayAndSave() {
  // The run ends with this function, so the caller's next TraySceneRun acts as the restart. The
  // caller must open its TemporaryDataFolder before calling, or the two runs would not share a
  // record.
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {1, 2}, {A, B});
  PackObject* gapped = PlacePack(board, {0, 0}, {A, C, C, B});
  // Emptying places 1 and 2 of {A, C, C, B} leaves A in place 0 and B in place 3. The save closes
  // that gap and stores [0, 1].
  for (size_t slot : {1u, 2u}) {
    ItemObject* item = gapped->slots[slot].Item.Get();
    gapped->RemoveItem(*item);
    item->DestroyItem();
  }
  // One hit leaves the toast with damage 1. That is below its health of 3, so it must survive the
  // restart still damaged.
  board.grids[3]->Item->Explosion(*board.grids[3].Get(), 1);
  // The level itself puts grass in cell 5, so only the record can tell the next start that it is
  // gone.
  board.grids[5]->Item->DestroyItem();
  // 7 is short of the goal of 30, so the first stage is still open when the board is saved.
  board.currentRequire()[0].currentCount = 7;
  // Covers a tray of two packs, an empty one and one of a single pack. Two trays hold something,
  // which is the CountSpawned of 2 expected after the restart.
  SetTrays(board, {{{A}, {B, C}}, {}, {{C, C}}});
  board.SaveTable();
}

TEST(TraySavedBoard, ARestartRestoresCellsDamageTraysAndGoalsWithoutLevelStartEvents) {
  plat::TemporaryDataFolder folder;
  PlayAndSave();
  // The raw record is read before the second run starts, so these checks see what the first run
  // wrote and nothing saved later.
  const auto stored = plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile);
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["table"][0]["slot"], plat::Json::parse("[0, 1]")) << "free places are skipped";
  EXPECT_FALSE((*stored)["currentRequire"][0].contains("GridFull"));

  plat::LogCapture log;
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  LevelManager& board = run.board();
  EXPECT_TRUE(board.IsResumed());
  EXPECT_EQ(run.AnalyticsCount("level_track"), 0);
  EXPECT_EQ(CellTypes(board, {1, 2}), (std::vector<int32_t>{A, B, _, _, _, _}));
  // The pack comes back without its gap, B now in place 1.
  EXPECT_EQ(CellTypes(board, {0, 0}), (std::vector<int32_t>{A, B, _, _, _, _}));
  const PackObject* pack = board.GetGrid({1, 2})->CurrentPack.Get();
  EXPECT_EQ(pack->transform().parent(), &board.GetGrid({1, 2})->transform());
  EXPECT_NEAR(pack->transform().localPosition().y, 0.1f, 1e-6f);
  const ItemOnTileBehaviour* toast = board.grids[3]->Item.Get();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetData(), 1);
  EXPECT_FALSE(board.grids[5]->Item) << "the destroyed grass stays gone";
  EXPECT_EQ(TrayTypes(board), (std::vector<std::vector<int32_t>>{{1, 2}, {}, {2}}));
  // Counts the trays that hold packs, not the three packs in them.
  EXPECT_EQ(board.CountSpawned, 2);
  EXPECT_EQ(board.currentRequire()[0].currentCount, 7);
  // The flag is left out of the record, so a restored goal begins with it unset.
  EXPECT_FALSE(board.currentRequire()[0].GridFull);
  EXPECT_EQ(run.Dump()["resumed"], true);
}

TEST(TraySavedBoard, ResumedWithThreeEmptyTraysTheBoardDealsAtOnce) {
  plat::TemporaryDataFolder folder;
  {
    TraySceneRun run(SavedFixture());
    run.Frames(1);
    // One pack on the board gives the record something to resume, while all three trays are stored
    // empty.
    PlacePack(run.board(), {1, 1}, {A});
    SetTrays(run.board(), {});
    run.board().SaveTable();
  }
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  EXPECT_TRUE(run.board().IsResumed());
  EXPECT_EQ(run.board().CountSpawned, 3);
  for (const auto& tray : TrayTypes(run.board())) EXPECT_FALSE(tray.empty());
  // The new deal is stored as well: the first tray has as many packs in the record as on the
  // board.
  EXPECT_EQ(TableStore::Load().tray[0]->slot.size(), run.board().tray[0]->PackObjects.size());
}

TEST(TraySavedBoard, SavingWhileTheLevelIsOverChangesNothing) {
  TraySceneRun run(FixtureLevel(3, 3, {ItemGoal(A, 6)}));
  run.Frames(1);
  LevelManager& board = run.board();
  // The first frame of a fresh level has already stored a record. Its text is kept so that any
  // later write with other content shows up as a difference.
  const std::string before = plat::DumpJson(*plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile));
  board.SetIsEndGame(true);
  // The pack makes the live board differ from the record; without it, a save that went through
  // could write the same text and pass unnoticed.
  PlacePack(board, {1, 1}, {A});
  board.SaveTable();
  EXPECT_EQ(plat::DumpJson(*plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile)), before);
}

TEST(TraySavedBoard, ARecordOfAnotherLevelStartsThisOneFresh) {
  plat::TemporaryDataFolder folder;
  PlayAndSave();
  TableSave other = TableStore::Load();
  // The rest of the record stays valid, so the level number alone decides. The fixture's level is
  // 1, as the last check of this test shows.
  other.level = 4;
  TableStore::Save(other);
  plat::LogCapture log;
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  EXPECT_FALSE(run.board().IsResumed());
  EXPECT_EQ(run.AnalyticsCount("level_track"), 1);
  EXPECT_EQ(run.board().CurrentStageIndex->Value(), 0);
  EXPECT_EQ(run.board().currentRequire()[0].currentCount, 0);
  // The fresh start has replaced the other level's record with its own.
  EXPECT_EQ(TableStore::Load().level, 1);
}

TEST(TraySavedBoard, PlayTimeSumsOverVisitsAndAFreshLevelStartsItAndTheFlagsOver) {
  plat::TemporaryDataFolder folder;
  {
    TraySceneRun run(SavedFixture());
    // 60 frames are about one second of play. The second visit adds another to the stored one,
    // which gives the 2.0 checked below.
    run.Frames(60);
    EXPECT_NEAR(run.board().TableInfo().Value().timeMatch, 1.0f, 0.05f);
    run.board().TableInfo().MutableValue().useBooster = true;
    run.board().SaveTable();
  }
  {
    TraySceneRun run(SavedFixture());
    run.Frames(60);
    EXPECT_NEAR(run.board().TableInfo().Value().timeMatch, 2.0f, 0.05f);
    EXPECT_TRUE(run.board().TableInfo().Value().useBooster);
    TableSave lost = run.board().TableInfo().Value();
    // With no cells there is no board to resume, yet the record still carries about 2 seconds and
    // the booster mark. The last run must therefore reset both itself; its single frame adds only
    // about 0.017 seconds, under the limit of 0.05.
    lost.table.clear();  // as after a loss
    TableStore::Save(lost);
  }
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  EXPECT_FALSE(run.board().IsResumed());
  EXPECT_LT(run.board().TableInfo().Value().timeMatch, 0.05f);
  EXPECT_FALSE(run.board().TableInfo().Value().useBooster);
}

TEST(TraySavedBoard, TheBoosterMarkIsStoredAtOnceKeptByTheMovesAfterAndResumed) {
  plat::TemporaryDataFolder folder;
  {
    TraySceneRun run(SavedFixture());
    run.Frames(1);
    EXPECT_FALSE(AppEventTracker::useBooster());
    AppEventTracker::UseBooster("HAMER");  // as a booster button reports a use
    // No SaveTable has been called since the use, so reporting the booster must have written the
    // mark by itself.
    EXPECT_TRUE(TableStore::Load().useBooster) << "stored with the board at once";
    PlacePack(run.board(), {1, 2}, {A});
    run.board().SaveTable();
    EXPECT_TRUE(TableStore::Load().useBooster) << "a move's save keeps it";
  }
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  ASSERT_TRUE(run.board().IsResumed());
  EXPECT_TRUE(AppEventTracker::useBooster());
  EXPECT_EQ(CellTypes(run.board(), {1, 2}), (std::vector<int32_t>{A, _, _, _, _, _}));
}

TEST(TraySavedBoard, AResumedBoardThatCannotGoOnFailsOnceItsTraysAreIn) {
  plat::TemporaryDataFolder folder;
  TraySceneRun::Options options = FixtureLevel(2, 2, {ItemGoal(A, 6)});
  options.ownDataFolder = false;
  {
    TraySceneRun run(options);
    run.Frames(1);
    int32_t type = 3;
    // Fills three of the four cells with types 3, 4 and 5, one each. They differ from each other
    // and from the A and B in the trays, so nothing matches, and only {1, 1} stays free.
    for (const plat::Vec2Int at : {plat::Vec2Int{0, 0}, {1, 0}, {0, 1}}) PlacePack(run.board(), at, {type++});
    // Each filled tray carries two packs, more than the single free cell can take.
    SetTrays(run.board(), {{{A}, {B}}, {{A}, {B}}, {}});
    run.board().SaveTable();
  }
  TraySceneRun run(options);
  run.Frames(1);
  ASSERT_TRUE(run.board().IsResumed());
  // One frame after the start the loss has not been reported yet. It comes within the next second,
  // and the second after that must not report it again.
  EXPECT_EQ(run.EventCount("FailEvent"), 0);
  run.Seconds(1);
  EXPECT_EQ(run.EventCount("FailEvent"), 1);
  run.Seconds(1);
  EXPECT_EQ(run.EventCount("FailEvent"), 1);
}

// A stored record damaged one way: discarded whole (one log line, a fresh
// start), or read leniently and resumed.
struct DamagedRecord {
  std::string name;
  // Changes a valid record in place, so the outcome can be put down to this one change.
  std::function<void(TableSave&)> damage;
  bool discarded;
  // Left empty by the cases that are discarded; the test calls it only when it is set.
  std::function<void(const LevelManager&)> check = {};
};

class TrayDamagedRecord : public ::testing::TestWithParam<DamagedRecord> {};

TEST_P(TrayDamagedRecord, GivesAFreshStartOrItsReading) {
  const DamagedRecord& c = GetParam();
  plat::TemporaryDataFolder folder;
  PlayAndSave();
  // The record goes through TableStore both ways, so each damage is a wrong value in a well-formed
  // record. Text that does not parse is covered by the mutation test at the end.
  TableSave record = TableStore::Load();
  c.damage(record);
  TableStore::Save(record);
  plat::LogCapture log;
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  const LevelManager& board = run.board();
  EXPECT_EQ(log.Count(kDiscarded), c.discarded ? 1u : 0u);
  EXPECT_EQ(board.IsResumed(), !c.discarded);
  if (c.discarded) {
    EXPECT_EQ(board.CurrentStageIndex->Value(), 0);
    EXPECT_EQ(board.CountSpawned, 3);
    EXPECT_EQ(run.AnalyticsCount("level_track"), 1);
    // None of the stored packs may be left behind: a refused record must not be half applied.
    for (const auto& cell : board.grids) EXPECT_FALSE(cell->CurrentPack) << cell->gameObject().name();
  }
  if (c.check) c.check(board);
}

// `cell` is the index in the stored table, which matches the cell's number on the board. `at`
// throws on a cell outside the table.
void SetSlot(TableSave& save, size_t cell, std::vector<int32_t> slot) { save.table.at(cell).slot = std::move(slot); }

// The first thirteen cases contradict the level or the configuration and cost the whole record:
// nine cells are needed, a pack has six places and a tray takes at most two packs. The last four
// are repaired: surplus goals are dropped, a negative count reads as 0, a negative play time
// starts over and missing trays are dealt anew. The name of each case becomes part of a test name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tray, TrayDamagedRecord,
    ::testing::Values(
        DamagedRecord{"ACellMissing", [](TableSave& s) { s.table.pop_back(); }, true},
        DamagedRecord{"ACellOutOfPlace", [](TableSave& s) { s.table[2].index = 5; }, true},
        DamagedRecord{"AnItemTypeOutsideTheConfiguration", [](TableSave& s) { SetSlot(s, 1, {99}); }, true},
        DamagedRecord{"APackOfSevenItems", [](TableSave& s) { SetSlot(s, 1, {A, A, A, A, A, A, A}); }, true},
        DamagedRecord{"APackOnAHole", [](TableSave& s) { SetSlot(s, 8, {A}); }, true},
        DamagedRecord{"ATileItemOnAHole", [](TableSave& s) { s.table[8].haveItemTile = true; }, true},
        DamagedRecord{"ATileItemOnACellWithoutOne",
                      [](TableSave& s) {
                        // Cell 1 is plain in the fixture, so a tile item claimed there disagrees
                        // with the level.
                        s.table[1].haveItemTile = true;
                        s.table[1].itemTile = 0;
                      },
                      true},
        DamagedRecord{"ANegativeDamage", [](TableSave& s) { s.table[3].data = -1; }, true},
        DamagedRecord{"ADamageAtTheItemsHealth", [](TableSave& s) { s.table[3].data = 3; }, true},
        DamagedRecord{"ATileItemTypeOutsideTheConfiguration", [](TableSave& s) { s.table[3].itemTile = 40; }, true},
        DamagedRecord{"AStageTheLevelLacks", [](TableSave& s) { s.currentStage = 2; }, true},
        DamagedRecord{"ATrayOfThreePacks", [](TableSave& s) { s.tray[0] = TraySave{{{{A}}, {{B}}, {{C}}}}; }, true},
        DamagedRecord{"ATrayPackOfNoItems", [](TableSave& s) { s.tray[1] = TraySave{{PackSave{}}}; }, true},
        DamagedRecord{"GoalsBeyondTheStage",
                      [](TableSave& s) { s.currentRequire.push_back({ItemGoal(C, 3), 2, 0, {}}); }, false,
                      [](const LevelManager& board) { EXPECT_EQ(board.currentRequire().size(), 2u); }},
        DamagedRecord{"ANegativeCount", [](TableSave& s) { s.currentRequire[1].currentCount = -4; }, false,
                      [](const LevelManager& board) { EXPECT_EQ(board.currentRequire()[1].currentCount, 0); }},
        DamagedRecord{"ANegativePlayTime", [](TableSave& s) { s.timeMatch = -50; }, false,
                      [](const LevelManager& board) { EXPECT_LT(board.TableInfo().Value().timeMatch, 1); }},
        DamagedRecord{"TraysNeverWritten", [](TableSave& s) { s.tray = {}; }, false,
                      [](const LevelManager& board) { EXPECT_EQ(board.CountSpawned, 3) << "a fresh deal"; }}),
    [](const auto& info) { return info.param.name; });

TEST(TraySavedBoard, AStoredBoardOfTheWrongShapeReadsAsNoneWithOneLogLine) {
  plat::TemporaryDataFolder folder;
  // Valid JSON whose members have the wrong types, so parsing succeeds and the refusal has to come
  // from reading the fields.
  plat::SaveStore::SaveJson(kTableSaveKey, plat::Json::parse(R"({"table": 7, "tray": "x", "timeMatch": [1]})"),
                            kTableSaveFile);
  plat::LogCapture log;
  TraySceneRun run(SavedFixture());
  run.Frames(1);
  EXPECT_FALSE(run.board().IsResumed());
  EXPECT_EQ(run.board().CountSpawned, 3);
  EXPECT_GE(log.Lines().size(), 1u);
}

TEST(TraySavedBoard, DamagedStoredBoardsGiveAResumedOrAFreshBoardAndNeverABrokenOne) {
  plat::TemporaryDataFolder folder;
  PlayAndSave();
  const std::string valid = plat::DumpJson(*plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile));
  // Each round damages the same valid text and overwrites whatever the round before had stored.
  // The seed is printed with a failure, so the round can be repeated alone.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::string mutant = tazzle_testing::JsonMutator(seed).Mutate(valid);
    const auto json = plat::ParseJsonText<plat::Json>(mutant);
    // A mutant that still parses is stored as JSON, any other as raw text, so both wrong contents
    // and broken syntax reach the loader.
    if (json) plat::SaveStore::SaveJson(kTableSaveKey, *json, kTableSaveFile);
    else plat::SaveStore::Save(kTableSaveKey, std::string_view(mutant), kTableSaveFile);
    TraySceneRun run(SavedFixture());
    run.Frames(2);
    const LevelManager& board = run.board();
    // Stops the test here on a wrong size, because the next check indexes cell 8. Whether the
    // board was resumed is left open; only what must hold in both cases is checked.
    ASSERT_EQ(board.grids.size(), 9u) << seed;
    EXPECT_FALSE(board.grids[8]->CurrentPack) << seed << ": a hole holds nothing";
    for (const auto& cell : board.grids)
      if (const PackObject* pack = cell->CurrentPack.Get()) {
        EXPECT_GT(pack->ItemCount(), 0) << seed;
      }
    EXPECT_GT(board.CountSpawned, 0) << seed;
    EXPECT_FALSE(board.currentRequire().empty()) << seed;
  }
}

}  // namespace
}  // namespace Qorv::Loftra::testing
