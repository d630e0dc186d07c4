/*
 * Carries a won level from the claim to the next level. NextGame or a completed ClaimX2 sets
 * FactorReward and calls StartClaim, which plays the claim feedback and schedules Transition.
 * During that delay the flights started by StartCash and StartStar run, and ClaimMoney and
 * ClaimStar edit the player record in memory. Transition shows an interstitial if the level calls
 * for one, then AdvanceLevel raises the record's change event, which saves those edits along with
 * the new level, and loads the scene. The claimed_ flag lets one claim through until the panel is
 * enabled again.
 */
#include "meta/end_panels/win_panel.h"

#include <limits>
#include <string>

#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "meta/boosters/booster_preferences.h"
#include "meta/end_panels/reward_flight.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/scene_names.h"
#include "meta/shell/transition_loading.h"
#include "meta/widgets/record_counters.h"
#include "platform/assets/asset_database.h"
#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager_api.h"
#include "services/remote/remote_config_control.h"

namespace Qorv::Tazzle {
namespace {

Loftra::PlayerData* LiveRecord() {
  const auto asset = Loftra::PlayerDataVariable::Instance();
  return asset ? &asset->MutableValue() : nullptr;
}

}  // namespace

// The start level matches regardless of the interval: with a start of 3 and an interval of 5,
// levels 3, 5, 10 and 15 ask for a rating. The interval 0 must be caught before the remainder,
// since dividing by zero is undefined.
bool WinPanel::RateAt(int32_t level, int32_t rateStartLevel, int32_t rateEachLevel) {
  if (level == rateStartLevel) return true;
  if (rateEachLevel == 0) return false;
  if (rateEachLevel == -1) return true;  // and no remainder of the smallest integer by -1
  return level % rateEachLevel == 0;
}

void WinPanel::Awake() {
  if (!currentLevel) currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  // Invoke in StartClaim finds Transition by this string, so the two names must stay the same.
  DefineOperation("Transition", [this] { Transition(); });
}

void WinPanel::OnEnable() {
  claimed_ = false;
  const int32_t level = currentLevel ? currentLevel->Value() : 0;
  // Without a remote configuration no rating is asked for; a missing level variable counts as
  // level 0.
  if (const auto* remote = Services::RemoteConfigControl::instance()) {
    if (RateAt(level, remote->rateStartLevel, remote->rateEachLevel)) GlobalCanvas::ShowRate();
  }
  if (VeltoEngine::UI::UIElement* main = mainParent.Get()) main->Show();
  if (plat::Text* label = levelText.Get()) label->SetText(stringLevel.GetLocalizedString() + " " + std::to_string(level));
  if (plat::Text* coins = textMoney.Get()) coins->SetText(kCoinsShown);
  if (plat::GameObject* x2 = btnX2.Get()) x2->SetActive(true);
}

void WinPanel::NextGame() {
  if (claimed_) return;
  plat::Preferences::SetInt(kPaidMatchPreference, 1);
  // OnEnable does not reset the factor, so a plain claim must set it back to 1 in case an earlier
  // claim left it at 2.
  FactorReward = 1;
  StartClaim();
}

void WinPanel::ClaimX2() {
  if (claimed_) return;
  const plat::Ref<WinPanel> self(this);
  // The completion may run before the request returns.
  ADSManagerAPI::ShowRewardADS(
      [self] {
        WinPanel* panel = self.Get();
        // A plain claim may have been made while the ad was up; in that case the factor must stay
        // as it is, because coins may already be landing.
        if (!panel || panel->claimed_) return;
        // The factor has to be set before the claim starts, since ClaimMoney reads it for each
        // payment.
        panel->FactorReward = 2;
        panel->StartClaim();
        if (plat::Text* coins = panel->textMoney.Get()) coins->SetText(kDoubleCoinsShown);
        if (plat::GameObject* x2 = panel->btnX2.Get()) x2->SetActive(false);
      },
      AdPlacement::ClaimX2Win);
}

void WinPanel::StartClaim() {
  if (claimed_) return;
  claimed_ = true;
  if (plat::FeedbackPlayer* player = startClaimPlayer.Get()) player->PlayFeedbacks();
  Invoke("Transition", kTransitionSeconds);
}

void WinPanel::StartStar() {
  if (plat::GameObject* s = star.Get(); s && s->activeInHierarchy())
    if (RewardFlight* fx = fxStar.Get()) fx->Play();
}

void WinPanel::StartCash() {
  if (RewardFlight* fx = fxCoin.Get(); fx && fx->gameObject().activeInHierarchy()) fx->Play();
}

void WinPanel::ClaimMoney() {
  Loftra::PlayerData* record = LiveRecord();
  if (!record) return;
  // In place, without the change event: the level advance saves it.
  const auto factor = plat::Mathf::SaturatingCast<int32_t>(FactorReward);
  // Each call adds the factor once, so five calls add 5 coins, or 10 at factor 2, matching the two
  // labels. The sum is made in double, which holds it exactly, and is then clamped to the int32_t
  // range instead of overflowing.
  record->money = plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(record->money) + factor);
  if (MoneyDisplay* counter = moneyDisplay.Get()) counter->UpdateTrigger();
}

void WinPanel::ClaimStar() {
  Loftra::PlayerData* record = LiveRecord();
  if (!record) return;
  // Stars ignore FactorReward: a doubled claim still adds one per call.
  record->countStar = plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(record->countStar) + 1);
  if (StarDisplay* counter = starDisplay.Get()) counter->UpdateTrigger();
}

void WinPanel::CloseUnlockStar() {
  if (VeltoEngine::UI::UIElement* main = mainParent.Get()) main->Show();
}

void WinPanel::Transition() {
  const int32_t level = currentLevel ? currentLevel->Value() : 0;
  const auto* remote = Services::RemoteConfigControl::instance();
  // The comparison is strict: with a configured level of 10, winning level 10 advances directly
  // and level 11 shows the ad first. Without a remote configuration there is no interstitial.
  if (remote && level > remote->start_level_ads_inter) {
    // The completion may run before the request returns.
    ADSManagerAPI::ShowAds([] { WinPanel::AdvanceLevel(); }, AdPlacement::Win);
    return;
  }
  AdvanceLevel();
}

void WinPanel::AdvanceLevel() {
  const auto level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  // The raw value: the record's change event below is the one save.
  const int32_t next = level->Value() < std::numeric_limits<int32_t>::max() ? level->Value() + 1 : level->Value();
  level->SetRawValue(next);
  if (const auto record = Loftra::PlayerDataVariable::Instance()) {
    // The record must hold the new level before Raise, because that event is what saves it.
    record->MutableValue().currentLevel = next;
    record->Raise();
  }
  if (next <= kLastLevelWithoutBoard)
    if (LevelManager* board = LevelManager::InstanceRaw()) board->SetEnabled(false);
  TransitionLoading::LoadScene(kLevelSceneName);
}

plat::Json WinPanel::Report() {
  const auto* panel = plat::World::Current().FindObjectOfType<WinPanel>(true);
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::Text* coins = panel->textMoney.Get();
  report["coins"] = coins ? plat::Json(coins->text()) : plat::Json(nullptr);
  report["factor"] = panel->FactorReward;
  report["claimed"] = panel->claimed_;
  const plat::GameObject* x2 = panel->btnX2.Get();
  report["x2Shown"] = x2 && x2->activeSelf();
  report["shown"] = panel->gameObject().activeInHierarchy();
  return report;
}

}  // namespace Qorv::Tazzle
