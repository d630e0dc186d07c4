#pragma once
// The home screen's controller (scene "Home", on the root tagged "Home"):
// each time the screen is shown it writes the level label, sets the decor
// button by the level and counts the visit under "Session". Its buttons
// start a level, open the shop and open the daily-reward box.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string_view>

#include "framework/core/singleton.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/json/json.h"
#include "platform/localization/localized_string.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

inline constexpr const char* kSessionPreference = "Session";

class HomeScene final : public VeltoEngine::Core::Singleton<HomeScene> {
 public:
  static constexpr int32_t kDecorFromLevel = 4;  // the decor button opens above level 3

  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::Ref<plat::Button> btnDecor;
  plat::Ref<plat::Text> textLevel;
  plat::LocalizedString levelString{"Game", "Level"};
  int32_t session = 0;
  std::queue<std::function<void()>> queueUIState;

  // The level scene, or its auto-play copy while the debug switch
  // "Automation" is on.
  void Play();
  void OpenShop(std::string_view from);
  void OpenDecor();
  // Asks the daily-reward box whether to open itself (the tutorial's call).
  void CheckShowDailyReward();
  // Runs the next queued action, if any.
  void NextState();
  void UpdateView();

  // {"levelText", "decorInteractable"} of the loaded home screen, or null.
  static plat::Json Report();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t Level() const { return currentLevel ? currentLevel->Value() : 0; }

  plat::Subscription level_changed_;
};

}  // namespace Qorv::Tazzle
