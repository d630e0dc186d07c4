#pragma once
// The level scene's HUD: it turns the board's signals into screens (the
// level label, combo texts, the win banner and then the win panel, the lose
// panel, the no-more-space popup, the booster popups), owns the revive,
// retry and exit steps, and flies the clear and mega-clear boosters' homing
// effects from their buttons to the chosen box.
//
// It holds the board's lose check off for 1 s after every booster use, and
// clears the board's end-of-level flag on a revive, a retry, an exit and
// each booster use. Its top bar holds the coin and star counters the win
// panel's rewards fly to, and the gear of the level settings panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/board_events.h"
#include "board/ports/homing_effect.h"
#include "board/ports/level_revive.h"
#include "framework/core/singleton.h"
#include "framework/ui/ui_element.h"
#include "meta/player_record/shell_events.h"
#include "meta/settings/shell_ports.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/events/signal.h"
#include "platform/routine/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class BuyBooster;
class ClaimBooster;
class LevelManager;

class HUDManager final : public VeltoEngine::Core::Singleton<HUDManager>,
                         public plat::IBusListener<CompleteEvent>,
                         public plat::IBusListener<FailEvent>,
                         public plat::IBusListener<UseBoosterEvent>,
                         public plat::IBusListener<BuyBoosterEvent>,
                         public plat::IBusListener<ClaimBoosterEvent>,
                         public IHomingEffect,
                         public ILevelRevive,
                         public ILevelHudActions {
 public:
  static constexpr float kWinBannerSeconds = 3;
  static constexpr float kBoosterHoldSeconds = 1;
  static constexpr int32_t kHiddenWinTaps = 10;  // the tenth tap on the hidden control wins

  // How a revive was paid for, as analytics reports it.
  enum class ReviveKind { Ads, Cash };

  // ---- Scene values.
  plat::Ref<VeltoEngine::UI::UIElement> levelComplete;  // the level-complete banner
  plat::Ref<VeltoEngine::UI::UIElement> levelFail;      // the lose panel
  plat::Ref<VeltoEngine::UI::UIElement> winPanel;       // the win panel
  plat::Ref<VeltoEngine::UI::UIElement> noMorespace;    // the no-more-space popup
  plat::Ref<plat::GameObject> topLayer;                 // shown only while the level runs
  // The booster purchase and free-booster popups; set to the type, then shown.
  plat::Ref<BuyBooster> buyBooster;
  plat::Ref<ClaimBooster> claimBooster;
  plat::Ref<plat::Text> levelText;
  std::shared_ptr<plat::IntVariable> currentLevel;
  std::shared_ptr<plat::IntVariable> currentCombo;
  std::shared_ptr<plat::BoolVariable> hideUI;  // true = the HUD is visible
  plat::Ref<plat::GameObject> megaButton;      // parents of the homing effects
  plat::Ref<plat::GameObject> clearButton;
  // Combo text templates, index 0 for a combo of 2; clones go under comboParent.
  std::vector<plat::TemplateRef> textCombo;
  plat::Ref<plat::GameObject> comboParent;
  plat::Ref<plat::GameObject> lastComboText;  // the combo text on screen, if any
  int32_t wingame = 0;                         // taps on the hidden win control
  // The homing effect: child 0 marks the target, child 1 carries the
  // ParticleHoming, a screen-space particle effect lies below.
  plat::TemplateRef attractor;

  // ---- Board signals.
  void OnBusEvent(const CompleteEvent&) override;  // the win sequence
  void OnBusEvent(const FailEvent&) override;      // the lose panel
  void OnBusEvent(const UseBoosterEvent&) override;
  void OnBusEvent(const BuyBoosterEvent& event) override;
  void OnBusEvent(const ClaimBoosterEvent& event) override;

  // ---- Operations bound to controls, and called by the panels.
  void ShowLose();  // the no-more-space popup, one frame later
  void GiveUp();    // from the popup to the lose panel
  void WinGame();   // the hidden win control
  void ShowWin();
  // Unlocks the first locked bar slot, re-sorts the line and closes the lose
  // panel; reports a revive of `kind` and raises ReviveEvent.
  void Revive(ReviveKind kind);
  void Revive() override { Revive(ReviveKind::Ads); }  // the auto-play bot's
  void Retry() override;  // the level again, also the level settings panel's retry
  void ExitGame();        // to the home screen
  void BackHome() override { ExitGame(); }  // the level settings panel's home

  // ---- Homing effects (the board's port).
  void SpawnAttractor(plat::GameObject& target, std::function<void()> completion) override;
  void SpawnAttractorMegaClear(plat::GameObject& target, std::function<void()> completion) override;

  // "LEVEL " and the level.
  static std::string LevelLabel(int32_t level);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void WriteLevel(int32_t level);
  void ApplyHideUI(bool visible);
  void ShowCombo(int32_t combo);
  void Spawn(plat::GameObject* button, plat::GameObject& target, std::function<void()> completion);
  plat::Routine WinSequence();
  plat::Routine ShowLoseNextFrame();
  plat::Routine ReleaseBoosterHold(plat::Ref<LevelManager> board);

  std::vector<plat::Subscription> subscriptions_;
};

}  // namespace Qorv::Tazzle
