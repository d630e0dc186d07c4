/*
 * Runs the choice a player has after losing: pay coins, watch an ad, or decline and then retry or
 * leave. OnEnable resets the panel to its revive layer and picks the offer by whether the board
 * still has a locked slot. Both ways of reviving end in Revive, which hands the level back to the
 * HUD, while CloseRevive swaps to the main layer, where Retry and ExitGame also go through the
 * HUD. The revived_ flag is shared by both routes and is cleared only when the panel is enabled
 * again.
 */
#include "meta/end_panels/panel_lose.h"

#include "board/elements/slot_bar.h"
#include "board/level_data/game_config.h"
#include "board/level_manager.h"
#include "meta/end_panels/not_enough_cash.h"
#include "meta/hud/hud_manager.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/player_record/shell_events.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

// Empty slot entries are skipped, and having no board counts as nothing to unlock, so the panel
// then falls back to the sorting offer.
bool AnySlotLocked() {
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board) return false;
  for (const auto& slot : board->posSlot)
    if (slot && slot->IsLock) return true;
  return false;
}

}  // namespace

int32_t PanelLose::ReviveCashPrice() {
  const auto config = GameConfig::Instance();
  return config ? config->reviveCash : GameConfig::kDefaultReviveCash;
}

void PanelLose::OnEnable() {
  revived_ = false;
  if (VeltoEngine::UI::UIElement* layer = reviveLayer.Get()) layer->Show();
  if (VeltoEngine::UI::UIElement* layer = mainLayer.Get()) layer->Close(true);
  // This only chooses the button's sprite and feeds Report; ReviveCash reads the money and price
  // afresh, so a balance changed while the panel is open is still judged correctly.
  enoughMoney = Loftra::PlayerDataVariable::Money() >= ReviveCashPrice();
  if (plat::Image* button = btnReviveCash.Get()) button->SetSprite(enoughMoney ? enableBtn : disableBtn);
  const bool unlock = AnySlotLocked();
  if (plat::GameObject* offer = revive1.Get()) offer->SetActive(unlock);
  if (plat::GameObject* offer = revive2.Get()) offer->SetActive(!unlock);
  if (plat::Text* text = desText.Get()) text->SetText(unlock ? kUnlockText : kSortText);
}

void PanelLose::ReviveCash() {
  if (revived_) return;
  const int32_t price = ReviveCashPrice();
  // Money equal to the price is enough: with a price of 100, a balance of 100 pays and leaves 0,
  // while 99 opens the shop, pops the notice and leaves the panel open for another try.
  if (Loftra::PlayerDataVariable::Money() < price) {
    plat::EventBus::Raise(ShowShopEvent{});
    if (NotEnoughCash* notice = notEnoughCash.Get()) notice->TriggerPop();
    return;
  }
  Loftra::PlayerDataVariable::SetMoney(Loftra::PlayerDataVariable::Money() - price);  // saved at once
  Revive(Kind::Cash);
  AppEventTracker::UseBooster("Revive", true);
}

void PanelLose::ReviveWathADS() {
  if (revived_) return;
  const plat::Ref<PanelLose> self(this);
  ADSManagerAPI::ShowRewardADS(
      [self] {
        PanelLose* panel = self.Get();
        // Tested again because time passes while the ad runs: the panel may have been destroyed,
        // or a coin revive may have gone through.
        if (!panel || panel->revived_) return;
        panel->Revive(Kind::Ads);
        AppEventTracker::UseBooster("Revive", false);
      },
      AdPlacement::Revive);
}

void PanelLose::Revive(Kind kind) {
  // Set before anything else runs, so a further tap or ad completion during the closing finds the
  // revive already used.
  revived_ = true;
  if (VeltoEngine::UI::UIElement* layer = reviveLayer.Get()) layer->Close();
  if (HUDManager* hud = HUDManager::InstanceRaw())
    hud->Revive(kind == Kind::Cash ? HUDManager::ReviveKind::Cash : HUDManager::ReviveKind::Ads);
  else
    plat::Log::Warning("PanelLose: no HUD to revive the level");
}

void PanelLose::CloseRevive() {
  if (VeltoEngine::UI::UIElement* layer = mainLayer.Get()) layer->Show();
  if (VeltoEngine::UI::UIElement* layer = reviveLayer.Get()) layer->Close();
  AppEventTracker::PushLevelFail();
}

void PanelLose::ExitGame() {
  if (HUDManager* hud = HUDManager::InstanceRaw()) hud->ExitGame();
  if (VeltoEngine::UI::UIElement* layer = mainLayer.Get()) layer->Close();
}

void PanelLose::Retry() {
  if (VeltoEngine::UI::UIElement* layer = mainLayer.Get()) layer->Close();
  if (HUDManager* hud = HUDManager::InstanceRaw()) hud->Retry();
}

plat::Json PanelLose::Report() {
  const auto* panel = plat::World::Current().FindObjectOfType<PanelLose>(true);
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  const VeltoEngine::UI::UIElement* revive = panel->reviveLayer.Get();
  const VeltoEngine::UI::UIElement* main = panel->mainLayer.Get();
  report["shown"] = panel->gameObject().activeInHierarchy();
  // The revive layer wins if both are active, as can happen while one closes and the other opens.
  report["layer"] = revive && revive->IsActive() ? plat::Json("revive")
                    : main && main->IsActive()   ? plat::Json("main")
                                                 : plat::Json(nullptr);
  report["enoughMoney"] = panel->enoughMoney;
  const plat::GameObject* offer = panel->revive1.Get();
  report["revive1"] = offer && offer->activeSelf();
  const plat::Text* text = panel->desText.Get();
  report["desText"] = text ? plat::Json(text->text()) : plat::Json(nullptr);
  return report;
}

}  // namespace Qorv::Tazzle
