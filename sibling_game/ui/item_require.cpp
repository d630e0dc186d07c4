/*
 * Shows one goal and counts the items that arrive for it. Collected items come in over the event
 * bus, and Claims decides whether this cell takes them. A board item first flies to the cell
 * through Catch, while a tile item goes straight to Collect. Collect raises the count in the live
 * goal list, redraws the cell from a copy and then tells the HUD and the board. While a flight
 * runs, it holds the board's dirty count up by one.
 */
#include "sibling_game/ui/item_require.h"

#include <memory>
#include <string>

#include "framework/util/string_utils.h"
#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/stage_ui.h"

namespace Qorv::Loftra {
namespace {

constexpr float kFlightTime = 1;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkTime = 0.5f;
constexpr float kShrunkScale = 0.7f;
constexpr float kStageStep = 0.1f;  // between the cells' stage-change tweens
constexpr float kTrailTime = 0.6f;

void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

// The goals in progress: the board's, else the saved board's.
std::vector<RequireDataInstanced>* LiveGoals() {
  if (LevelManager* board = LevelManager::InstanceRaw()) return &board->currentRequire();
  if (const auto table = TableInfoVariable::Instance()) return &table->MutableValue().currentRequire;
  return nullptr;
}

plat::Vec3 ScreenCentreInWorld(const plat::Component& widget, float depth) {
  const plat::Camera* camera = plat::Camera::main();
  // Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (180, 80) give (140,
  // 60). The point is taken as screen pixels at `depth` from the camera; with no camera it is
  // returned as it is.
  const auto corners = plat::RectTransform::Of(const_cast<plat::Component&>(widget)).GetWorldCorners();
  const plat::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return camera ? camera->ScreenToWorldPoint({centre.x, centre.y, depth}) : centre;
}

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* feedback = player.Get()) feedback->PlayFeedbacks();
}

}  // namespace

void ItemRequire::setData(DataRef data) {
  BaseItem::setData(std::move(data));
  const RequireDataInstanced* goal = _data.get();
  if (!goal) return;
  const auto config = GameConfig::Instance();
  if (plat::Image* image = icon.Get(); image && config) {
    const bool tile = goal->Require.collectTileItem;
    // The same number points into different lists: 2 means itemTiles[2] for a tile goal and
    // items[2] otherwise, so the range check must use the matching list.
    const int32_t type = tile ? goal->Require.itemTile : goal->Require.type;
    const size_t types = tile ? config->itemTiles.size() : config->items.size();
    if (type >= 0 && static_cast<size_t>(type) < types) {
      const std::string& path =
          tile ? config->itemTiles[static_cast<size_t>(type)].icon : config->items[static_cast<size_t>(type)].icon;
      image->SetSprite(std::string_view(path));
      image->SetColor(TrayIconColor(path));
    } else {
      plat::Log::Warning("ItemRequire: no " + std::string(tile ? "tile item" : "item") + " of type " +
                         std::to_string(type) + "; the goal shows no icon");
    }
  }
  // Widened before subtracting so that it cannot overflow. 5 wanted and 2 collected shows 3; at 0
  // or less the text is hidden.
  const int64_t remaining = static_cast<int64_t>(goal->Require.count) - goal->currentCount;
  if (plat::Text* text = textRequire.Get()) {
    text->gameObject().SetActive(remaining > 0);
    text->SetText(StringUtils::FormartString("{0}", {StringUtils::FormatArgument(remaining)}));
  }
  if (plat::GameObject* mark = toggle.Get()) mark->SetActive(goal->IsMet());
}

// Points into the live list, so use it at once and fetch it again later: a change of the list can
// invalidate it. Null when Index is outside the list.
RequireDataInstanced* ItemRequire::Goal() const {
  std::vector<RequireDataInstanced>* goals = LiveGoals();
  if (!goals || Index < 0 || static_cast<size_t>(Index) >= goals->size()) return nullptr;
  return &(*goals)[static_cast<size_t>(Index)];
}

bool ItemRequire::Accepts(const ItemObject& item) const {
  const RequireDataInstanced* goal = Goal();
  return goal && !goal->Require.collectTileItem && goal->Require.type == item.Index;
}

bool ItemRequire::Accepts(const ItemOnTileBehaviour& item) const {
  const RequireDataInstanced* goal = Goal();
  return goal && goal->Require.collectTileItem && goal->Require.itemTile == item.Index;
}

template <typename T>
bool ItemRequire::Claims(const T& item) const {
  // Two cells may accept the same type. The list names a single claimant, so one item is not
  // counted twice; a cell without a list decides alone.
  if (BoxRequire* list = box.Get()) return list->ClaimantOf(item) == this;
  return Accepts(item);
}

void ItemRequire::Collect() {
  RequireDataInstanced* goal = Goal();
  // Items beyond the wanted count are ignored, so the completion effect plays only on the step
  // that meets the goal.
  if (!goal || goal->IsMet()) return;
  ++goal->currentCount;
  if (goal->IsMet()) Play(completeRequire);
  // The cell gets its own copy, so what it shows does not point into a list that may change. The
  // live goal is not touched after this line.
  setData(std::make_shared<RequireDataInstanced>(*goal));
  Play(collectedPlayer);
  HUDManager::UpdateViewImmediately();
  LevelManager::UpdateRequire();
}

