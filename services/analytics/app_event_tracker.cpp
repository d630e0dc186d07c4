#include "services/analytics/app_event_tracker.h"

#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {
namespace {

struct TrackerState {
  AppEventTracker::LevelSource source;
  bool useBooster = false;
  bool isViewAds = false;
  float startLevel = 0;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

}  // namespace

AppEventTracker::LevelSource AppEventTracker::SetLevelSource(LevelSource source) {
  return std::exchange(State().source, std::move(source));
}

int32_t AppEventTracker::currentLevel() {
  const auto& source = State().source;
  return source.currentLevel ? source.currentLevel() : 0;
}

bool AppEventTracker::useBooster() { return State().useBooster; }
bool AppEventTracker::isViewAds() { return State().isViewAds; }
float AppEventTracker::startLevel() { return State().startLevel; }

void AppEventTracker::PushLevelStart() {
  TrackerState& state = State();
  state.startLevel = plat::Time::time();
  state.useBooster = false;
  state.isViewAds = false;
  plat::Log::Info("level_track level=" + std::to_string(currentLevel()) +
                  " action_name=start action_type=start step=1");
}

void AppEventTracker::Currency(int32_t value, std::string_view placement, std::string_view currencyType) {
  plat::Log::Info("soft_currency placement=" + std::string(placement) + " value=" + std::to_string(value) +
                  " currency=" + std::string(currencyType));
}

void AppEventTracker::SetViewAds(bool value) { State().isViewAds = value; }

void AppEventTracker::UseBooster(std::string_view nameBooster, bool /*coin*/) {
  TrackerState& state = State();
  state.useBooster = true;
  const int32_t duration = plat::Mathf::SaturatingCast<int32_t>(plat::Time::time() - state.startLevel);
  const float progress = state.source.levelProgress ? state.source.levelProgress() : 0.0f;
  plat::Log::Info("booster_track placement=Game action_type=action booster_name=" + std::string(nameBooster) +
                  " action_name=out value=1 duration=" + std::to_string(duration) +
                  " progress=" + std::to_string(progress));
}

}  // namespace Qorv::Tazzle
