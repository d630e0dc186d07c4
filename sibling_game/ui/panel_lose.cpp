/*
 * Leads the player through a loss and carries out the revive. Close moves step from the first
 * offer to the second and on to the final one, where the next Close leaves the level, with or
 * without an ad. PlayOn and ReviveWatch both run Revive and set step to kFinal, which bars another
 * revive. Revive fills gridBreak through ChoosePair and CheckPos, smashes those cells and saves
 * the board, replacing the empty one OnEnable stored.
 */
#include "sibling_game/ui/panel_lose.h"

#include <string>

#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/world/world.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "services/remote/remote_config_control.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/ui/hud_manager.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::UIElement;

void ShowPanel(const plat::Ref<UIElement>& element) {
  if (UIElement* panel = element.Get()) panel->Show();
}
void ClosePanel(const plat::Ref<UIElement>& element, bool at_once = false) {
  if (UIElement* panel = element.Get()) panel->Close(at_once);
}

// The board's cell at (col, row) when it holds a pack.
GridComponent* PackedCell(const LevelManager& board, int32_t col, int32_t row) {
  for (const auto& ref : board.grids) {
    GridComponent* cell = ref.Get();
    // The first cell at this place decides: if it holds no pack the search ends with nullptr, the
    // same answer as for a place off the board.
    if (cell && cell->Col == col && cell->Row == row) return cell->CurrentPack.Get() ? cell : nullptr;
  }
  return nullptr;
}

void ExitLevel() {
  if (HUDManager* hud = HUDManager::InstanceRaw()) hud->ExitGame();
  else plat::Log::Warning("PanelLose: no level HUD to leave through");
}

// Without a board the level is 0, so Close then skips the ad for any start_level_ads_inter of 0 or
// more.
int32_t BoardLevel() {
  if (const LevelManager* board = LevelManager::InstanceRaw()) return board->LevelNumber();
  return 0;
}

}  // namespace

void PanelLose::OnEnable() {
  if (!playerData) playerData = PlayerDataVariable::Instance();
  if (playerData) changed_ = playerData->AddListener([this](const PlayerData&) { UpdateView(); });
  UpdateView();
  // Only the cells are dropped from the save, and at once; its goals and stage are left alone
  // here.
  if (const auto table = TableInfoVariable::Instance()) {
    table->MutableValue().table.clear();
    table->Raise();
  }
  // A panel enabled at the final step has no offer left to make. It goes straight to step3 and
  // reports the failure here, because Close will not pass through its second branch, which reports
  // it otherwise.
  if (step == kFinal) {
    if (plat::GameObject* offer = pack.Get()) offer->SetActive(false);
    AppEventTracker::PushLevelFail();
    ClosePanel(step2, true);
    ShowPanel(step3);
  }
}

void PanelLose::OnDisable() { changed_.Cancel(); }

void PanelLose::UpdateView() {
  // The same limit as in PlayOn: exactly 150 coins are enough. The listener set in OnEnable runs
  // this again when the record changes.
  if (plat::Button* button = btnPlayOn.Get()) button->SetInteractable(PlayerDataVariable::Money() >= kRevivePrice);
}

// Each call handles one step and returns, so three calls are needed from the first offer to the
// exit.
void PanelLose::Close() {
  if (step == kOffer) {
    ShowPanel(mainRevivePopup);
    ClosePanel(step1);
    ShowPanel(step2);
    step = kSecondOffer;
    return;
  }
  // Turning down the second offer makes the loss final: the offer buttons go and the failure is
  // reported.
  if (step == kSecondOffer) {
    ClosePanel(mainRevivePopup);
    ShowPanel(step3);
    step = kFinal;
    if (plat::GameObject* offer = pack.Get()) offer->SetActive(false);
    AppEventTracker::PushLevelFail();
    return;
  }
  plat::Preferences::SetInt(kPaidMatchKey, 0);
  // The configured level is itself still free of ads: with a value of 5, levels up to 5 leave
  // directly and level 6 goes through ShowAds.
  if (Services::RemoteConfigControl::Current().start_level_ads_inter >= BoardLevel()) {
    ExitLevel();
    return;
  }
  // ExitLevel is handed over as the callback, so the level is not left by this method itself.
  ADSManagerAPI::ShowAds(ExitLevel, AdPlacement::Lose);
}

void PanelLose::TryAgain() {
  if (HUDManager* hud = HUDManager::InstanceRaw()) hud->TryAgain(true);
}

void PanelLose::CloseOffers() {
  ClosePanel(step1);
  ClosePanel(step2);
  ClosePanel(mainRevivePopup);
  ClosePanel(mainPopup);
}

void PanelLose::ReviveWatch() {
  // The ad may finish after the panel is gone; the callback looks the Ref up again instead of
  // keeping a bare this.
  const plat::Ref<PanelLose> self(this);
  ADSManagerAPI::ShowRewardADS(
      [self] {
        PanelLose* panel = self.Get();
        // One revive per offer: a completion after a revive, or after the
        // offers were declined, changes nothing.
        if (!panel || panel->step == kFinal) return;
        panel->CloseOffers();
        AppEventTracker::PushLevelRevive(true);
        panel->Revive();
        panel->step = kFinal;
      },
      AdPlacement::Revive);
}

