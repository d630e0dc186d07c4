/*
 * Keeps the level's widgets in step with the saved board, the player record and the board's
 * events, and runs the flows that end or leave a level. OnEnable gathers the subscriptions and
 * OnDisable drops them together. Data changes redraw the view through UpdateView, while
 * UpdateHudEvent only sets markUpdate, which LateUpdate turns into one stage redraw. OnFail picks
 * between the lose panel and the offer by level and isNoMoreSpace_. Retry and home first pass
 * AfterInterstitial, then PlayAgain or ExitGame hands over to SwitchScene.
 */
#include "sibling_game/ui/hud_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/events/event_bus.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "services/remote/remote_config_control.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/menu_scene.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/stage_ui.h"

namespace Qorv::Loftra {
namespace {

constexpr float kAdsBreakDelay = 2;
constexpr float kWinBannerDelay = 3;
constexpr float kWinBannerTime = 2;
constexpr float kMarkerSpan = 240;  // from the first stage marker to the last

void Show(const plat::Ref<VeltoEngine::UI::UIElement>& element) {
  // An unset or dead reference is skipped, so a flow goes on without that panel.
  if (VeltoEngine::UI::UIElement* panel = element.Get()) panel->Show();
}
void Close(const plat::Ref<VeltoEngine::UI::UIElement>& element) {
  if (VeltoEngine::UI::UIElement* panel = element.Get()) panel->Close();
}

// The board's level, else the level variable's.
int32_t BoardLevel(const plat::IntVariable* level) {
  if (const LevelManager* board = LevelManager::InstanceRaw()) return board->LevelNumber();
  // With neither source the level is 0, which OnFail treats as too low for the offer.
  return level ? level->Value() : 0;
}

std::string LevelText(int32_t level) {
  return plat::Localization::GetString("Game", "Level") + " " + std::to_string(level);
}

// Clears the saved cells only; the saved stage and goals stay until PlayAgain resets them. The
// Raise runs UpdateView on an enabled HUD.
void EmptySavedBoard() {
  if (const auto table = TableInfoVariable::Instance()) {
    table->MutableValue().table.clear();
    table->Raise();
  }
}

}  // namespace

void HUDManager::Awake() {
  Singleton::Awake();
  // The board asks the HUD whether the offer runs before it raises a loss.
  LevelManager::SetNoMoreSpaceSource([] {
    // Looked up at each call instead of capturing this, so the source never holds a pointer to a
    // destroyed HUD.
    const HUDManager* hud = HUDManager::InstanceRaw();
    return hud && hud->IsNoMoreSpace();
  });
}

void HUDManager::OnDestroy() {
  // A duplicate HUD being destroyed must not unhook the source that the live instance still needs.
  if (InstanceRaw() == this || !InstanceRaw()) LevelManager::SetNoMoreSpaceSource({});
}

void HUDManager::OnEnable() {
  // The handlers capture this as a raw pointer, so they may live no longer than listening_ holds
  // them. Variables that were not set are skipped.
  if (playerData) listening_.push_back(playerData->AddListener([this](const PlayerData&) { UpdateView(); }));
  if (const auto table = TableInfoVariable::Instance())
    listening_.push_back(table->AddListener([this](const TableSave&) { UpdateView(); }));
  if (allowSwap) listening_.push_back(allowSwap->AddListener([this](const bool&) { SwapChange(); }));
  if (currentStageIndex) listening_.push_back(currentStageIndex->AddListener([this](const int&) { ChangeStage(); }));
  listening_.push_back(plat::EventBus::Listen<UpdateHudEvent>([this](const UpdateHudEvent&) { markUpdate = true; }));
  listening_.push_back(plat::EventBus::Listen<NextStageEvent>([this](const NextStageEvent&) { OnNextStage(); }));
  listening_.push_back(plat::EventBus::Listen<FailEvent>([this](const FailEvent&) { OnFail(); }));
  listening_.push_back(plat::EventBus::Listen<CompleteEvent>([this](const CompleteEvent&) { OnComplete(); }));
  // A booster used during the offer ends it: a later loss raises a fail event again.
  listening_.push_back(plat::EventBus::Listen<UseBoosterEvent>([this](const UseBoosterEvent&) { NoMoreSpace(false); }));
}

void HUDManager::OnDisable() { listening_.clear(); }

void HUDManager::Start() { UpdateView(); }

void HUDManager::LateUpdate() {
  if (!markUpdate) return;
  // Lowered before the redraw, so an event raised while drawing asks for another one in the next
  // late step.
  markUpdate = false;
  UpdateProgress();
}

// Draws nothing itself: the event marks an enabled HUD, whose late step redraws the stage part.
// Being static, it needs no HUD at hand.
void HUDManager::UpdateViewImmediately() { plat::EventBus::Raise(UpdateHudEvent{}); }

void HUDManager::UpdateView() {
  const int32_t score = playerData ? playerData->Value().score : 0;
  // The button opens at a score of 100. A score of 45 leaves it closed, writes "45%" and sets the
  // bar to 0.45.
  if (plat::Button* bonus = scoreObject.Get()) bonus->SetInteractable(score >= kBonusScore);
  if (plat::Text* percent = scorePercent.Get()) percent->SetText(std::to_string(score) + "%");
  if (plat::Slider* bar = progressScore.Get()) bar->SetValueWithoutNotify(static_cast<float>(score) / kBonusScore);
  if (plat::Text* level = textLevel.Get()) level->SetText(LevelText(BoardLevel(currentLevel.get())));
  if (BoxRequire* goals = boxRequire.Get()) goals->LoadLevel();
  RedrawStages();
}

void HUDManager::UpdateProgress() {
  // Counts only redraws that come through here; those made by UpdateView are left out.
  ++redraws;
  if (plat::Text* level = textLevel.Get()) level->SetText(LevelText(BoardLevel(currentLevel.get())));
  RedrawStages();
}

void HUDManager::RedrawStages() {
  const auto table = TableInfoVariable::Instance();
  const auto levels = LevelContainer::Instance();
  if (!table || !levels) return;
  const LevelData* level = levels->LevelFor(BoardLevel(currentLevel.get()));
  if (!level) return;
  const auto n = static_cast<int32_t>(level->stages.size());
  const int32_t s = table->Value().currentStage;
  // The max lets stage 0 pass for a level without stages, which then just hides every marker. With
  // 3 stages, 0 to 2 pass and 3 is refused before it can push the bar beyond its end.
  if (s < 0 || s >= std::max(n, 1)) {
    plat::Log::Warning("HUDManager: the saved stage " + std::to_string(s) + " is outside the level's " +
                       std::to_string(n) + " stages; the stages are not redrawn");
    return;
  }
  // The first stage gives 0 and the last gives 1: with 4 stages, stage 1 sets 1/3. A single stage
  // would divide by zero, so it gets 0.
  if (plat::Slider* bar = progressRequire.Get())
    bar->SetValueWithoutNotify(n > 1 ? static_cast<float>(s) / static_cast<float>(n - 1) : 0.0f);
  // All markers are hidden first so that FreeMarker hands them out again in list order. While all
  // of them live, entry i is therefore stage i's marker, which OnNextStage relies on when it
  // indexes the list.
  for (const auto& ref : ToggleStages)
    if (StageUI* marker = ref.Get()) marker->gameObject().SetActive(false);
  for (int32_t i = 0; i < n; ++i) {
    StageUI* marker = FreeMarker();
    if (!marker) return;
    marker->gameObject().SetActive(true);
    // Markers spread evenly around the strip's centre. With 4 stages half is 1.5 and the positions
    // are -120, -40, 40 and 120; a lone marker sits at 0.
    const float half = static_cast<float>(n - 1) / 2;
    plat::RectTransform::Of(*marker).SetAnchoredPosition(
        {n > 1 ? (static_cast<float>(i) - half) / half * kMarkerSpan / 2 : 0.0f, 0});
    if (plat::Text* number = marker->text.Get()) number->SetText(std::to_string(i + 1));
    // 1 is the current stage, 2 a passed one and 0 one still ahead: stage 1 of 3 gives 2, 1, 0.
    marker->Set(i == s ? 1 : (i < s ? 2 : 0));
  }
  if (plat::GameObject* strip = parentStageToggle.Get()) {
    auto& rect = plat::RectTransform::Of(strip->transform());
    // The strip takes its parent's width, or 0 when there is one stage or no parent; its height is
    // kept.
    const plat::Transform* parent = strip->transform().parent();
    const float width =
        n == 1 || !parent ? 0.0f : plat::RectTransform::Of(const_cast<plat::Transform&>(*parent)).rect().width;
    rect.SetSizeDelta({width, rect.sizeDelta().y});
  }
}

// Reuses the first inactive marker and creates one under the strip only when none is left, so the
// list grows to the largest stage count drawn. Null when the template, the strip or the instance's
// StageUI is missing.
StageUI* HUDManager::FreeMarker() {
  for (const auto& ref : ToggleStages)
    if (StageUI* marker = ref.Get(); marker && !marker->gameObject().activeSelf()) return marker;
  plat::GameObject* strip = parentStageToggle.Get();
  if (!templateStageToggle || !strip) return nullptr;
  plat::GameObject* object = plat::Instantiate(templateStageToggle, &strip->transform());
  StageUI* marker = object ? object->GetComponent<StageUI>() : nullptr;
  if (marker) ToggleStages.emplace_back(marker);
  return marker;
}

void HUDManager::SwapChange() {
  if (VeltoEngine::UI::UIElement* overlay = swapBooster.Get(); overlay && allowSwap)
    overlay->ShowBool(allowSwap->Value(), false);
}

void HUDManager::OnNextStage() {
  const int32_t stage = currentStageIndex ? currentStageIndex->Value() : 0;
  if (stage >= 0 && static_cast<size_t>(stage) < ToggleStages.size()) {
    if (StageUI* marker = ToggleStages[static_cast<size_t>(stage)].Get()) marker->ReachTarget();
  } else {
    plat::Log::Warning("HUDManager: no marker for stage " + std::to_string(stage));
  }
  Show(textCompleteStage);
  const int32_t from = Services::RemoteConfigControl::Current().start_level_ads_break;
  // The remote level itself is included: with 10, level 9 gets no break and level 10 does. The
  // banner above is shown in either case.
  if (BoardLevel(currentLevel.get()) < from || stage != kAdsBreakStage) return;
  Show(adsBreak);
  // The HUD may be gone once the delay or the ad is over, so the callbacks hold a reference and
  // check it instead of using this.
  const plat::Ref<HUDManager> self(this);
  plat::Tweens::NewSequence().AppendInterval(kAdsBreakDelay).AppendCallback([self] {
    ADSManagerAPI::ShowAds([self] {
      if (HUDManager* hud = self.Get()) Close(hud->adsBreak);
    }, AdPlacement::ADSBreak);
  });
}

void HUDManager::OnFail() {
  // Done before the choice below, so the offer and the lose panel both start with the saved cells
  // emptied.
  EmptySavedBoard();
  // Level 7 goes straight to the lose panel. Level 8 raises the offer, and a further loss while
  // the offer flag is still set shows the panel.
  if (BoardLevel(currentLevel.get()) < kNoMoreSpaceFromLevel || isNoMoreSpace_) {
    Show(popupLose);
    return;
  }
  // The end flag is lowered while the offer stands; ProcessBooster raises it again when the offer
  // ends in a loss.
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetIsEndGame(false);
  if (noMoreSpaceEvent) noMoreSpaceEvent->Raise(true);
}

void HUDManager::OnComplete() {
  AppEventTracker::PushLevelComplete();
  StartRoutine(WinRoutine());
}

// Plays the same win sequence as OnComplete but sends no level-complete event to the analytics.
void HUDManager::ShowWinManual() { StartRoutine(WinRoutine()); }

// The banner stands from second 3 to second 5, and the win panel follows as it closes.
plat::Routine HUDManager::WinRoutine() {
  co_await plat::WaitForSeconds{kWinBannerDelay};
  Show(winText);
  co_await plat::WaitForSeconds{kWinBannerTime};
  Close(winText);
  Show(popupWin);
}

plat::Routine HUDManager::SetEndGame() {
  // The frame's wait lets the rest of this frame still see the end flag as it was.
  co_await plat::NextFrame{};
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetIsEndGame(false);
}

// Acts only on false during a running offer: the loss becomes final. The offer flag stays set
// here, and PlayAgain clears it for a retry.
void HUDManager::ProcessBooster(bool value) {
  if (value || !isNoMoreSpace_) return;
  Show(popupLose);
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetIsEndGame(true);
  plat::Log::Info("Show lose");
}

void HUDManager::GiveUp() { Show(popupLose); }

void HUDManager::AfterInterstitial(std::string_view placement, std::function<void()> then) {
  // The remote level itself still goes without an ad: with 5, level 5 runs `then` at once and
  // level 6 asks for the ad first. The ad break's check differs, as it includes its level.
  if (Services::RemoteConfigControl::Current().start_level_ads_inter >= BoardLevel(currentLevel.get())) {
    then();
    return;
  }
  ADSManagerAPI::ShowAds(std::move(then), placement);
}

void HUDManager::TryAgain(bool decreaseStar) {
  const plat::Ref<HUDManager> self(this);
  AfterInterstitial(AdPlacement::TryAgain, [self, decreaseStar] {
    if (HUDManager* hud = self.Get()) hud->PlayAgain(decreaseStar);
  });
}

void HUDManager::PlayAgain(bool decreaseStar) {
  try {
    EmptySavedBoard();
    isNoMoreSpace_ = false;  // a retry starts without the offer
    PlayerData& record = playerData->MutableValue();
    // Checked before paying, and also for a free retry. One heart pays for a retry and leaves 0;
    // the next retry finds 0 and exits to the menu instead.
    if (record.heartCount <= 0) {
      plat::Preferences::SetInt(kPaidMatchKey, 0);
      ExitGame();
      return;
    }
    if (decreaseStar) {
      plat::Preferences::SetInt(kPaidMatchKey, 1);
      record.SetHeartCount(record.heartCount - 1);
    }
    LevelManager* board = LevelManager::InstanceRaw();
    if (board) board->SetIsEndGame(true);
    AppEventTracker::PushLevelSurender();
    if (currentStageIndex) currentStageIndex->SetRawValue(0);
    if (const auto table = TableInfoVariable::Instance()) {
      table->MutableValue().currentRequire.clear();
      table->MutableValue().currentStage = 0;
    }
    if (board) {
      // The scene loads asynchronously, so the old board is around for a while. It is disabled
      // before CleanUp so that it does not update on emptied state.
      board->SetEnabled(false);
      board->CleanUp();
    }
    // Comes after the stage, the goals and the hearts are all set, so the listeners, UpdateView
    // among them, see the finished state.
    playerData->Raise();
    SwitchScene(kSampleScene);
  } catch (const std::exception& error) {
    plat::Log::Warning(std::string("HUDManager.PlayAgain: ") + error.what());
  }
}

void HUDManager::BackHome() {
  AppEventTracker::PushLevelSurender();
  if (LevelManager* board = LevelManager::InstanceRaw()) {
    // Saved before the ad and before ExitGame cleans the board up, so the level's progress is on
    // record first.
    board->SaveTable();
    board->SetIsEndGame(true);
  }
  plat::Preferences::SetInt(kPaidMatchKey, 1);
  const plat::Ref<HUDManager> self(this);
  AfterInterstitial(AdPlacement::BackHome, [self] {
    if (HUDManager* hud = self.Get()) hud->ExitGame();
  });
}

void HUDManager::ExitGame() {
  try {
    if (LevelManager* board = LevelManager::InstanceRaw()) {
      board->SetEnabled(false);
      board->CleanUp();
    }
    GameManager::Instance()->ChangeData();
  } catch (const std::exception& error) {
    plat::Log::Error(std::string("error") + error.what());
  }
  // Stands outside the try, so the menu is still requested when the clean-up or ChangeData throws
  // a standard exception.
  SwitchScene(kMenuScene);
}

void HUDManager::SwitchScene(const char* scene) {
  // One switch per request: a second request while one loads is dropped.
  static std::weak_ptr<plat::AsyncOperation> pending;
  // The weak pointer does not keep the operation alive: once it is done or released, the next
  // request goes through.
  if (const auto loading = pending.lock(); loading && !loading->IsDone()) return;
  plat::World* world = plat::World::TryCurrent();
  // Without a world or with an unregistered scene nothing loads, and pending keeps its old value.
  if (world && world->scenes().IsRegistered(scene))
    pending = world->scenes().LoadSceneAsync(scene, plat::LoadSceneMode::Single);
}

}  // namespace Qorv::Loftra
