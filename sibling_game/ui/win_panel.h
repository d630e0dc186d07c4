#pragma once
// The tray puzzle's win panel: 5 coins a win (twice that on a hard level,
// doubled again for a rewarded ad) flying to the panel's own coin counter,
// 3 stars a win from level 3 on (the star-unlock notice first at level 3),
// the rating prompt at the configured levels, then the level advance: in
// place below level 3, else back home, the "Win" interstitial first above a
// configured level. One claim per showing: the first of a plain claim and a
// granted double claim advances; later taps and completions change nothing.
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
class RewardFlight;
}

namespace Qorv::Loftra {

class MoneyDisplay;
class StarDisplay;

inline constexpr const char* kFirstDailyRewardPreference = "FirstDailyReward";
inline constexpr const char* kWeeklyMissionPreference = "WeeklyMission";

class WinPanel final : public plat::Component {
 public:
  static constexpr int32_t kWinCoins = 5;
  static constexpr int32_t kStarsFromLevel = 3;
  static constexpr int32_t kStarsPerWin = 3;
  static constexpr float kTransitionSeconds = 2.5f;

  plat::Ref<plat::Text> levelText, textMoney;
  std::shared_ptr<plat::IntVariable> currentLevel;  // the level just won
  plat::Ref<plat::GameObject> btnX2;
  plat::Ref<plat::GameObject> star;
  plat::Ref<VeltoEngine::UI::UIElement> unlockStar;
  plat::Ref<VeltoEngine::UI::UIElement> mainParent;
  plat::Ref<Tazzle::RewardFlight> fxCoin, fxStar;
  plat::LocalizedString stringLevel{"Game", "Level"};
  plat::Ref<MoneyDisplay> moneyDisplay;
  plat::Ref<StarDisplay> starDisplay;
  plat::Ref<plat::FeedbackPlayer> startClaimPlayer;  // its steps call StartCash and StartStar
  float FactorReward = 1;

  // Coins one arriving coin adds: FactorReward x the level's coin factor, truncated.
  int32_t CoinsPerParticle() const;

  void NextGame();
  void ClaimX2();
  void CloseUnlockStar();
  void StartClaim();
  void StartStar();
  void StartCash();
  void ClaimMoney();
  // One star on the record. Not bound: the 3 stars of a win are paid when
  // the panel opens, and the flying stars only redraw the counter.
  void ClaimStar();
  void Transition();

  bool Claimed() const { return claimed_; }
  // {"FactorReward", "claimed", "coins", "level", "x2Shown", "unlockStar", "shown"}
  // of the loaded panel, or null.
  static plat::Json Report();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Static: an interstitial's completion may come after the panel is gone.
  static int32_t Advance();
  static void LeaveAfter(int32_t next);

  bool claimed_ = false;
};

}  // namespace Qorv::Loftra