void PanelLose::PlayOn() {
  if (step == kFinal) {
    plat::Log::Info("PanelLose.PlayOn: the revive offer is over");
    return;
  }
  // Checked again although the button is disabled below the price, since PlayOn can be called
  // without it. Nothing is charged or closed before this point.
  if (PlayerDataVariable::Money() < kRevivePrice) {
    plat::Log::Warning("PanelLose.PlayOn: " + std::to_string(PlayerDataVariable::Money()) +
                       " coins do not pay the revive");
    return;
  }
  AppEventTracker::Currency(-kRevivePrice, "Revive", "cash");
  PlayerDataVariable::AddMoney(-kRevivePrice);
  CloseOffers();
  // Set before Revive runs, so a further PlayOn or a late ad completion finds the offer over and
  // cannot revive twice.
  step = kFinal;
  AppEventTracker::PushLevelRevive(false);
  Revive();
}

bool PanelLose::Chosen(const GridComponent* cell) const {
  for (const auto& ref : gridBreak)
    if (ref.Get() == cell) return true;
  return false;
}

std::optional<std::array<GridComponent*, 2>> PanelLose::CheckPos(plat::Vec2Int pos) const {
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board) return std::nullopt;
  // The first cell must hold a pack and be unchosen, or the pair fails whatever its neighbours
  // hold.
  GridComponent* a = PackedCell(*board, pos.x, pos.y);
  if (!a || Chosen(a)) return std::nullopt;
  GridComponent* below = PackedCell(*board, pos.x, pos.y + 1);
  GridComponent* above = PackedCell(*board, pos.x, pos.y - 1);
  // The neighbour at row + 1 is preferred. For (2, 3) with packs at (2, 4) and (2, 2) the partner
  // is (2, 4); if that one is already chosen, it is (2, 2).
  GridComponent* partner = below && !Chosen(below) ? below : (above && !Chosen(above) ? above : nullptr);
  if (!partner) return std::nullopt;
  return std::array<GridComponent*, 2>{a, partner};
}

void PanelLose::ChoosePair() {
  std::optional<std::array<GridComponent*, 2>> pair;
  // Up to 301 random tries, in columns 0 to 3 and rows 1 to 4; partners can still lie in rows 0
  // and 5.
  for (int32_t draw = 0; draw <= kExtraDraws && !pair; ++draw) {
    const int32_t col = plat::Random::Range(0, 4);
    const int32_t row = plat::Random::Range(1, 5);
    pair = CheckPos({col, row});
  }
  // When luck fails, an ordered sweep tries each place in 4 columns and 6 rows, so no pair is left
  // only if none exists there.
  for (int32_t col = 0; col < 4 && !pair; ++col)
    for (int32_t row = 0; row < 6 && !pair; ++row) pair = CheckPos({col, row});
  if (!pair) return;
  gridBreak.emplace_back((*pair)[0]);
  gridBreak.emplace_back((*pair)[1]);
}

void PanelLose::Revive() {
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board) {
    plat::Log::Warning("PanelLose.Revive: no board to clear");
    return;
  }
  board->SetIsEndGame(false);
  if (HUDManager* hud = HUDManager::InstanceRaw()) hud->NoMoreSpace(false);
  gridBreak.clear();
  // Two passes give at most two pairs, four cells. The second sees the first pair through Chosen,
  // so no cell is taken twice; that needs gridBreak cleared beforehand.
  for (int pass = 0; pass < 2; ++pass) ChoosePair();
  // With no vertical pair at all, single packed cells are taken instead, column by column from row
  // 0, until there are four. One pair found is enough to skip this.
  if (gridBreak.empty()) {
    for (int32_t col = 0; col < 4 && gridBreak.size() < kMaxBreaks; ++col)
      for (int32_t row = 0; row < 6 && gridBreak.size() < kMaxBreaks; ++row)
        if (GridComponent* cell = PackedCell(*board, col, row)) gridBreak.emplace_back(cell);
  }
  // Smashing starts after the choice is complete, so it cannot change which cells count as packed
  // while pairs are being sought.
  for (const auto& ref : gridBreak)
    if (GridComponent* cell = ref.Get()) cell->ExplosionRocket();
  // The loss stored an empty board: the revived one replaces it at once.
  board->SaveTable();
}

plat::Json PanelLose::Report() {
  plat::World* world = plat::World::TryCurrent();
  const auto* panel = world ? world->FindObjectOfType<PanelLose>(true) : nullptr;
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  report["step"] = panel->step;
  const plat::Button* playOn = panel->btnPlayOn.Get();
  report["playOnInteractable"] = playOn && playOn->interactable();
  report["shown"] = panel->gameObject().activeInHierarchy();
  report["gridBreak"] = static_cast<int64_t>(panel->gridBreak.size());
  return report;
}

}  // namespace Qorv::Loftra
