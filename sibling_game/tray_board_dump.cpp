/*
 * Builds a read-out of the running board by walking the LevelManager and the objects it refers to.
 * DumpTrayBoard converts the events first, because they are reported with or without a board, then
 * fills the other keys itself or through the helpers for cells, trays and boosters. Items serves
 * both cells and trays, so a pack's contents read the same wherever it lies. References that no
 * longer resolve become null in the cell and tray lists, which keeps positions in those arrays
 * equal to positions in the board's own lists.
 */
#include "sibling_game/tray_board_dump.h"

#include "platform/camera/camera.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "platform/storage/save_store.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/tray_catalog.h"

namespace Qorv::Loftra {
namespace {

using nlohmann::json;

// A negative slot type is written as null instead of being dropped, so the position in the array
// stays the slot number: slots 2, -1, 5 give [2, null, 5].
json Items(const PackObject& pack) {
  json items = json::array();
  for (int32_t type : pack.SlotTypes()) items.push_back(type >= 0 ? json(type) : json(nullptr));
  return items;
}

// Gives null for a cell without a tile item. The kind stays an empty string when there is no
// config, the index lies outside its tile list or the template has no known kind, so a reader can
// tell that case from having no item.
json TileItem(const ItemOnTileBehaviour* item) {
  if (!item) return nullptr;
  const auto config = GameConfig::Instance();
  std::string kind;
  if (config && item->Index >= 0 && static_cast<size_t>(item->Index) < config->itemTiles.size())
    if (const auto found = TileItemKindOf(config->itemTiles[static_cast<size_t>(item->Index)].template_))
      kind = std::string(TileItemKindName(*found));
  return {{"type", item->Index},
          {"kind", kind},
          {"damage", item->currentHealth},
          {"health", item->health},
          {"takesSpace", item->isTakeSpace}};
}

// One entry for each of the board's grid references, in their order; a reference that no longer
// resolves gives null, so later cells keep their index.
json Cells(const LevelManager& board) {
  json cells = json::array();
  const plat::Camera* camera = board.Camera.Get();
  const LevelData* level = board.CurrentLevelData;
  for (const auto& ref : board.grids) {
    const GridComponent* cell = ref.Get();
    if (!cell) {
      cells.push_back(nullptr);
      continue;
    }
    // The type comes from the level record, not from the cell, and stays -1 when there is no
    // record or the cell lies outside its tile rows.
    int32_t type = -1;
    // The casts also deal with negative coordinates: a row of -1 becomes a huge unsigned number
    // and fails the size test, so it never indexes the list. The row must pass first, since the
    // column test reads that row.
    if (level && static_cast<size_t>(cell->Row) < level->tiles.size() &&
        static_cast<size_t>(cell->Col) < level->tiles[static_cast<size_t>(cell->Row)].tiles.size())
      type = level->tiles[static_cast<size_t>(cell->Row)].tiles[static_cast<size_t>(cell->Col)].tile;
    // Stays null without a camera; otherwise only x and y of the projected point are kept.
    json screen = nullptr;
    if (camera) {
      const plat::Vec3 point = camera->WorldToScreenPoint(cell->transform().position());
      screen = json::array({point.x, point.y});
    }
    // A null pack means that the cell holds none, while a pack with empty slots gives an array
    // with nulls in it.
    const PackObject* pack = cell->CurrentPack.Get();
    cells.push_back({{"name", cell->gameObject().name()},
                     {"col", cell->Col},
                     {"row", cell->Row},
                     {"type", type},
                     {"hole", !cell->gameObject().activeSelf()},
                     {"empty", cell->IsEmpty()},
                     {"screen", screen},
                     {"pack", pack ? Items(*pack) : json(nullptr)},
                     {"collecting", cell->IsCollecting()},
                     {"tileItem", TileItem(cell->Item.Get())}});
  }
  return cells;
}

// Gathers the booster state from the cells, since each keeps its own hammer flag and its own
// reference to the swap variable; one armed cell is enough to report true.
json Boosters(const LevelManager& board) {
  bool hammerArmed = false;
  bool allowSwap = false;
  for (const auto& ref : board.grids)
    if (const GridComponent* cell = ref.Get()) {
      hammerArmed = hammerArmed || cell->allowHammer;
      allowSwap = allowSwap || (cell->allowSwap && cell->allowSwap->Value());
    }
  // The first cell picked for a swap is a static of GridComponent, so it is read once and not per
  // cell.
  const GridComponent* first = GridComponent::gridSelectFirst.Get();
  return {{"hammerArmed", hammerArmed},
          {"allowSwap", allowSwap},
          {"swapFirst", first ? json(first->gameObject().name()) : json(nullptr)}};
}

// A lost tray leaves a null in its place, but a lost pack is skipped, so a pack's position in its
// array need not match its position in PackObjects.
json Trays(const LevelManager& board) {
  json trays = json::array();
  for (const auto& ref : board.tray) {
    const TrayBehavior* tray = ref.Get();
    if (!tray) {
      trays.push_back(nullptr);
      continue;
    }
    json packs = json::array();
    for (const auto& packRef : tray->PackObjects)
      if (const PackObject* pack = packRef.Get()) {
        const std::string& name = pack->gameObject().name();
        // The path joins both names, so packs with the same name in differently named trays can
        // still be told apart: "A" in tray "T" gives "T/A".
        packs.push_back({{"name", name}, {"path", tray->gameObject().name() + "/" + name}, {"items", Items(*pack)}});
      }
    trays.push_back({{"name", tray->gameObject().name()}, {"packs", packs}, {"dragging", tray->IsDragging}});
  }
  return trays;
}

}  // namespace

json DumpTrayBoard(const LevelManager* board, const std::vector<Qorv::Tazzle::BoardEventRecorder::Entry>& events) {
  json dump;
  json eventList = json::array();
  for (const auto& event : events) {
    json entry = {{"name", event.name}, {"time", event.time}};
    // The fields pass through text to become a value of the type used here. An event without
    // fields gets no such key at all.
    if (!event.fields.empty()) entry["fields"] = json::parse(plat::DumpJson(event.fields));
    eventList.push_back(std::move(entry));
  }
  // These names must match the keys filled in below: one added there but not here would be absent
  // without a board, where readers expect null.
  if (!board) {
    for (const char* key : {"level", "entry", "skin", "isHardLevel", "FactorCash", "Col", "Row", "cells", "trays",
                            "CountSpawned", "stageIndex", "stageCount", "coinsCollected", "money", "IsEndGame", "goals",
                            "CountStrike", "CountCombo", "DirtyCheckSave", "score", "resumed", "savedBoard",
                            "boosters"})
      dump[key] = nullptr;
    dump["events"] = eventList;
    return dump;
  }
  const int32_t level = board->LevelNumber();
  // The record can be null even with a board; the hard flag then reads false and the stage count
  // 0.
  const LevelData* record = board->CurrentLevelData;
  dump["level"] = level;
  dump["entry"] = board->LevelEntry();
  dump["skin"] = LevelManager::SkinIndex(level);
  dump["isHardLevel"] = record && record->isHardLevel;
  dump["FactorCash"] = LevelManager::FactorCash;
  dump["Col"] = board->Col;
  dump["Row"] = board->Row;
  dump["cells"] = Cells(*board);
  dump["trays"] = Trays(*board);
  dump["CountSpawned"] = board->CountSpawned;
  // A missing shared variable is reported as 0, here and for money and score, so 0 alone does not
  // prove that the variable exists.
  dump["stageIndex"] = board->CurrentStageIndex ? board->CurrentStageIndex->Value() : 0;
  dump["stageCount"] = record ? record->stages.size() : 0;
  dump["coinsCollected"] = board->collectCoint;
  dump["money"] = board->playerDataVariable ? board->playerDataVariable->Value().money : 0;
  dump["IsEndGame"] = board->IsEndGame();
  json goals = json::array();
  for (const RequireDataInstanced& goal : board->currentRequire())
    goals.push_back({{"kind", goal.Require.collectTileItem ? "tileItem" : "item"},
                     {"type", goal.Require.type},
                     {"itemTile", goal.Require.itemTile},
                     {"count", goal.Require.count},
                     {"currentCount", goal.currentCount},
                     {"reserved", static_cast<bool>(goal.GridFull)}});
  dump["goals"] = goals;
  dump["CountStrike"] = board->CountStrike;
  dump["CountCombo"] = board->CountCombo;
  dump["DirtyCheckSave"] = board->DirtyCheckSave();
  dump["score"] = board->playerDataVariable ? board->playerDataVariable->Value().score : 0;
  dump["resumed"] = board->IsResumed();
  // Read from the save store at the time of the dump, so it shows what was last stored and can
  // differ from the live cells above. It is null when nothing could be loaded.
  const auto stored = plat::SaveStore::LoadJson(kTableSaveKey, kTableSaveFile);
  dump["savedBoard"] = stored ? json::parse(plat::DumpJson(*stored)) : json(nullptr);
  dump["boosters"] = Boosters(*board);
  dump["events"] = eventList;
  return dump;
}

}  // namespace Qorv::Loftra
