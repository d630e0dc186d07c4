/*
 * Counts collected items toward the current goals and draws one cell per goal. The strip hears
 * collect events and offers each item to its cells in order: a pack item flies to the first cell
 * that accepts it and counts on landing, a tile item counts at once. Cells keep no counts of their
 * own but look up the board's goal list by Index whenever they need it. While an item is in
 * flight, the board's dirty count stays one higher.
 */
#include "sibling_game/scene/goal_strip.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {
namespace {

constexpr float kFlightTime = 1;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkTime = 0.5f;
constexpr float kShrunkScale = 0.7f;
constexpr float kCellPitch = 120;
constexpr float kStripY = -840;  // below the trays
constexpr plat::Vec2 kCellSize{96, 96};

// Calls come in pairs: Catch adds 1 at take-off and its landing step takes 1 away.
void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

plat::Vec3 ScreenCentreInWorld(plat::Component& widget, float depth) {
  const plat::Camera* camera = plat::Camera::main();
  const auto corners = plat::RectTransform::Of(widget).GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (100, 50) and (196,
  // 146) give (148, 98).
  const plat::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return camera ? camera->ScreenToWorldPoint({centre.x, centre.y, depth}) : centre;
}

void Place(plat::Component& widget, plat::Vec2 anchor, plat::Vec2 at, plat::Vec2 size) {
  plat::RectTransform& rect = plat::RectTransform::Of(widget);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
}

}  // namespace

// ---- One goal.

const RequireDataInstanced* TrayGoalCell::Goal() const {
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board || Index < 0) return nullptr;
  const auto& goals = board->currentRequire();
  // Points into the board's own list, so it must not be kept across a change of that list; callers
  // ask again instead.
  return static_cast<size_t>(Index) < goals.size() ? &goals[static_cast<size_t>(Index)] : nullptr;
}

bool TrayGoalCell::Accepts(const ItemObject& item) const {
  const RequireDataInstanced* goal = Goal();
  // Pack items and tile items are numbered separately. The flag keeps item type 3 from counting
  // toward a goal for tile item 3.
  return goal && !goal->Require.collectTileItem && goal->Require.type == item.Index;
}

bool TrayGoalCell::Accepts(const ItemOnTileBehaviour& item) const {
  const RequireDataInstanced* goal = Goal();
  return goal && goal->Require.collectTileItem && goal->Require.itemTile == item.Index;
}

void TrayGoalCell::SetData() {
  const RequireDataInstanced* goal = Goal();
  // Runs before the early return, so a cell whose goal is gone disappears and comes back once a
  // goal stands at its index again.
  gameObject().SetActive(goal != nullptr);
  if (!goal) return;
  const auto config = GameConfig::Instance();
  if (plat::Image* image = icon.Get(); image && config) {
    // A negative type turns into a huge number here, fails the size tests below and leaves the
    // sprite unchanged.
    const auto type = static_cast<size_t>(goal->Require.collectTileItem ? goal->Require.itemTile : goal->Require.type);
    if (goal->Require.collectTileItem && type < config->itemTiles.size()) image->SetSprite(config->itemTiles[type].icon);
    else if (!goal->Require.collectTileItem && type < config->items.size()) image->SetSprite(config->items[type].icon);
  }
  // Widened before subtracting so that extreme counts cannot overflow. A goal of 10 with 4
  // collected shows 6; at 0 the text is hidden.
  const int64_t remaining = static_cast<int64_t>(goal->Require.count) - goal->currentCount;
  if (plat::Text* text = textRequire.Get()) {
    text->gameObject().SetActive(remaining > 0);
    text->SetText(std::to_string(remaining));
  }
  if (plat::Image* mark = doneMark.Get()) mark->gameObject().SetActive(goal->IsMet());
}

void TrayGoalCell::Catch(ItemObject& item) {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board) return;
  // Ends earlier tweens on the item, which would otherwise pull against the flight.
  plat::Tweens::Kill(item.transform());
  AddToDirty(1);
  // Stage and type are noted at take-off, because the goal list may have moved on by the time the
  // item lands.
  const int32_t stage = board->CurrentStageIndex ? board->CurrentStageIndex->Value() : 0;
  const int32_t type = item.Index;
  const plat::Ref<TrayGoalCell> self = this;
  const plat::Ref<ItemObject> caught = &item;
  // The count is lowered once, however the flight ends.
  auto pending = std::make_shared<bool>(true);
  // Both callbacks hold copies of this step, and the shared flag lets just the first call through.
  // A plain bool would be copied with each of them, and a completion followed by a kill would then
  // lower the dirty count twice.
  auto land = [self, caught, pending, stage, type](bool arrived) {
    if (!*pending) return;
    *pending = false;
    // Counting needs an arrival, a living cell, and a goal at its index that still has the same
    // type and stage. A flight cut short counts nothing, but still gets the clean-up below.
    if (TrayGoalCell* cell = self.Get(); arrived && cell)
      if (const RequireDataInstanced* goal = cell->Goal();
          goal && !goal->Require.collectTileItem && goal->Require.type == type && goal->state == stage)
        cell->Collect();
    AddToDirty(-1);
    // An item already gone or switched off is not destroyed a second time.
    if (ItemObject* done = caught.Get(); done && done->gameObject().activeSelf()) done->DestroyItem();
  };
  plat::Sequence flight = plat::Tweens::NewSequence();
  flight.SetTarget(item.transform());
  // The target is worked out once, at take-off.
  flight.Insert(0, plat::Tweens::Move(item.transform(), WorldPoint(), kFlightTime).SetEase(plat::Ease::InBack));
  // The shrink runs from 0.5 to 1 second and so ends together with the move.
  flight.Insert(kShrinkDelay, plat::Tweens::Scale(item.transform(), kShrunkScale, kShrinkTime));
  flight.OnComplete([land] { land(true); });
  flight.OnKill([land] { land(false); });
}

