/*
 * Offers coins for watching an ad, at most once per waiting period. Watch requests the ad and its
 * completion runs Grant, which shows and claims the rewards, stores the current time and disables
 * the button. From then on Update derives the label from that stored time and enables the button
 * once the wait is over. No countdown is kept in the component, so the wait goes on while it is
 * disabled.
 */
#include "meta/free_coins/coin_free.h"

#include <cstdio>

#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell_data/shell_data.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"

namespace Qorv::Tazzle {
namespace {

const plat::TimeSpan kWait = plat::TimeSpan::FromSeconds(GameManager::timeCoinFree);

}  // namespace

plat::TimeSpan CoinFree::Elapsed() {
  const plat::DateTime now = plat::DateTime::Now();
  // A future timestamp would give a negative elapsed time and so a wait longer than the full
  // period.
  if (GameManager::coinFreeLastTime() > now) {
    plat::Log::Warning("CoinFree: the last free coins were taken after now; the wait counts from now");
    GameManager::SetCoinFreeLastTime(now);
  }
  return now - GameManager::coinFreeLastTime();
}

std::string CoinFree::Label(plat::TimeSpan elapsed) {
  if (elapsed >= kWait) return kFree;
  const plat::TimeSpan left = kWait - elapsed;
  char text[16];
  // Days and hours are folded into the minutes, so a wait above an hour would still read
  // correctly. With 900 s to wait, 0 s elapsed gives "15:00" and 835 s gives "01:05"; the last
  // fraction of a second shows "00:00" before the label turns to "FREE".
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left.Days() * 24 * 60 + left.Hours() * 60 + left.Minutes()),
                left.Seconds());
  return text;
}

void CoinFree::Awake() {
  if (!button) button = gameObject().GetComponentInChildren<plat::Button>(true);
  if (rewards.empty())
    if (const auto config = FreeCoinsConfig::Instance()) rewards = config->rewards;
}

void CoinFree::OnEnable() {
  const plat::TimeSpan elapsed = Elapsed();
  if (plat::Text* label = time.Get(); label && elapsed >= kWait) label->SetText(kFree);
  if (plat::Button* b = button.Get()) b->SetInteractable(elapsed > kWait);
}

void CoinFree::Update() {
  plat::Text* label = time.Get();
  // With the label missing or hidden nothing below runs, so the button is not enabled from here
  // either.
  if (!label || !label->gameObject().activeInHierarchy()) return;
  const plat::TimeSpan elapsed = Elapsed();
  label->SetText(Label(elapsed));
  if (elapsed >= kWait)
    if (plat::Button* b = button.Get()) b->SetInteractable(true);
}

void CoinFree::Watch() {
  const plat::Ref<CoinFree> self(this);
  ADSManagerAPI::ShowRewardADS(
      [self] {
        if (CoinFree* coins = self.Get()) coins->Grant();
      },
      AdPlacement::FreeCash);
}

void CoinFree::Grant() {
  // The same entries are split in two: icon and amount text for the reward list, item and quantity
  // for the actual claim.
  std::vector<RewardInfo> rows;
  std::vector<ItemWithQuantity> lines;
  for (const ItemIconWithQuantity& entry : rewards) {
    rows.push_back({entry.icon, std::to_string(entry.item.quantity)});
    lines.push_back(entry.item);
  }
  GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  if (PanelReward* panel = canvas ? canvas->panelReward.Get() : nullptr) panel->ShowRewards(rows);
  if (GameManager* manager = GameManager::InstanceRaw()) manager->Claim(lines, "CashFree");
  else plat::Log::Warning("CoinFree: no game manager to grant the free coins");
  GameManager::SetCoinFreeLastTime(plat::DateTime::Now());
  if (plat::Text* label = time.Get()) {
    // Update skips a hidden label, so it must be active for the countdown to run; writing the full
    // wait here avoids showing "FREE" until the next frame.
    label->gameObject().SetActive(true);
    label->SetText(Label(plat::TimeSpan()));
  }
  if (plat::Button* b = button.Get()) b->SetInteractable(false);
}

plat::Json CoinFree::Report() {
  const auto* coins = plat::World::Current().FindObjectOfType<CoinFree>();
  if (!coins) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::Text* label = coins->time.Get();
  report["label"] = label ? plat::Json(label->text()) : plat::Json(nullptr);
  const plat::Button* b = coins->button.Get();
  report["interactable"] = b ? plat::Json(b->interactable()) : plat::Json(nullptr);
  return report;
}

}  // namespace Qorv::Tazzle
