#pragma once
// The app-wide service holder: the analytics-ready flag the loading screen
// waits for (raised by the remote configuration), parameterless analytics
// events, short toasts and the total play time.
#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Qorv::Services {

class Manager final : public plat::Component {
 public:
  static constexpr std::string_view kTimePlayKey = "time_play";

  // The first one created; it survives scene loads. A later one neither
  // replaces it nor is destroyed.
  static Manager* instance();

  bool analyticsIsReady = false;
  bool loadRemoveConfigSuccess = false;
  int32_t startTimePlay = 0;
  int32_t timePlay = 0;

  // The parameterless analytics event `name`, only while analyticsIsReady.
  void LogEventAnalytics(std::string_view name);
  // `msg` as a short toast.
  void ShowMessage(std::string_view msg);
  // Adds the whole seconds of game time since startTimePlay to "time_play".
  void SaveTimePlay();

 protected:
  void Awake() override;

 private:
  static inline plat::Ref<Manager> instance_;
};

class Constants {
 public:
  // True when the device reports any internet reachability.
  static bool CheckInternet();
};

}  // namespace Qorv::Services
