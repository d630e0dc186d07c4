/*
 * Pays out a won level and moves the player on. Enabling the panel credits the stars and fills the
 * labels; NextGame or ClaimX2 then fixes FactorReward and enters StartClaim, which plays the
 * feedbacks and schedules Transition. Each ClaimMoney call adds a share of the coins to the live
 * record, and Transition raises the level through Advance and leaves through LeaveAfter.
 * FactorReward has to be set before StartClaim, because ClaimMoney reads it when it runs.
 */
#include "sibling_game/ui/win_panel.h"

#include <cmath>
#include <limits>
#include <string>

#include "meta/end_panels/reward_flight.h"
#include "meta/end_panels/win_panel.h"
#include "platform/assets/asset_database.h"
#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "meta/player_record/player_data_variable.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "services/remote/remote_config_control.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/global_canvas.h"
#include "sibling_game/ui/home_counters.h"
#include "sibling_game/ui/hud_manager.h"

namespace Qorv::Loftra {
namespace {

// Below this level a win plays the next level in place, without the home screen.
constexpr int32_t kFirstLevelFromHome = 3;

PlayerData* LiveRecord() {
  const auto asset = PlayerDataVariable::Instance();
  return asset ? &asset->MutableValue() : nullptr;
}

// The sum is formed in double, so it cannot overflow before the cast clamps it: 2147483647 + 5
// stays 2147483647.
int32_t Add(int32_t value, double amount) { return plat::Mathf::SaturatingCast<int32_t>(value + amount); }

// With 5 coins a win, factor 1 gives 5 and factor 2 gives 10.
int32_t Coins(float factor) { return plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(factor) * WinPanel::kWinCoins); }

std::shared_ptr<plat::IntVariable> LevelVariable() {
  return plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
}

}  // namespace

void WinPanel::Awake() {
  if (!currentLevel) currentLevel = LevelVariable();
  // StartClaim invokes this operation by name, so the two strings must stay equal.
  DefineOperation("Transition", [this] { Transition(); });
}

void WinPanel::OnEnable() {
  claimed_ = false;
  const int32_t level = currentLevel ? currentLevel->Value() : 0;
  const auto& remote = Services::RemoteConfigControl::Current();
  if (Tazzle::WinPanel::RateAt(level, remote.rateStartLevel, remote.rateEachLevel)) GlobalCanvas::ShowRate();
  // Credited on enable, without waiting for a claim. A win at level 2 pays no stars, one at level
  // 3 pays 3.
  if (level >= kStarsFromLevel) {
    if (PlayerData* record = LiveRecord()) record->countStar = Add(record->countStar, kStarsPerWin);
    AppEventTracker::Currency(kStarsPerWin, "star", "cash");
  }
  if (plat::GameObject* s = star.Get()) s->SetActive(level >= kStarsFromLevel);
  // At exactly level 3 the notice takes the place of the main block until CloseUnlockStar swaps
  // them; at other levels the main block shows at once.
  if (VeltoEngine::UI::UIElement* notice = unlockStar.Get()) notice->ShowBool(level == kStarsFromLevel, true);
  if (VeltoEngine::UI::UIElement* main = mainParent.Get()) main->ShowBool(level != kStarsFromLevel, true);
  const int32_t coins = Coins(LevelManager::FactorCash);
  AppEventTracker::Currency(coins, "Win", "cash");
  const int32_t shown = LevelManager::InstanceRaw() ? LevelManager::InstanceRaw()->LevelNumber() : level;
  if (plat::Text* label = levelText.Get()) label->SetText(stringLevel.GetLocalizedString() + " " + std::to_string(shown));
  if (plat::Text* label = textMoney.Get()) label->SetText(std::to_string(coins));
  if (plat::GameObject* x2 = btnX2.Get()) x2->SetActive(true);
}

// The fraction is dropped for each call, not for the total: 1 x 1.5 adds 1, while 2 x 1.5 adds 3.
int32_t WinPanel::CoinsPerParticle() const {
  return plat::Mathf::SaturatingCast<int32_t>(std::trunc(static_cast<double>(FactorReward) * LevelManager::FactorCash));
}

void WinPanel::NextGame() {
  if (claimed_) return;
  plat::Preferences::SetInt(kPaidMatchKey, 1);
  // Clears a factor of 2 left by an earlier showing, since OnEnable does not reset it.
  FactorReward = 1;
  StartClaim();
}

void WinPanel::ClaimX2() {
  if (claimed_) return;
  const plat::Ref<WinPanel> self(this);
  // The completion may run before the request returns, or after a plain claim.
  ADSManagerAPI::ShowRewardADS(
      [self] {
        WinPanel* panel = self.Get();
        // The ad may finish after the panel is destroyed or after NextGame has claimed; either way
        // the doubling is dropped, so a win is never claimed twice.
        if (!panel || panel->claimed_) return;
        panel->FactorReward = 2;
        panel->StartClaim();
        if (plat::Text* label = panel->textMoney.Get()) label->SetText(std::to_string(Coins(2 * LevelManager::FactorCash)));
        if (plat::GameObject* x2 = panel->btnX2.Get()) x2->SetActive(false);
        // OnEnable already reported the base coins, so only the extra half is reported here: at
        // factor 1, 5 of the 10 shown.
        AppEventTracker::Currency(Coins(LevelManager::FactorCash), "WinX2", "cash");
      },
      AdPlacement::ClaimX2Win);
}

