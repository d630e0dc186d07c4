#pragma once
// The overlay canvas that lives for the whole run, above the home screen and
// the HUD: the shop, the rating box, the daily-reward box, the reward list,
// the touch blocker and the hidden debug panel. It opens the shop when a
// ShowShopEvent arrives while it is enabled.
#include <string>

#include "framework/core/singleton.h"
#include "framework/ui/ui_element.h"
#include "meta/player_record/shell_events.h"
#include "meta/shell/panel_reward.h"
#include "platform/events/event_bus.h"

namespace plat {
class Toggle;
}

namespace Qorv::Tazzle {

inline constexpr const char* kAttributionSandboxPreference = "AdjustE";
inline constexpr const char* kAutomationPreference = "Automation";

class GlobalCanvas final : public VeltoEngine::Core::PersistentSingleton<GlobalCanvas>,
                           public plat::IBusListener<ShowShopEvent> {
 public:
  static constexpr int kSortingOrder = 100;  // above the home screen and the HUD
  static constexpr int32_t kDebugCoins = 100;

  plat::Ref<VeltoEngine::UI::UIElement> shopPanel;
  plat::Ref<VeltoEngine::UI::UIElement> debugPanel;
  plat::Ref<plat::GameObject> dailyreward;  // the daily-reward box's place
  plat::Ref<plat::GameObject> blockTouch;   // takes every touch while active
  plat::Ref<PanelReward> panelReward;
  plat::Ref<VeltoEngine::UI::UIElement> boxRate;
  plat::Ref<plat::Toggle> attributionSandbox;
  plat::Ref<plat::Toggle> automation;

  // Opens the rating box unless the player has rated.
  static void ShowRate();

  void OnBusEvent(const ShowShopEvent&) override;

  // Debug panel actions. The coin buttons edit the record without an event:
  // the change is saved with the record's next change.
  void AddMoney();
  void RemoveMoney();
  // A level of the table (1 to its length) becomes the current level, which
  // the game manager saves; any other text logs one line and changes nothing.
  void ChangeLevel(const std::string& text);
  void ChangeAttributionEnvironment(bool on);
  void AutomationMode(bool on);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription show_shop_;
};

}  // namespace Qorv::Tazzle
