/*
 * Plays pointer scripts against a running tray board, loads trays with chosen packs and checks
 * that the board's links agree. PlayScript only queues input: nothing moves until the caller runs
 * frames, for instance with Seconds. LoadTray and PutTileItem change the board at once, without
 * input. BoardFault changes nothing and can be called between frames; it returns the first
 * disagreement it finds as text.
 */
#include "sibling_game/support/tray_drag_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "platform/camera/camera.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/box_close.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"

namespace Qorv::Loftra::testing {

void PlayScript(std::string_view lines) {
  // Shift the script onto the run's clock.
  const double now = plat::Time::unscaledTime();
  std::istringstream in{std::string(lines)};
  std::string line, shifted;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // Each line needs a number, a space and a command. At clock 2.5 the line "0.2 tap X" becomes
    // "2.700000 tap X". A line without a space or a leading number throws.
    const size_t space = line.find(' ');
    shifted += std::to_string(std::stod(line.substr(0, space)) + now) + line.substr(space) + "\n";
  }
  plat::InputScript script = plat::ParseInputScript(shifted);
  // On a parse error this returns before any backend is added, so a broken script plays nothing at
  // all.
  ASSERT_TRUE(script.ok()) << script.errors.front();
  // Each call adds a backend of its own and removes none, so scripts started at different moments
  // can overlap.
  plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));
}

TrayBehavior& Tray(LevelManager& board, int32_t t) { return *board.tray[static_cast<size_t>(t)].Get(); }

void LoadTray(LevelManager& board, int32_t t, const std::vector<std::vector<int32_t>>& packs) {
  TrayBehavior& tray = Tray(board, t);
  // The old packs are destroyed first and their references cleared after, so the tray holds only
  // the new ones when it is counted below.
  for (const auto& ref : tray.PackObjects)
    if (PackObject* pack = ref.Get()) pack->DestroyPackImmediately();
  tray.PackObjects.clear();
  plat::GameObject* attachment = tray.attachment.Get();
  for (size_t p = 0; p < packs.size(); ++p) {
    PackObject* pack = board.SpawnPackWithID(packs[p]);
    pack->gameObject().SetName("Pack_" + std::to_string(p + 1));
    pack->transform().SetParent(&attachment->transform(), false);
    pack->CurrentParent = &tray.gameObject();
    tray.PackObjects.emplace_back(pack);
  }
  // Only one tray changed, but the counter covers them all, so every tray is asked again. With
  // three full trays, loading one with an empty list leaves 2.
  int32_t holding = 0;
  for (const auto& ref : board.tray) holding += ref && ref->HasPacks() ? 1 : 0;
  board.CountSpawned = holding;
}

// Rounds to whole frames at 60 a second: 0.1 runs 6 frames and 0.01 runs 1.
void Seconds(TraySceneRun& run, float seconds) { run.Frames(static_cast<int64_t>(std::lround(seconds * 60))); }

plat::Vec2 ScreenOf(std::string_view name) {
  const plat::GameObject* object = plat::World::Current().Find(name);
  const plat::Camera* camera = plat::Camera::main();
  // A missing object or camera gives a default point and no test failure, so a misspelt name shows
  // up only in what the caller does with it.
  if (!object || !camera) return {};
  return camera->WorldToScreenPoint(object->transform().position()).xy();
}

int32_t CountEvents(const nlohmann::json& dump, std::string_view name) {
  int32_t count = 0;
  for (const auto& e : dump["events"]) count += e["name"] == name ? 1 : 0;
  return count;
}

std::string BoardFault(const LevelManager& board) {
  if (board.DirtyCheckSave() < 0) return "DirtyCheckSave below 0";
  for (const ItemObject* item : plat::FindObjectsOfType<ItemObject>(true)) {
    if (!item->gameObject().activeInHierarchy()) continue;  // in the pool
    const PackObject* pack = item->Parent.pack.Get();
    const SlotInPack* slot = item->Parent.Get();
    // The link has to hold both ways: the item names a slot, and that slot names the same item.
    const bool inSlot = slot && slot->Item.Get() == item && pack;
    const plat::Transform* parent = item->transform().parent();
    const bool inBox = parent && parent->gameObject().GetComponentInParent<BoxClose>();
    const bool toGoal = !parent;  // detached on its way to a goal cell
    // The three flags add up as integers and exactly one may be set. An item detached from its
    // parent but still named by its slot gives 2; one under some other parent with no slot gives
    // 0.
    if (inSlot + inBox + toGoal != 1) return "item " + item->gameObject().name() + " is in " +
                                              std::to_string(inSlot + inBox + toGoal) + " places";
  }
  // From cell to pack: a held pack must name this cell as its own. Empty cells pass.
  for (const auto& ref : board.grids) {
    const GridComponent* cell = ref.Get();
    const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
    if (pack && pack->Cell() != cell) return "the pack of " + cell->gameObject().name() + " stands elsewhere";
  }
  // From pack to cell, which the loop above cannot see: when two packs claim one cell, the cell
  // names only one of them and the other is reported here.
  for (const PackObject* pack : plat::FindObjectsOfType<PackObject>()) {
    const GridComponent* cell = pack->Cell();
    // An emptied pack leaves its cell at once and goes when its last item has landed elsewhere.
    if (cell && !pack->IsDestroyed && !pack->IsCollecting && !pack->IsEmpty() && cell->CurrentPack.Get() != pack)
      return "pack " + pack->gameObject().name() + " stands on " + cell->gameObject().name() + " which does not hold it";
  }
  return {};
}

}  // namespace Qorv::Loftra::testing

namespace Qorv::Loftra::testing {

ItemOnTileBehaviour& PutTileItem(GridComponent& cell, std::string_view templateName, int32_t index) {
  plat::GameObject* object = plat::Instantiate(plat::TemplateLibrary::Find(templateName), &cell.parentItem->transform());
  auto* item = object->GetComponent<ItemOnTileBehaviour>();
  item->Index = index;
  // Item and cell are linked in both directions, since each is reached from the other.
  item->Parent = &cell;
  cell.Item = item;
  return *item;
}

}  // namespace Qorv::Loftra::testing
