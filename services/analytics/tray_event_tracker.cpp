#include "services/analytics/tray_event_tracker.h"

#include <string>
#include <utility>

#include "platform/log/log.h"

namespace Qorv::Loftra {
namespace {

struct TrackerState {
  AppEventTracker::LevelSource source;
  bool isHardLevel = false;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

std::string Mode() { return State().isHardLevel ? "hard" : "normal"; }

}  // namespace

AppEventTracker::LevelSource AppEventTracker::SetLevelSource(LevelSource source) {
  return std::exchange(State().source, std::move(source));
}

int32_t AppEventTracker::currentLevel() {
  const auto& source = State().source;
  return source.currentLevel ? source.currentLevel() : 0;
}

bool AppEventTracker::isHardLevel() { return State().isHardLevel; }

void AppEventTracker::PushLevelStart() {
  TrackerState& state = State();
  state.isHardLevel = state.source.isHardLevel && state.source.isHardLevel();
  if (state.source.levelStarted) state.source.levelStarted();
  plat::Log::Info("level_track level=" + std::to_string(currentLevel()) + " action_name=start mode=" + Mode());
}

void AppEventTracker::PushStageStart(int32_t stage) {
  const int64_t step = static_cast<int64_t>(stage) + 1;
  plat::Log::Info("level_track level=" + std::to_string(currentLevel()) +
                  " action_name=start action_type=start step=" + std::to_string(step) + " mode=" + Mode());
}

void AppEventTracker::Currency(int32_t value, std::string_view placement, std::string_view currencyType) {
  plat::Log::Info("currency_track value=" + std::to_string(value) + " placement=" + std::string(placement) +
                  " currency=" + std::string(currencyType));
}

}  // namespace Qorv::Loftra
