#pragma once
// The tray puzzle's level HUD: the level, the bonus score bar, one marker
// per stage and the stage bar; it answers the board's signals (a finished
// stage: banner and, from the remote level on, the ad break; a win: banner,
// then the win panel; a loss: the lose panel, or from level 8 the
// no-more-space offer first) and holds the flows that leave a level from
// outside: retry, back home and exit, the level settings panel's retry
// paying a heart and its home going back home. The stage part is redrawn at
// most once a frame, in the late step.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/ui/ui_element.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/settings/shell_ports.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/routine/routine.h"
#include "platform/scene/template.h"

namespace plat {
class Button;
class Slider;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class BoxRequire;
class StageUI;

// Asks the HUD for a stage redraw in this frame's late step.
struct UpdateHudEvent {};

inline constexpr const char* kNoMoreSpaceEventAsset = "Loftra.NoMoreSpaceEvent";
// From this level on a loss offers the booster rescue before the lose panel.
inline constexpr int32_t kNoMoreSpaceFromLevel = 8;
// The ad break comes at the start of this stage index.
inline constexpr int32_t kAdsBreakStage = 2;

class HUDManager final : public VeltoEngine::Core::Singleton<HUDManager>, public Tazzle::ILevelHudActions {
 public:
  static constexpr int32_t kBonusScore = 100;

  plat::Ref<plat::Text> textLevel;
  plat::Ref<plat::Slider> progressRequire;
  plat::Ref<plat::Slider> progressScore;
  plat::Ref<plat::Button> scoreObject;  // the bonus button
  plat::Ref<plat::Text> scorePercent;
  plat::Ref<VeltoEngine::UI::UIElement> textCompleteStage;
  plat::Ref<VeltoEngine::UI::UIElement> popupWin, popupLose;
  plat::Ref<VeltoEngine::UI::UIElement> winText;
  plat::Ref<VeltoEngine::UI::UIElement> swapBooster;
  plat::Ref<VeltoEngine::UI::UIElement> adsBreak;
  plat::Ref<BoxRequire> boxRequire;  // the goal list
  plat::TemplateRef templateStageToggle;
  plat::Ref<plat::GameObject> parentStageToggle;
  std::shared_ptr<plat::IntVariable> currentLevel, currentStageIndex;
  std::shared_ptr<plat::BoolVariable> allowSwap;
  std::shared_ptr<PlayerDataVariable> playerData;
  std::shared_ptr<plat::BoolGameEvent> noMoreSpaceEvent;
  std::vector<plat::Ref<StageUI>> ToggleStages;
  bool markUpdate = false;
  int32_t redraws = 0;  // late-step stage redraws of this HUD

  bool IsNoMoreSpace() const { return isNoMoreSpace_; }

  void UpdateView();
  void UpdateProgress();
  void ChangeStage() { UpdateView(); }
  static void UpdateViewImmediately();
  void SwapChange();

  void TryAgain(bool decreaseStar);
  void PlayAgain(bool decreaseStar);
  void BackHome() override;
  void ExitGame();
  void Retry() override { TryAgain(true); }

  // The no-more-space offer.
  void NoMoreSpace(bool value) { isNoMoreSpace_ = value; }
  void ProcessBooster(bool value);
  void GiveUp();

  void ShowWinManual();
  plat::Routine SetEndGame();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnNextStage();
  void OnFail();
  void OnComplete();
  plat::Routine WinRoutine();
  // The saved board's stage part: markers, bar and strip.
  void RedrawStages();
  StageUI* FreeMarker();
  // An interstitial only above the remote level; `then` runs either way.
  void AfterInterstitial(std::string_view placement, std::function<void()> then);
  static void SwitchScene(const char* scene);

  bool isNoMoreSpace_ = false;
  std::vector<plat::Subscription> listening_;
};

}  // namespace Qorv::Loftra