void ItemRequire::Catch(ItemObject& item) {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board) return;
  // Ends tweens already moving the item, which would pull against the flight. It comes before the
  // flight is made, or it would end that too.
  plat::Tweens::Kill(item.transform());
  AddToDirty(1);
  // The stage at take-off is kept for the landing check. If the goal at this Index has another
  // state by then, the item is not counted, even when the type matches.
  const int32_t stage = board->CurrentStageIndex ? board->CurrentStageIndex->Value() : 0;
  const int32_t type = item.Index;
  const plat::Ref<ItemRequire> self = this;
  const plat::Ref<ItemObject> caught = &item;
  // The count of running animations is lowered once, however the flight ends.
  auto pending = std::make_shared<bool>(true);
  auto land = [self, caught, pending, stage, type](bool arrived) {
    if (!*pending) return;
    *pending = false;
    if (ItemRequire* cell = self.Get(); arrived && cell)
      if (const RequireDataInstanced* goal = cell->Goal();
          goal && !goal->Require.collectTileItem && goal->Require.type == type && goal->state == stage)
        cell->Collect();
    // Lowered after Collect, so the board still counts a running animation while the goal changes.
    AddToDirty(-1);
    // By now pending is false, so if destroying the item ends its tweens, the second call of land
    // returns at once.
    if (ItemObject* done = caught.Get(); done && done->gameObject().activeSelf()) done->DestroyItem();
  };
  plat::Sequence flight = plat::Tweens::NewSequence();
  flight.SetTarget(item.transform());
  flight.Insert(0, plat::Tweens::Move(item.transform(), WorldPoint(), kFlightTime).SetEase(plat::Ease::InBack));
  // Starts halfway and ends with the move: the item shrinks to 0.7 between 0.5 and 1 second.
  flight.Insert(kShrinkDelay, plat::Tweens::Scale(item.transform(), kShrunkScale, kShrinkTime));
  flight.OnComplete([land] { land(true); });
  flight.OnKill([land] { land(false); });
}

void ItemRequire::NextStageAnimation(int32_t state, bool last) {
  (void)last;
  const HUDManager* hud = HUDManager::InstanceRaw();
  // `state` picks the stage marker the star flies to; without a HUD, a template or such a marker
  // nothing is spawned.
  if (!hud || !trailStar || state < 0 || static_cast<size_t>(state) >= hud->ToggleStages.size()) return;
  const StageUI* marker = hud->ToggleStages[static_cast<size_t>(state)].Get();
  if (!marker) return;
  plat::ObjectPool* pool = plat::ObjectPool::FindByTemplate(trailStar);
  // A template without its own pool is spawned from the shared "Main" pool.
  plat::ObjectPool& from = pool ? *pool : plat::ObjectPool::Get("Main");
  plat::GameObject* trail = from.Spawn(trailStar, WorldPoint(), plat::Quat::Identity());
  if (!trail) return;
  plat::Tweens::Move(trail->transform(), ScreenCentreInWorld(*marker, kTargetDepth), kTrailTime)
      .SetEase(plat::Ease::OutBack);
}

plat::Vec3 ItemRequire::WorldPoint() const { return ScreenCentreInWorld(*this, kTargetDepth); }

void ItemRequire::ReplayChangeStage() {
  plat::TweenPlayer* player = tweenChangeStage.Get();
  if (!player) return;
  player->Stop();
  // Rewound at once, so a cell that waits its turn already stands at the start pose.
  player->Sample(0);
  if (Index <= 0) {
    player->RestartForward();
    return;
  }
  const plat::Ref<plat::TweenPlayer> ref = player;
  // Cells follow one another by index: cell 3 starts after 0.3 seconds. A player already running
  // by then is left alone.
  plat::Tweens::NewSequence().AppendInterval(static_cast<float>(Index) * kStageStep).AppendCallback([ref] {
    if (plat::TweenPlayer* later = ref.Get(); later && !later->IsPlaying()) later->RestartForward();
  });
}

void ItemRequire::OnEnable() {
  listening_.push_back(plat::EventBus::Listen<CollectItemEvent>([this](const CollectItemEvent& event) {
    if (ItemObject* item = event.item.Get(); item && Claims(*item)) Catch(*item);
  }));
  listening_.push_back(plat::EventBus::Listen<CollectItemTileEvent>([this](const CollectItemTileEvent& event) {
    if (ItemOnTileBehaviour* item = event.item.Get(); item && Claims(*item)) Collect();
  }));
  listening_.push_back(plat::EventBus::Listen<NextStageEvent>([this](const NextStageEvent&) { ReplayChangeStage(); }));
}

// Ends the subscriptions only: a flight under way holds its own references and does not depend on
// them.
void ItemRequire::OnDisable() { listening_.clear(); }

}  // namespace Qorv::Loftra