void WinPanel::CloseUnlockStar() {
  if (VeltoEngine::UI::UIElement* notice = unlockStar.Get()) notice->Close();
  if (VeltoEngine::UI::UIElement* main = mainParent.Get()) main->Show();
}

void WinPanel::StartClaim() {
  if (claimed_) return;
  // Set before the timer starts, so another tap during the 2.5 s cannot schedule a second
  // Transition and skip a level.
  claimed_ = true;
  if (plat::FeedbackPlayer* player = startClaimPlayer.Get()) player->PlayFeedbacks();
  Invoke("Transition", kTransitionSeconds);
}

void WinPanel::StartStar() {
  if (plat::GameObject* s = star.Get(); s && s->activeInHierarchy())
    if (Tazzle::RewardFlight* fx = fxStar.Get()) fx->Play();
}

void WinPanel::StartCash() {
  if (Tazzle::RewardFlight* fx = fxCoin.Get(); fx && fx->gameObject().activeInHierarchy()) fx->Play();
}

void WinPanel::ClaimMoney() {
  PlayerData* record = LiveRecord();
  if (!record) return;
  // In place, without the change event: leaving the level saves it.
  record->money = Add(record->money, CoinsPerParticle());
  if (MoneyDisplay* counter = moneyDisplay.Get()) counter->UpdateTrigger();
}

void WinPanel::ClaimStar() {
  PlayerData* record = LiveRecord();
  if (!record) return;
  record->countStar = Add(record->countStar, 1);
  if (StarDisplay* counter = starDisplay.Get()) counter->UpdateTrigger();
}

void WinPanel::Transition() {
  const int32_t level = currentLevel ? currentLevel->Value() : 0;
  // Levels 2 and 5 advance to 3 and 6, which LeaveAfter would send home too; what this branch
  // changes is that no interstitial is requested while the matching preference is 0.
  const bool dailyReward = level == 2 && plat::Preferences::GetInt(kFirstDailyRewardPreference, 0) == 0;
  const bool weeklyMission = level == 5 && plat::Preferences::GetInt(kWeeklyMissionPreference, 0) == 0;
  if (dailyReward || weeklyMission) {
    Advance();
    if (HUDManager* hud = HUDManager::InstanceRaw()) hud->ExitGame();
    return;
  }
  // Strictly above the setting: with 4, level 4 leaves at once and level 5 asks for the ad first.
  if (level > Services::RemoteConfigControl::Current().start_level_ads_inter) {
    ADSManagerAPI::ShowAds([] { LeaveAfter(Advance()); }, AdPlacement::Win);
    return;
  }
  LeaveAfter(Advance());
}

// Raises the shared variable and the record together so that both name the same level; at the
// int32_t maximum the level stays put instead of overflowing.
int32_t WinPanel::Advance() {
  const auto level = LevelVariable();
  // The raw value: the level variable's listener would save the record now,
  // before the coins still in flight; leaving the level saves it whole.
  const int32_t next = level->Value() < std::numeric_limits<int32_t>::max() ? level->Value() + 1 : level->Value();
  level->SetRawValue(next);
  if (PlayerData* record = LiveRecord()) record->currentLevel = next;
  return next;
}

// Takes the level to play, not the one won: winning level 1 passes 2 and reloads in place, winning
// level 2 passes 3 and goes home.
void WinPanel::LeaveAfter(int32_t next) {
  if (next >= kFirstLevelFromHome) {
    if (HUDManager* hud = HUDManager::InstanceRaw()) hud->ExitGame();
    else plat::Log::Warning("WinPanel: no level HUD to leave through");
    return;
  }
  if (LevelManager* board = LevelManager::InstanceRaw()) {
    board->SetEnabled(false);
    board->CleanUp();
  }
  // The next level in place: the record as the panel left it, then the level scene again.
  if (GameManager* manager = GameManager::InstanceRaw()) manager->ChangeData();
  if (plat::World* world = plat::World::TryCurrent(); world && world->scenes().IsRegistered(kSampleScene))
    world->scenes().LoadSceneAsync(kSampleScene, plat::LoadSceneMode::Single);
}

plat::Json WinPanel::Report() {
  plat::World* world = plat::World::TryCurrent();
  const auto* panel = world ? world->FindObjectOfType<WinPanel>(true) : nullptr;
  if (!panel) return nullptr;
  plat::Json report = plat::Json::object();
  report["FactorReward"] = panel->FactorReward;
  report["claimed"] = panel->claimed_;
  const plat::Text* coins = panel->textMoney.Get();
  report["coins"] = coins ? plat::Json(coins->text()) : plat::Json(nullptr);
  const plat::Text* level = panel->levelText.Get();
  report["level"] = level ? plat::Json(level->text()) : plat::Json(nullptr);
  const plat::GameObject* x2 = panel->btnX2.Get();
  // Reads the button's own flag, so it can be true while "shown" is false because the panel or a
  // parent is inactive.
  report["x2Shown"] = x2 && x2->activeSelf();
  const VeltoEngine::UI::UIElement* notice = panel->unlockStar.Get();
  report["unlockStar"] = notice && notice->gameObject().activeSelf();
  report["shown"] = panel->gameObject().activeInHierarchy();
  return report;
}

}  // namespace Qorv::Loftra
