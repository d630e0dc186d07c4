/*
 * Builds level and booster records for one game and passes them to Tracker::LogEvent. One
 * function-local state holds the level's start time and flags: PushLevelStart resets them,
 * SetViewAds and UseBooster change them during play, and the closing events read them back. Level
 * number and progress are not stored; the installed source is asked for them whenever a record
 * needs them. PushLevelStart has to run before a level's other events, or their durations and
 * flags still belong to the level before.
 */
#include "services/analytics/app_event_tracker.h"

#include <charconv>
#include <utility>

#include "platform/log/log.h"
#include "platform/time/time.h"
#include "services/analytics/tracker_controller.h"

namespace Qorv::Tazzle {
namespace {

using Level = Analytics::Feature_LEVEL_TRACK;
using Booster = Analytics::Feature_BOOSTER_TRACK;

struct TrackerState {
  AppEventTracker::LevelSource source;
  bool useBooster = false;
  bool isViewAds = false;
  // Game time at the last PushLevelStart, not a level number. It is 0 until then, so a duration
  // taken earlier counts from game time 0.
  float startLevel = 0;
  bool isHardLevel = false;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

std::string LevelText() { return std::to_string(AppEventTracker::currentLevel()); }

std::string Duration() {
  // Both times are widened to double before the subtraction and the fraction is cut afterwards: a
  // start at 100.5 and a clock at 163.25 give 62.75, sent as "62".
  return Services::SharedAppEvents::WholeSeconds(
      static_cast<double>(plat::Time::time()) - static_cast<double>(State().startLevel), "the level's play time");
}

std::string Progress() {
  const auto& source = State().source;
  return AppEventTracker::FormatProgress(source.levelProgress ? source.levelProgress() : 0.0f);
}

Level::Flag Flag(bool value) { return value ? Level::Flag::_1 : Level::Flag::_0; }

// What every closing event of a level carries: its time, step and flags.
Level Closing(Level::ActionName actionName, Level::ActionType actionType) {
  // Text fields left unset here, such as progress, are skipped by the encoder, so callers add only
  // what their event carries.
  Level r;
  r.level = LevelText();
  r.action_name = actionName;
  r.action_type = actionType;
  r.duration = Duration();
  r.step = "1";
  r.is_view_ads = Flag(State().isViewAds);
  r.is_use_booster = Flag(State().useBooster);
  return r;
}

}  // namespace

AppEventTracker::LevelSource AppEventTracker::SetLevelSource(LevelSource source) {
  // The whole source is swapped, so a callback missing from the new one is not inherited from the
  // old; its value falls back to 0.
  return std::exchange(State().source, std::move(source));
}

int32_t AppEventTracker::currentLevel() {
  const auto& source = State().source;
  return source.currentLevel ? source.currentLevel() : 0;
}

bool AppEventTracker::useBooster() { return State().useBooster; }
bool AppEventTracker::isViewAds() { return State().isViewAds; }
float AppEventTracker::startLevel() { return State().startLevel; }
bool AppEventTracker::isHardLevel() { return State().isHardLevel; }
void AppEventTracker::SetViewAds(bool value) { State().isViewAds = value; }

std::string AppEventTracker::FormatProgress(float progress) {
  char buffer[32];
  // Seven digits hide float noise: 0.1f prints as "0.1". The longest result, with sign and
  // exponent, fits the 32 characters, so the error code is not checked.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, progress, std::chars_format::general, 7).ptr;
  return std::string(buffer, end);
}

void AppEventTracker::PushLevelStart() {
  TrackerState& state = State();
  state.startLevel = plat::Time::time();
  state.useBooster = false;
  state.isViewAds = false;
  Level r;
  r.level = LevelText();
  r.action_name = Level::ActionName::_start;
  r.action_type = Level::ActionType::_start;
  r.step = "1";
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::PushLevelComplete() {
  plat::Log::Info("Checking");
  Level r = Closing(Level::ActionName::_end, Level::ActionType::_end);
  r.result = Level::Result::_win;
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::PushLevelFail() {
  Level r = Closing(Level::ActionName::_end, Level::ActionType::_end);
  r.progress = Progress();
  r.result = Level::Result::_lose;
  r.lose_reason = "no space";
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::PushLevelSurender() {
  Level r = Closing(Level::ActionName::_surrender, Level::ActionType::_action);
  r.progress = Progress();
  r.mode = State().isHardLevel ? "hard" : "normal";
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::PushLevelRevive(bool isAds) {
  Level r;
  r.level = LevelText();
  r.action_name = Level::ActionName::_revive;
  r.action_type = Level::ActionType::_action;
  r.revive_type = isAds ? "ADS" : "Cash";
  r.step = "1";
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::UseBooster(std::string_view nameBooster, bool /*coin*/) {
  // Stays set until the next PushLevelStart, so a closing event after a revive still reports the
  // booster.
  State().useBooster = true;
  Booster r;
  r.placement = "Game";
  r.action_type = Booster::ActionType::_action;
  r.booster_name = std::string(nameBooster);
  r.action_name = Booster::ActionName::_out;
  r.value = "1";
  r.duration = Duration();
  r.progress = Progress();
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::BuyBooster(std::string_view nameBooster, int32_t quantity, bool coin) {
  Booster r;
  // Here placement tells how the booster was paid for, whereas UseBooster puts "Game" in the same
  // field.
  r.placement = coin ? "Coin" : "ADS";
  r.action_type = Booster::ActionType::_action;
  r.booster_name = std::string(nameBooster);
  r.action_name = Booster::ActionName::_in;
  r.value = std::to_string(quantity);
  r.progress = Progress();
  Analytics::Tracker::LogEvent(r);
}

}  // namespace Qorv::Tazzle
