/*
 * Drives the level HUD at run time. While enabled, it listens to board events and shared variables
 * and answers by showing or closing panels, writing the level and cloning combo texts. Steps that
 * need time, such as the win banner and the hold after a booster, run as routines. The board's
 * end-of-level flag ties it together: Update shows the top layer by it, and boosters, revive,
 * retry and exit clear it. Homing flights are cloned here and then left to a HomingRequest.
 */
#include "meta/hud/hud_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "meta/hud/homing_request.h"
#include "meta/shell/scene_names.h"
#include "meta/shell/transition_loading.h"
#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/typewriter.h"
#include "platform/world/world.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

// A Ref that yields null is skipped, so a sequence goes on even when one of its panels is absent.
void ShowPanel(const plat::Ref<VeltoEngine::UI::UIElement>& panel) {
  if (VeltoEngine::UI::UIElement* p = panel.Get()) p->Show();
}

void ClosePanel(const plat::Ref<VeltoEngine::UI::UIElement>& panel) {
  if (VeltoEngine::UI::UIElement* p = panel.Get()) p->Close();
}

}  // namespace

std::string HUDManager::LevelLabel(int32_t level) { return "LEVEL " + std::to_string(level); }

void HUDManager::OnEnable() {
  // Dropping old subscriptions first keeps a second enabling from handling each event twice.
  subscriptions_.clear();
  subscriptions_.push_back(plat::EventBus::Listen<CompleteEvent>(*this));
  subscriptions_.push_back(plat::EventBus::Listen<FailEvent>(*this));
  subscriptions_.push_back(plat::EventBus::Listen<UseBoosterEvent>(*this));
  subscriptions_.push_back(plat::EventBus::Listen<BuyBoosterEvent>(*this));
  subscriptions_.push_back(plat::EventBus::Listen<ClaimBoosterEvent>(*this));
  if (currentLevel) subscriptions_.push_back(currentLevel->AddListener([this](int32_t level) { WriteLevel(level); }));
  if (currentCombo) subscriptions_.push_back(currentCombo->AddListener([this](int32_t combo) { ShowCombo(combo); }));
  if (hideUI) subscriptions_.push_back(hideUI->AddListener([this](bool visible) { ApplyHideUI(visible); }));
  // The listeners report changes, so the present values are applied once by hand. The combo is
  // left out, as an old combo should not pop up again.
  if (hideUI) ApplyHideUI(hideUI->Value());
  if (currentLevel) WriteLevel(currentLevel->Value());
}

// The variable listeners capture `this`, so they must not outlive the enabled state.
void HUDManager::OnDisable() { subscriptions_.clear(); }

void HUDManager::Update() {
  if (plat::GameObject* top = topLayer.Get()) {
    const bool running = !LevelManager::IsEndGame();
    // Acts only on a change. This component sits on the root, not on the top layer, so it keeps
    // running while the layer is off and can bring it back after a revive.
    if (top->activeSelf() != running) top->SetActive(running);
  }
}

void HUDManager::WriteLevel(int32_t level) {
  if (plat::Text* text = levelText.Get()) text->SetText(LevelLabel(level));
}

