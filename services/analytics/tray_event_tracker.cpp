/*
 * Builds level, stage and booster records for the tray puzzle and sends them through
 * Tracker::LogEvent. It stores nothing but the installed source: play time and flags are read
 * through it for each use and written back as a whole struct. PushLevelStart clears those values
 * without sending, and PushStageStart sends the start event, so the clearing has to come first for
 * a new level's durations to begin at 0. Missing callbacks give zeros and false, and writes are
 * then skipped.
 */
#include "services/analytics/tray_event_tracker.h"

#include <string>
#include <utility>

#include "services/analytics/tracker_controller.h"

namespace Qorv::Loftra {
namespace {

using Level = Analytics::Feature_LEVEL_TRACK;
using Booster = Analytics::Feature_BOOSTER_TRACK;

AppEventTracker::LevelSource& Source() {
  static AppEventTracker::LevelSource source;
  return source;
}

AppEventTracker::LevelFlags Flags() {
  // Returns a copy, so changing it has no effect until it goes back through SetFlags.
  const auto& read = Source().flags;
  return read ? read() : AppEventTracker::LevelFlags{};
}

void SetFlags(const AppEventTracker::LevelFlags& flags, bool announce) {
  if (const auto& write = Source().setFlags) write(flags, announce);
}

std::string LevelText() { return std::to_string(AppEventTracker::currentLevel()); }
std::string Mode() { return AppEventTracker::isHardLevel() ? "hard" : "normal"; }
std::string Duration(const AppEventTracker::LevelFlags& flags) {
  return Services::SharedAppEvents::WholeSeconds(flags.timeMatch, "the level's play time");
}
// Stages count from 0 and steps from 1, so stage 0 is sent as "1". The 64-bit parameter keeps the
// addition from overflowing at the largest int32.
std::string Step(int64_t index) { return std::to_string(index + 1); }
std::string CurrentStep() {
  const auto& stage = Source().currentStageIndex;
  return Step(stage ? stage() : 0);
}
Level::Flag Flag(bool value) { return value ? Level::Flag::_1 : Level::Flag::_0; }

// What every closing event of a level carries: its time, stage, mode and flags.
Level Closing(Level::ActionName actionName, Level::ActionType actionType) {
  // Read once, so the duration and both flags come from the same snapshot.
  const AppEventTracker::LevelFlags flags = Flags();
  Level r;
  r.level = LevelText();
  r.action_name = actionName;
  r.action_type = actionType;
  r.duration = Duration(flags);
  r.step = CurrentStep();
  r.mode = Mode();
  r.is_view_ads = Flag(flags.isViewAds);
  r.is_use_booster = Flag(flags.useBooster);
  return r;
}

void PushLevelEnd(Level::Result result) {
  Level r = Closing(Level::ActionName::_end, Level::ActionType::_end);
  r.result = result;
  Analytics::Tracker::LogEvent(r);
}

}  // namespace

AppEventTracker::LevelSource AppEventTracker::SetLevelSource(LevelSource source) {
  return std::exchange(Source(), std::move(source));
}

int32_t AppEventTracker::currentLevel() {
  const auto& level = Source().currentLevel;
  return level ? level() : 0;
}

bool AppEventTracker::isHardLevel() {
  const auto& hard = Source().isHardLevel;
  // The first operand tests whether a callback is installed, the second calls it. Without one the
  // level counts as normal.
  return hard && hard();
}

bool AppEventTracker::useBooster() { return Flags().useBooster; }
bool AppEventTracker::isViewAds() { return Flags().isViewAds; }
// Returns the seconds played in the level, not the moment it started.
float AppEventTracker::startLevel() { return Flags().timeMatch; }

void AppEventTracker::SetViewAds(bool value) {
  LevelFlags flags = Flags();
  // Compared before the field is overwritten. The write happens either way, but the change is
  // announced only when the value differs, so repeating the same request raises no further event.
  const bool changed = flags.isViewAds != value;
  flags.isViewAds = value;
  // The struct is written whole, so the play time and the booster flag just read go back with it.
  SetFlags(flags, changed);
}

void AppEventTracker::PushLevelStart() { SetFlags({}, false); }

void AppEventTracker::PushStageStart(int32_t stage) {
  Level r;
  r.level = LevelText();
  r.action_name = Level::ActionName::_start;
  r.action_type = Level::ActionType::_start;
  r.duration = Duration(Flags());
  // Uses the argument and not the source's current stage, so the step does not depend on whether
  // the board has already moved on.
  r.step = Step(stage);
  r.mode = Mode();
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::PushLevelComplete() { PushLevelEnd(Level::Result::_win); }

void AppEventTracker::PushLevelFail() { PushLevelEnd(Level::Result::_lose); }

void AppEventTracker::PushLevelSurender() {
  // No result is set here, unlike in PushLevelEnd: a surrender is told apart by its action name.
  Analytics::Tracker::LogEvent(Closing(Level::ActionName::_surrender, Level::ActionType::_action));
}

void AppEventTracker::PushLevelRevive(bool isAds) {
  Level r;
  r.level = LevelText();
  r.action_name = Level::ActionName::_revive;
  r.action_type = Level::ActionType::_action;
  r.duration = Duration(Flags());
  r.revive_type = isAds ? "ADS" : "Cash";
  r.step = CurrentStep();
  r.mode = Mode();
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::UseBooster(std::string_view nameBooster) {
  LevelFlags flags = Flags();
  // Only the first booster of a level changes the flag and is announced; later ones write the same
  // value quietly. The booster record is sent each time.
  const bool changed = !flags.useBooster;
  flags.useBooster = true;
  SetFlags(flags, changed);
  Booster r;
  r.placement = "Game";
  r.action_type = Booster::ActionType::_action;
  r.booster_name = std::string(nameBooster);
  r.action_name = Booster::ActionName::_out;
  Analytics::Tracker::LogEvent(r);
}

void AppEventTracker::BuyBooster(std::string_view nameBooster, int32_t quantity) {
  Booster r;
  r.placement = "Game";
  r.action_type = Booster::ActionType::_action;
  r.booster_name = std::string(nameBooster);
  // "in" marks boosters gained and "out", in UseBooster, boosters spent; only the gain carries a
  // quantity.
  r.action_name = Booster::ActionName::_in;
  r.value = std::to_string(quantity);
  Analytics::Tracker::LogEvent(r);
}

}  // namespace Qorv::Loftra