void TrayGoalCell::Collect() {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board || Index < 0 || static_cast<size_t>(Index) >= board->currentRequire().size()) return;
  RequireDataInstanced& goal = board->currentRequire()[static_cast<size_t>(Index)];
  // Accepts does not ask whether a goal is met, so surplus items still fly here. If one is needed
  // and two are on their way, the second lands without counting.
  if (goal.IsMet()) return;
  ++goal.currentCount;
  SetData();
  LevelManager::UpdateRequire();
}

plat::Vec3 TrayGoalCell::WorldPoint() const {
  return ScreenCentreInWorld(const_cast<TrayGoalCell&>(*this), kTargetDepth);
}

// ---- The strip.

void TrayGoalStrip::OnEnable() {
  // Returning after the first match keeps one item from counting toward two goals of the same
  // type. An item no cell accepts is left untouched.
  listening_.push_back(plat::EventBus::Listen<CollectItemEvent>([this](const CollectItemEvent& event) {
    ItemObject* item = event.item.Get();
    if (!item) return;
    for (const auto& ref : cells)
      if (TrayGoalCell* cell = ref.Get(); cell && cell->Accepts(*item)) {
        cell->Catch(*item);
        return;
      }
  }));
  listening_.push_back(plat::EventBus::Listen<CollectItemTileEvent>([this](const CollectItemTileEvent& event) {
    ItemOnTileBehaviour* item = event.item.Get();
    if (!item) return;
    for (const auto& ref : cells)
      if (TrayGoalCell* cell = ref.Get(); cell && cell->Accepts(*item)) {
        cell->Collect();
        return;
      }
  }));
  listening_.push_back(plat::EventBus::Listen<NextStageEvent>([this](const NextStageEvent&) { Redraw(); }));
}

// Emptying the list lets OnEnable start afresh without doubled listeners.
void TrayGoalStrip::OnDisable() { listening_.clear(); }

void TrayGoalStrip::Start() {
  Redraw();
  // The score target is placed once, from where the label stands at this moment.
  if (plat::GameObject* target = scoreTarget.Get(); target && scoreText)
    target->transform().SetPosition(ScreenCentreInWorld(*scoreText.Get(), TrayGoalCell::kTargetDepth));
}

// Creates cells until the index exists: with 2 cells, asking for index 4 adds three. New cells
// stay blank until SetData draws them.
TrayGoalCell& TrayGoalStrip::CellAt(size_t index) {
  plat::World& world = gameObject().world();
  while (cells.size() <= index) {
    plat::GameObject* object = world.CreateGameObject("Goal_" + std::to_string(cells.size() + 1), &transform());
    object->SetLayer(gameObject().layer());
    auto* cell = object->AddComponent<TrayGoalCell>();
    // Taken before the cell joins the list, so it equals its position there; the object named
    // Goal_1 has index 0.
    cell->Index = static_cast<int32_t>(cells.size());
    cell->icon = object->AddComponent<plat::Image>();
    plat::GameObject* count = world.CreateGameObject("Count", &object->transform());
    count->SetLayer(gameObject().layer());
    auto* text = count->AddComponent<plat::Text>();
    text->SetFontSize(30);
    cell->textRequire = text;
    plat::GameObject* mark = world.CreateGameObject("Done", &object->transform());
    mark->SetLayer(gameObject().layer());
    auto* done = mark->AddComponent<plat::Image>();
    done->SetColor({0.3f, 0.8f, 0.35f, 1});
    cell->doneMark = done;
    Place(*cell, {0.5f, 1}, {0, kStripY}, kCellSize);
    // The count and the done mark share one corner, as the count hides once nothing remains.
    Place(*text, {1, 0}, {-14, 14}, {60, 40});
    Place(*done, {1, 0}, {-14, 14}, {28, 28});
    cells.emplace_back(cell);
  }
  return *cells[index].Get();
}

void TrayGoalStrip::Redraw() {
  const LevelManager* board = LevelManager::InstanceRaw();
  const size_t count = board ? board->currentRequire().size() : 0;
  // Runs over the larger of the two numbers so that leftover cells are visited too; SetData finds
  // no goal for them and hides them.
  for (size_t i = 0; i < std::max(count, cells.size()); ++i) {
    TrayGoalCell& cell = CellAt(i);
    // Three goals stand at -120, 0 and 120. The count becomes a float before 1 is taken off, since
    // an unsigned 0 would wrap around.
    const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * kCellPitch;
    plat::RectTransform::Of(cell).SetAnchoredPosition({x, kStripY});
    cell.SetData();
  }
}

}  // namespace Qorv::Loftra
