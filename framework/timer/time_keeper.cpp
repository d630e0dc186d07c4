/*
 * Resolves group indexes and names, and turns a group's parent chain into one scale factor for the
 * frame time. Each group caches its factor with the revision it was computed at. Changes to
 * scales, parents, the list or a group's life raise the shared revision, so the next read walks
 * the chain again.
 */
#include "framework/timer/time_keeper.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace VeltoEngine::Timer {
namespace {

// Moves on with every change that can alter a group's chain (a keeper that
// dies takes its list along); a group whose cached chain carries an older
// revision walks it again.
uint64_t revision = 1;

void ChainsChanged() { ++revision; }

}  // namespace

TimeKeeper::~TimeKeeper() { ChainsChanged(); }

int32_t TimeKeeper::getTimeLineIndex(std::string_view name) const {
  // A dead entry is skipped but still holds its place, so the indexes after it do not shift.
  for (size_t i = 0; i < groups_.size(); ++i)
    if (const TimeController* group = groups_[i].Get(); group && group->nameGroup == name)
      return static_cast<int32_t>(i) + 1;
  return 1;
}

TimeController* TimeKeeper::getTimeController(int32_t group) const {
  if (group <= 0 || static_cast<size_t>(group) > groups_.size()) return nullptr;
  return groups_[static_cast<size_t>(group) - 1].Get();
}

TimeController* TimeKeeper::getTimer(std::string_view name) const {
  for (const auto& entry : groups_)
    if (TimeController* group = entry.Get(); group && group->nameGroup == name) return group;
  return nullptr;
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
  std::vector<std::string> names{"Root"};
  // A dead entry gives an empty name, which keeps name positions equal to group indexes.
  for (const auto& entry : groups_) names.push_back(entry ? entry->nameGroup : std::string());
  return names;
}

void TimeKeeper::addTimerGroup(TimeController* group) {
  if (std::find(groups_.begin(), groups_.end(), group) != groups_.end()) return;
  groups_.emplace_back(group);
  ChainsChanged();
}

void TimeKeeper::removeTimerGroup(TimeController* group) {
  if (auto it = std::find(groups_.begin(), groups_.end(), group); it != groups_.end()) {
    // Later groups move down one index, while parent indexes already stored keep their numbers.
    groups_.erase(it);
    ChainsChanged();
  }
}

TimeController::~TimeController() { ChainsChanged(); }

void TimeController::SetTimScale(float value) {
  timScale_ = value;
  ChainsChanged();
}

void TimeController::SetParent(int32_t group) {
  parent_ = group;
  ChainsChanged();
}

float TimeController::getDeltaTime() const { return deltaTime() * ChainScale(*TimeKeeper::Instance()); }

float TimeController::ChainScale(const TimeKeeper& keeper) const {
  // The revision starts at 1 and the cached one at 0, so the first read always walks.
  if (chain_revision_ == revision) return chain_scale_;
  chain_revision_ = revision;
  // Walked as a loop: a chain longer than the list has come back on itself.
  chain_scale_ = timScale_;
  // With a scale of 0.5 under a parent of 2 whose own parent is the root, the product is 1. The
  // root, an index beyond the list or a dead group gives null and ends the walk.
  const TimeController* group = keeper.getTimeController(parent_);
  for (size_t steps = 0; group; ++steps) {
    // Without a loop there are at most as many parents as listed groups. Two groups that parent
    // each other reach step 2 with a list of 2 and stop here.
    if (steps >= keeper.timerGroup().size()) {
      if (!loop_logged_) plat::Log::Error("TimeController: the parent chain of group \"" + nameGroup + "\" loops");
      loop_logged_ = true;
      // Drops the partial product, leaving the group's own scale alone.
      chain_scale_ = timScale_;
      break;
    }
    chain_scale_ *= group->timScale_;
    group = keeper.getTimeController(group->parent_);
  }
  return chain_scale_;
}

float TimeController::deltaTime() { return plat::Time::deltaTime(); }

int32_t TimeController::customParent(int32_t value, std::string_view) {
  // The names include "Root", so three groups give 4 names and a value of 7 becomes 3. Negative
  // values pass unchanged.
  const auto names = static_cast<int32_t>(TimeKeeper::Instance()->getAllTimerName().size());
  return value < names ? value : names - 1;
}

}  // namespace VeltoEngine::Timer
