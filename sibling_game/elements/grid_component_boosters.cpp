// A cell's tap and the boosters that act on one cell: the hammer smashes it
// half a second after the tap, the swap lifts two packs and exchanges them,
// the rocket smashes it as it passes.
#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

const plat::Vec3 kLifted{0, 1, 0};

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

void Settle(PackObject& pack, float time) {
  // Any running move is killed first, so that two tweens do not pull the same pack's position in
  // different directions.
  plat::Tweens::Kill(pack.transform());
  plat::Tweens::MoveLocal(pack.transform(), plat::Vec3::Zero(), time);
}

// Puts `pack` on `cell`, under its anchor where it stands now.
void Seat(PackObject& pack, GridComponent& cell) {
  // Links pack and cell both ways but leaves the pack's former cell alone, which would go on
  // pointing at it. Exchange seats both packs, so each old link is overwritten.
  cell.CurrentPack = &pack;
  pack.CurrentParent = &cell.gameObject();
  if (plat::GameObject* anchor = cell.parentItem.Get()) pack.transform().SetParent(&anchor->transform(), true);
}

}  // namespace

void GridComponent::Awake() {
  // Hammer schedules these operations by name, so the strings here and in its Invoke calls must
  // match.
  DefineOperation("ExplosionRocket", [this] { ExplosionRocket(); });
  DefineOperation("RemoveDirtyCheck", [this] { RemoveDirtyCheck(); });
}

void GridComponent::OnEnable() {
  if (hammerEvent) hammerListen_ = hammerEvent->AddListener([this](const bool& value) { HammerEvent(value); });
  if (allowSwap) swapListen_ = allowSwap->AddListener([this](const bool&) { SwapBooster(); });
}

void GridComponent::OnDisable() {
  hammerListen_ = {};
  swapListen_ = {};
}

void GridComponent::OnMouseDown() {
  if (plat::Input::IsPointerOverUi()) return;
  PackObject* pack = CurrentPack.Get();
  ItemOnTileBehaviour* item = Item.Get();
  // The hammer comes before the swap when both are armed. The swap needs a pack, so a cell with
  // only a tile item still passes the tap on to that item.
  if (allowHammer && (item || pack)) return Hammer();
  if (allowSwap && allowSwap->Value() && pack) return SwapTap(*pack);
  if (pack) {
    Spring();
    Play(pressPlayer);
    return;
  }
  if (item) item->SelectItem();
}

void GridComponent::Hammer() {
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::HAMER});
  // Held as a count rather than a flag, so several cells can overlap. RemoveDirtyCheck gives this
  // one back at 0.51 s, just after the smash at 0.5 s.
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + 1);
  Invoke("ExplosionRocket", kHammerSmashDelay);
  Invoke("RemoveDirtyCheck", kHammerReleaseDelay);
  if (templateHammer) {
    plat::GameObject* hammer = plat::Instantiate(templateHammer, &transform());
    hammer->transform().SetLocalPosition(plat::Vec3::Zero());
    plat::Destroy(hammer, kHammerLife);
  }
  // Raising false reaches the listening cells through HammerEvent and disarms them, so one arming
  // gives one smash. Without the event only this cell can be disarmed.
  if (hammerEvent) hammerEvent->Raise(false);
  else allowHammer = false;
}

void GridComponent::SwapTap(PackObject& pack) {
  // A pending second cell blocks further swap taps until Exchange clears it.
  if (swapSecond_) return;
  GridComponent* first = gridSelectFirst.Get();
  plat::Tweens::Kill(pack.transform());
  if (!first) {
    gridSelectFirst = this;
    plat::Tweens::MoveLocal(pack.transform(), kLifted, kLiftTime);
    isSwapping = true;
    return;
  }
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::SWAP_TRAY});
  swapSecond_ = this;
  // Tapping the lifted cell again makes both ends the same cell; Exchange then finds one pack
  // twice and lowers it in place.
  const plat::Ref<GridComponent> from = first, to = this;
  // The callback holds Refs rather than pointers, since either cell may be gone when the lift
  // ends.
  plat::Tweens::MoveLocal(pack.transform(), kLifted, kLiftTime).OnKill([from, to] { Exchange(from, to); });
}

void GridComponent::Exchange(const plat::Ref<GridComponent>& firstRef, const plat::Ref<GridComponent>& secondRef) {
  // Runs once per pair: the pending cell is cleared at once, before the Kill calls below, so a
  // repeated callback for the same pair stops here.
  if (swapSecond_ != secondRef) return;
  swapSecond_ = {};
  GridComponent* first = firstRef.Get();
  GridComponent* second = secondRef.Get();
  PackObject* a = first ? first->CurrentPack.Get() : nullptr;
  PackObject* b = second ? second->CurrentPack.Get() : nullptr;
  // Cleared before the swap is turned off below. Otherwise SwapBooster would settle the first
  // cell's pack itself and kill the move of the exchange.
  for (GridComponent* cell : {first, second})
    if (cell) cell->isSwapping = false;
  if (const LevelManager* board = LevelManager::InstanceRaw(); board && board->IsCleaningUp()) return;
  if (a && b && a != b) {
    Seat(*a, *second);
    Seat(*b, *first);
    Settle(*a, kExchangeTime);
    plat::Tweens::Kill(b->transform());
    // The board is checked only once this move ends. Both moves last 0.4 s, so the packs are in
    // place by then.
    plat::Tweens::MoveLocal(b->transform(), plat::Vec3::Zero(), kExchangeTime).OnComplete([firstRef, secondRef] {
      // Fetched anew because the board may have gone, or the game ended, during the move. Each
      // cell is checked by itself, and the table is saved last so that it holds the outcome.
      LevelManager* board = LevelManager::InstanceRaw();
      if (!board || board->IsEndGame()) return;
      for (const auto& ref : {firstRef, secondRef}) {
        GridComponent* one[] = {ref.Get()};
        if (one[0]) board->CheckGrid(one);
      }
      board->ReCheckLevel();
      board->SaveTable();
    });
  } else {
    // A pack lost during the lift (smashed, cleared): what remains drops back.
    for (PackObject* pack : {a, b})
      if (pack) Settle(*pack, kLiftTime);
  }
  gridSelectFirst = {};
  // This function is static, so the shared switch is taken from whichever cell still exists, the
  // first one by preference.
  std::shared_ptr<plat::BoolVariable> swap = first ? first->allowSwap : second ? second->allowSwap : nullptr;
  if (swap) swap->SetValue(false);
}

void GridComponent::SwapBooster() {
  // Runs for switching on as well as off; only off has a selection to undo.
  if (allowSwap && allowSwap->Value()) return;
  if (isSwapping) {
    isSwapping = false;
    if (PackObject* pack = CurrentPack.Get()) Settle(*pack, kLiftTime);
  }
  if (gridSelectFirst.Get() == this) gridSelectFirst = {};
}

void GridComponent::ExplosionRocket() {
  // Shared by the rocket and the delayed hammer. Item and pack are handled independently, so a
  // cell holding both loses its pack in the same call that damages the item.
  if (ItemOnTileBehaviour* item = Item.Get()) {
    item->Explosion(*this, kSmashDamage);
    Play(explosionRocketPlayer);
  }
  if (PackObject* pack = CurrentPack.Get()) {
    pack->DestroyPackImmediately();
    Play(explosionRocketPlayer);
    // Dropping the link at once lets IsEmpty stop counting the destroyed pack.
    CurrentPack = {};
  }
}

void GridComponent::RemoveDirtyCheck() {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() - 1);
}

}  // namespace Qorv::Loftra
