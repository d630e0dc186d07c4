#pragma once
// The win panel: pays the level's coins and star (flying to their
// counters), offers the doubled coins for a rewarded ad, asks for a rating
// at the configured levels, shows the "Win" interstitial above a configured
// level, then advances and saves the level and loads the level scene again.
// One claim per showing: the first of a plain claim and a granted double
// claim pays and advances; later taps and completions change nothing.
#include <cstdint>
#include <memory>

#include "framework/ui/ui_element.h"
#include "platform/assets/variable.h"
#include "platform/json/json.h"
#include "platform/localization/localized_string.h"
#include "platform/scene/component.h"

namespace plat {
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class MoneyDisplay;
class RewardFlight;
class StarDisplay;

class WinPanel final : public plat::Component {
 public:
  static constexpr const char* kCoinsShown = "5";
  static constexpr const char* kDoubleCoinsShown = "10";
  static constexpr float kTransitionSeconds = 2.5f;
  static constexpr int32_t kLastLevelWithoutBoard = 2;  // the board is disabled after winning levels 1 and 2

  plat::Ref<plat::Text> levelText;
  plat::Ref<plat::Text> textMoney;
  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::Ref<plat::GameObject> btnX2;
  plat::Ref<plat::GameObject> star;
  plat::Ref<VeltoEngine::UI::UIElement> mainParent;
  plat::Ref<RewardFlight> fxCoin;
  plat::Ref<RewardFlight> fxStar;
  plat::LocalizedString stringLevel{"Game", "Level"};
  // The top bar's counters the coins and the star fly to: each shows the
  // old value until its reward lands, then plays its feedback and redraws.
  plat::Ref<MoneyDisplay> moneyDisplay;
  plat::Ref<StarDisplay> starDisplay;
  plat::Ref<plat::FeedbackPlayer> startClaimPlayer;  // its steps call StartCash and StartStar
  float FactorReward = 1;

  // Whether the rating box is asked for at `level` (rateEachLevel 0 matches
  // no level, -1 every level).
  static bool RateAt(int32_t level, int32_t rateStartLevel, int32_t rateEachLevel);

  void NextGame();
  void ClaimX2();
  void StartClaim();
  void StartStar();
  void StartCash();
  void ClaimMoney();
  void ClaimStar();
  void CloseUnlockStar();
  void Transition();

  bool Claimed() const { return claimed_; }
  // {"coins", "factor", "claimed", "x2Shown"} of the loaded panel, or null.
  static plat::Json Report();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Level + 1 on the raw variable, into the record (saved), and the level
  // scene again. Static: the interstitial's completion may come after the
  // panel is gone.
  static void AdvanceLevel();

  bool claimed_ = false;
};

}  // namespace Qorv::Tazzle
