#pragma once
// The seven-day reward box of the global canvas. A day can be claimed when
// none ever was or when 24 hours have passed since the last claim; days are
// taken in order, one per claim, and after day 7 nothing is left. A rewarded
// ad doubles a claim. Every "now" is the device clock's local time.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/base_box.h"
#include "framework/ui/ui_element.h"
#include "meta/daily_reward/daily_reward_container.h"
#include "meta/daily_reward/daily_reward_save.h"
#include "meta/daily_reward/item_daily_reward.h"
#include "platform/assets/variable.h"
#include "platform/json/json.h"
#include "platform/storage/date_time.h"

namespace plat {
class Text;
}

namespace Qorv::Tazzle {

class PanelClaimReward;

inline constexpr const char* kCurrentDailyRewardAsset = "CurrentDailyReward";
inline constexpr const char* kFirstDailyRewardPreference = "FirstDailyReward";

class BoxDailyReward final : public VeltoEngine::UI::BaseBox<ItemDailyReward, DailyRewardItemInfo> {
 public:
  static constexpr const char* SaveDailyReward = kSaveDailyRewardKey;
  static constexpr const char* SaveDailyRewardTime = kSaveDailyRewardTimeKey;
  static constexpr const char* FirstTimeReceiveDailyReward = kFirstTimeReceiveDailyRewardKey;
  static constexpr int32_t DailyTime = 86400;

  plat::Ref<plat::GameObject> bgTimeCountdown;
  plat::Ref<plat::Text> txtTimeCountdown;
  // Scene data; the ones left empty are taken from the assets of their default names.
  std::shared_ptr<plat::IntVariable> currentLevel;
  std::shared_ptr<plat::IntVariable> currentDailyReward;
  std::shared_ptr<DailyRewardContainer> dailyRewardContainer;
  plat::Ref<VeltoEngine::UI::UIElement> container;
  plat::Ref<PanelClaimReward> panelClaimReward;
  plat::Ref<plat::GameObject> claimLayer;
  plat::SpriteRef iconCash;
  std::vector<plat::SpriteRef> boosterIcon;  // by booster type
  std::function<void()> onCloseBox;
  float Factor = 1;

  // The global canvas's box, or nullptr.
  static BoxDailyReward* Find();
  // {"open", "day", "countdown", "claimOpen"} of the global canvas's box, or
  // null: whether the box shows, the stored next day, the countdown text
  // ("" while none runs) and whether a day can be claimed now.
  static plat::Json Report();

  // Opens the box (the home screen's daily-reward button).
  void Show();
  void Claim();
  // Shows the "RewardDaily" rewarded ad; its reward claims twice the day's line.
  void ClaimX2();
  void Back();
  void Close();
  // The cells' first action: grants the claimed cell's line through the claim panel.
  void ClaimReward(const std::any& data);
  // The home screen's automatic offer; acts only when the current level is
  // below 0 and the preference "FirstDailyReward" is not 0.
  bool CheckShow();
  // Reads the stored state, rebuilds the cells and shows the countdown or the claim buttons.
  void OnUpdateView();

  // Every bound cell learns the claimable day and runs this box's refresh after its claim.
  void setDataItem(const DataRef& data, ItemDailyReward& item) override;

  bool isShowTimeCountDown() const { return _isShowTimeCountDown; }
  // The countdown as shown ("23:59:59"); "" while none runs.
  std::string CountdownText() const;
  // The day the box offers as of its last refresh (each frame while open), or
  // 0 while the wait runs or when no cell has the day.
  int32_t ClaimableDay();

 protected:
  void Update() override;

 private:
  void BindAssets();
  // The stored day and last claim as of now, and whether the countdown shows.
  void ReadState();
  void RebuildCells();
  // The shown cell of the current day, or nullptr.
  ItemDailyReward* CurrentCell();
  plat::SpriteRef IconOf(const ItemWithQuantity& line);
  void DrawCountdown();
  void ClaimCurrentDay();

  int64_t _cacheTime = 0;
  bool _isShowTimeCountDown = false;
  plat::DateTime _currentTime;
  bool warned_icon_ = false;
};

}  // namespace Qorv::Tazzle