void HUDManager::ApplyHideUI(bool visible) {
  plat::Transform& t = transform();
  // Only the alpha of child 0 changes; the objects stay active, so events are still handled while
  // the HUD is hidden.
  if (t.childCount() == 0) return;
  if (auto* group = t.GetChild(0)->gameObject().GetComponent<plat::CanvasGroup>()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

// ---- Combo texts

void HUDManager::ShowCombo(int32_t combo) {
  // Both tests protect the index below: a combo under 2 would make `combo - 2` negative and wrap
  // in the cast, and an empty list would wrap `size() - 1`.
  if (combo < 2 || textCombo.empty()) return;
  if (plat::GameObject* last = lastComboText.Get()) plat::Destroy(last);
  lastComboText = nullptr;
  // With three templates a combo of 2 gives index 0, 4 gives 2, and 7 gives min(5, 2) = 2, the
  // last word again.
  const size_t index = std::min(static_cast<size_t>(combo - 2), textCombo.size() - 1);
  plat::GameObject* parent = comboParent.Get();
  plat::GameObject* clone = plat::Instantiate(textCombo[index], parent ? &parent->transform() : &transform());
  if (!clone) return;
  // The templates are built inactive, so the clone is switched on before its typewriter starts.
  clone->SetActive(true);
  if (auto* typewriter = clone->GetComponentInChildren<plat::Typewriter>(true)) typewriter->Play();
  lastComboText = clone;
}

// ---- Win and loss

void HUDManager::OnBusEvent(const CompleteEvent&) { StartRoutine(WinSequence()); }

void HUDManager::ShowWin() { StartRoutine(WinSequence()); }

void HUDManager::WinGame() {
  // Taps one to nine see the values 0 to 8 and return; the tenth sees 9 and goes on.
  if (wingame++ < kHiddenWinTaps - 1) return;
  plat::Log::Info("WinCheat");
  StartRoutine(WinSequence());
}

plat::Routine HUDManager::WinSequence() {
  ShowPanel(levelComplete);
  co_await plat::WaitForSeconds{kWinBannerSeconds};
  ClosePanel(levelComplete);
  ShowPanel(winPanel);
}

void HUDManager::OnBusEvent(const FailEvent&) { ShowPanel(levelFail); }

void HUDManager::ShowLose() { StartRoutine(ShowLoseNextFrame()); }

plat::Routine HUDManager::ShowLoseNextFrame() {
  // Waiting a frame lets the current frame's work finish before the popup shows.
  co_await plat::NextFrame{};
  ShowPanel(noMorespace);
}

void HUDManager::GiveUp() {
  ClosePanel(noMorespace);
  ShowPanel(levelFail);
  AppEventTracker::PushLevelFail();
}

// ---- Boosters

void HUDManager::OnBusEvent(const UseBoosterEvent&) {
  LevelManager::SetIsEndGame(false);
  // The lose check waits while the booster acts, and 1 s more.
  if (LevelManager* board = LevelManager::Instance()) {
    // The hold is a count, not a flag, so holds can overlap: boosters used at 0 s and 0.4 s raise
    // it to 2, and it falls to 1 at 1 s and 0 at 1.4 s.
    board->SetDirtyCheck(board->DirtyCheck() + 1);
    ClosePanel(noMorespace);
    StartRoutine(ReleaseBoosterHold(board));
  } else {
    ClosePanel(noMorespace);
  }
}

// Takes a Ref because the board may go away during the wait, and lowers the count on the same
// board that was raised. Each raise needs exactly one release.
plat::Routine HUDManager::ReleaseBoosterHold(plat::Ref<LevelManager> board) {
  co_await plat::WaitForSeconds{kBoosterHoldSeconds};
  if (LevelManager* b = board.Get()) b->SetDirtyCheck(b->DirtyCheck() - 1);
}

void HUDManager::OnBusEvent(const BuyBoosterEvent& event) {
  plat::Log::Info(std::string(BoosterTypeName(event.boosterType)));
  ShowPanel(buyBooster);
}

void HUDManager::OnBusEvent(const ClaimBoosterEvent& event) {
  plat::Log::Info(std::string(BoosterTypeName(event.boosterType)) + "AAAA");
  ShowPanel(claimBooster);
}

// ---- Revive, retry and exit

void HUDManager::Revive(ReviveKind kind) {
  LevelManager::SetIsEndGame(false);
  LevelManager* board = LevelManager::Instance();
  if (!board) {
    plat::Log::Warning("HUDManager: no board to revive");
    return;
  }
  // Only the first locked slot is opened; with none locked the revive still goes on. Unlocking
  // precedes SortLine so that the sort already finds the slot open.
  for (const auto& ref : board->posSlot) {
    SlotBar* slot = ref.Get();
    if (slot && slot->IsLock) {
      slot->IsLock = false;
      slot->UpdateView();
      break;
    }
  }
  board->SortLine();
  ClosePanel(levelFail);
  AppEventTracker::PushLevelRevive(kind == ReviveKind::Ads);
  plat::EventBus::Raise(ReviveEvent{});
}

void HUDManager::Retry() {
  // Cleared before loading so that the new level does not start out marked as ended.
  LevelManager::SetIsEndGame(false);
  TransitionLoading::LoadScene(kLevelSceneName);
}

void HUDManager::ExitGame() {
  LevelManager::SetIsEndGame(false);
  TransitionLoading::LoadScene(kHomeSceneName);
}

// ---- Homing effects

void HUDManager::SpawnAttractor(plat::GameObject& target, std::function<void()> completion) {
  Spawn(clearButton.Get(), target, std::move(completion));
}

void HUDManager::SpawnAttractorMegaClear(plat::GameObject& target, std::function<void()> completion) {
  Spawn(megaButton.Get(), target, std::move(completion));
}

// Takes over the completion and makes sure it is used on both paths: it runs at once when no
// flight is possible, otherwise HomingRequest gets it. The clone hangs under the button, which is
// where its particles start.
void HUDManager::Spawn(plat::GameObject* button, plat::GameObject& target, std::function<void()> completion) {
  plat::GameObject* clone = button && attractor ? plat::Instantiate(attractor, &button->transform()) : nullptr;
  if (!clone || clone->transform().childCount() < 2) {
    // Without its effect the booster still takes hold.
    plat::Log::Warning("HUDManager: no homing effect to fly; the booster acts at once");
    if (clone) plat::Destroy(clone);
    if (completion) completion();
    return;
  }
  // The HUD's canvas is in screen pixels: the box's screen point is the place.
  if (const plat::Camera* camera = plat::Camera::main()) {
    const plat::Vec3 screen = camera->WorldToScreenPoint(target.transform().position());
    clone->transform().GetChild(0)->SetPosition({screen.x, screen.y, 0});
  }
  // The target is placed before this call. From here the HomingRequest owns the clone's end, so
  // nothing else should destroy it.
  clone->AddComponent<HomingRequest>()->Begin(std::move(completion));
}

}  // namespace Qorv::Tazzle
